#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (the repository's .clang-format) makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.h' '*.hpp' '*.cpp' | xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run -Werror
echo "formatting is clean"
