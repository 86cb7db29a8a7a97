#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints its figures.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
# Only the programs: the build folder also holds folders named like them (the generated *_autogen).
for b in build/bench/bench_*; do
    if [ -f "$b" ] && [ -x "$b" ]; then
        "$b"
    fi
done
