#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer harness for a short time (FUZZ_SECONDS, default 20) from
# its seed corpus and dictionary. Fails on the first crash, leak, hang or runaway memory; the input that
# caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"
cmake --preset fuzz >/dev/null
# Only the harnesses (and the libraries under them), not the game executable.
targets=()
for source in fuzz/*.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("fuzz_$name")
done
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]}"
mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
    name="${target#fuzz_}"
    harness="build-fuzz/fuzz/$target"
    # A scratch corpus, so that the run adds nothing to the repository's seeds.
    work="$(mktemp -d)"
    echo "fuzz-smoke: $name for ${seconds}s"
    # The game's own error lines for refused input would flood the log: the harness's stderr is closed
    # (libFuzzer and the sanitizers keep reporting).
    if ! "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=2 \
        -artifact_prefix="build-fuzz/artifacts/$name-" -dict="fuzz/dict/$name.dict" \
        "$work" "fuzz/corpus/$name" >"build-fuzz/artifacts/$name.log" 2>&1; then
        tail -n 40 "build-fuzz/artifacts/$name.log"
        rm -rf "$work"
        echo "fuzz-smoke: $name FAILED (see build-fuzz/artifacts/)" >&2
        exit 1
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/artifacts/$name.log" || true
    rm -rf "$work"
done
echo "fuzz-smoke: every harness ran clean"
