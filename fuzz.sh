#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (and AddressSanitizer and UBSan) into
# build-fuzz/ and runs each for a bounded time: ./fuzz.sh [SECONDS] [TARGET...], a minute each by
# default, every target by default. Every input that crashes a target or makes it hang is copied
# to tests/fuzz/cases/TARGET/, where the plain test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh clang

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(receivebuffer decodefirmware infofile settingsfile)

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLENS_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz --parallel --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
found=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target
    cases=tests/fuzz/cases/$target
    log=build-fuzz/fuzz_$target.log
    mkdir -p "$corpus" "$artifacts"
    rm -f "$artifacts"/*
    # The diagnostic lines go nowhere (-close_fd_mask=1): only libFuzzer's report is kept.
    status=0
    "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "tests/fuzz/seeds/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    findings=("$artifacts"/crash-* "$artifacts"/timeout-* "$artifacts"/oom-* "$artifacts"/leak-*)
    kept=()
    for finding in "${findings[@]}"; do
        [ -e "$finding" ] || continue
        mkdir -p "$cases"
        cp "$finding" "$cases/"
        kept+=("$cases/$(basename "$finding")")
    done
    if [ ${#kept[@]} -eq 0 ] && [ "$status" -eq 0 ]; then
        echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, clean"
    else
        found=1
        echo "fuzz_$target: ${runs:-?} runs, stopped with status $status; see $log"
        for finding in "${kept[@]}"; do
            echo "    kept as a test case: $finding"
        done
    fi
done
exit $found
