#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest. With --sanitize the build
# goes to build-sanitize/, made by clang with AddressSanitizer and UndefinedBehaviorSanitizer, and
# a test fails on the first error either finds.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
    "")
        folder=build
        scripts/install-deps.sh
        scripts/build.sh "$folder"
        ;;
    --sanitize)
        folder=build-sanitize
        scripts/install-deps.sh clang
        scripts/build.sh "$folder" -DCMAKE_CXX_COMPILER=clang++ \
            -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
        # Whole stacks from the slow unwinder: Qt's libraries keep no frame pointers, and the leak
        # suppressions name functions inside them.
        export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:abort_on_error=1:fast_unwind_on_malloc=0}
        export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
        export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
        ;;
    *)
        echo "usage: $0 [--sanitize]" >&2
        exit 2
        ;;
esac
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)"
