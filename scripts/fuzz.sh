#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ and runs them side by side, each for SECONDS (default 60), from the seed corpus in
# fuzz/corpus/. A crash fails the script with its input saved as build-fuzz/crash-<target>-*.
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds="${1:-60}"
ensure_packages "${KESTRUNE_PACKAGES[@]}" clang libclang-rt-14-dev

dir="$KESTRUNE_ROOT/build-fuzz"
CC=clang CXX=clang++ cmake -S "$KESTRUNE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRUNE_FUZZ=ON -DKESTRUNE_BUILD_TESTS=OFF "-DKESTRUNE_SANITIZE=address;undefined" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target fuzz_Ini fuzz_Decrypt fuzz_Console fuzz_Png

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets run side by side, each for SECONDS of wall time: a CI run waits SECONDS, not four
# times as long; each target's share of the cores shows in its executions.
targets=(Ini Decrypt Console Png)
declare -A pids
for target in "${targets[@]}"; do
    lower=$(echo "$target" | tr 'A-Z' 'a-z')
    corpus="$dir/corpus-$lower"
    mkdir -p "$corpus"
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/crash-$lower-" "$corpus" "$KESTRUNE_ROOT/fuzz/corpus/$lower" \
        >"$dir/fuzz-$lower.log" 2>&1 &
    pids[$target]=$!
done

failed=0
printf "%-10s %12s %10s %8s\n" target executions "exec/s" coverage
for target in "${targets[@]}"; do
    lower=$(echo "$target" | tr 'A-Z' 'a-z')
    log="$dir/fuzz-$lower.log"
    if ! wait "${pids[$target]}"; then
        tail -n 40 "$log"
        echo "fuzz_$target found a failure; its input is in $dir/crash-$lower-*" >&2
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    printf "%-10s %12s %10s %8s\n" "$target" "$runs" "$rate" "$cov"
done
exit "$failed"
