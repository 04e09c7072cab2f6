#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./scripts/test.sh           normal build in build/
#   ./scripts/test.sh --asan    AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   ./scripts/test.sh --tsan    ThreadSanitizer in build-tsan/, the tests of threaded code
#   ./scripts/test.sh --fast    without the end-to-end tests on a private X server
set -euo pipefail
source "$(dirname "$0")/common.sh"

mode=normal
fast=0
for arg in "$@"; do
    case "$arg" in
        --asan) mode=asan ;;
        --tsan) mode=tsan ;;
        --fast) fast=1 ;;
        -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

ensure_packages "${KESTRUNE_PACKAGES[@]}"
ctest_args=()
# Tests of code that runs threads of its own: the fade worker and the controls around it.
KESTRUNE_THREADED_TESTS='^(Worker|WorkerStatus|VclButton)\.'

case "$mode" in
    normal)
        dir="$KESTRUNE_ROOT/build"
        configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ;;
    asan)
        dir="$KESTRUNE_ROOT/build-asan"
        configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug "-DKESTRUNE_SANITIZE=address;undefined"
        # strict_string_checks stays off: libxkbcommon strndup()s unterminated buffers by design.
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        export LSAN_OPTIONS="suppressions=$KESTRUNE_ROOT/scripts/lsan.supp"
        ;;
    tsan)
        dir="$KESTRUNE_ROOT/build-tsan"
        KESTRUNE_TARGETS=controls_tests configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DKESTRUNE_SANITIZE=thread
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$KESTRUNE_ROOT/scripts/tsan.supp"
        ctest_args+=(--tests-regex "$KESTRUNE_THREADED_TESTS")
        ;;
esac

if [ "$fast" = 1 ]; then
    ctest_args+=(--label-exclude e2e)
fi

export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "${ctest_args[@]}"
