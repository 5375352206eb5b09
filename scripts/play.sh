#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with the given flags.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tower-runner
exec build/tower-runner "$@"
