#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints its figures.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
for b in build/bench/bench_*; do
    [ -x "$b" ] && "$b"
done
