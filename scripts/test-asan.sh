#!/usr/bin/env bash
# Builds the address- and undefined-behaviour-sanitizer preset and runs its test suites.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
