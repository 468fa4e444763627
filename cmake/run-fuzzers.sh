#!/usr/bin/env bash
# Runs the fuzzers side by side: run-fuzzers.sh <build folder> <seconds>
#
# Each keeps its corpus, its log and any input that finds a fault in <build folder>/runs/<name>. Once the fault is
# mended, put that input among the seeds, with a name that begins with "found_".
set -uo pipefail
build=$1
seconds=$2
seeds="$(dirname "$0")/../tests/fuzz/seeds"

# Every reconfiguration waits for its file to reach the disk.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
# With its default, the sanitizer spends more time on fresh pages than the library on an input.
export ASAN_OPTIONS="quarantine_size_mb=16:${ASAN_OPTIONS:-}"

fuzz() {
    local run="$build/runs/$1"
    mkdir -p "$run/corpus"
    if "$build/tests/fuzz/fuzz_$1" -max_total_time="$seconds" -max_len=16384 -timeout=20 -close_fd_mask=2 \
        -print_funcs=0 -artifact_prefix="$run/" "$run/corpus" "$seeds/$1" >"$run/log" 2>&1; then
        echo "$1: $(grep -a '^#.*DONE' "$run/log")"
    else
        echo "$1 found a fault:"
        grep -av '^#[0-9]' "$run/log" | tail -n 60 | cut -c -200
        return 1
    fi
}

started=()
for name in $(ls "$seeds"); do
    fuzz "$name" &
    started+=($!)
done
status=0
for process in "${started[@]}"; do
    wait "$process" || status=1
done
exit $status
