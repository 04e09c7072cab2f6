#!/usr/bin/env bash
# Runs every benchmark and prints one table of results and ratios, each ratio measured side by
# side in this run: the cipher against Qt's UTF-8 and Base64, the fade blend against memcpy,
# one generation against a plain posix_spawn of the same tool, and the cold start against a
# minimal Qt window (hyperfine, under Xvfb). Usage: scripts/bench.sh [--quick]
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_packages "${KESTRUNE_PACKAGES[@]}" hyperfine jq time

min_time=1
runs=30
if [ "${1:-}" = "--quick" ]; then
    min_time=0.2
    runs=10
fi
build="$KESTRUNE_ROOT/build"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

run_bench() {  # NAME -> JSON in $work/NAME.json
    "$build/bench/$1" --benchmark_min_time="$min_time" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/$1.json" 2>/dev/null
}
# The median of one benchmark's FIELD (bytes_per_second or real_time).
median() {  # FILE NAME FIELD
    jq -r --arg n "$2_median" --arg f "$3" '.benchmarks[] | select(.name == $n) | .[$f]' "$1"
}
row() {  # LABEL OURS PEER UNIT GOAL RATIO_KIND (higher = ours/peer, lower = peer/ours)
    local ratio
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", a / b }')
    printf "%-44s %12s %12s %-6s %6s   %s\n" "$1" "$(printf %.1f "$2")" "$(printf %.1f "$3")" "$4" "$ratio" "$5"
}

echo "Machine: $(nproc) cores, $(awk '/model name/ { $1=$2=$3=""; print; exit }' /proc/cpuinfo | sed 's/^ *//')"
echo
printf "%-44s %12s %12s %-6s %6s   %s\n" "measure" "ours" "peer" "unit" "ratio" "goal"

run_bench crypt_bench
for size in 24 1048576; do
    row "EncryptString ${size} chars vs toUtf8+toBase64" \
        "$(median "$work/crypt_bench.json" "BM_EncryptString/$size" bytes_per_second | awk '{ print $1 / 1e6 }')" \
        "$(median "$work/crypt_bench.json" "BM_Peer_ToUtf8ToBase64/$size" bytes_per_second | awk '{ print $1 / 1e6 }')" \
        "MB/s" "ours/peer >= 1 at 1 MiB"
    row "DecryptString ${size} chars vs fromBase64+fromUtf8" \
        "$(median "$work/crypt_bench.json" "BM_DecryptString/$size" bytes_per_second | awk '{ print $1 / 1e6 }')" \
        "$(median "$work/crypt_bench.json" "BM_Peer_FromBase64FromUtf8/$size" bytes_per_second | awk '{ print $1 / 1e6 }')" \
        "MB/s" "ours/peer >= 1 at 1 MiB"
done

run_bench blend_bench
for size in 440/280 2560/1440; do
    row "BlendPng ${size/\//x} vs memcpy" \
        "$(median "$work/blend_bench.json" "BM_BlendPng/$size" bytes_per_second | awk '{ print $1 / 1e9 }')" \
        "$(median "$work/blend_bench.json" "BM_Memcpy/$size" bytes_per_second | awk '{ print $1 / 1e9 }')" \
        "GB/s" "ours/peer >= 0.25"
done

run_bench generation_bench
ours=$(median "$work/generation_bench.json" "BM_CreateMachineCode/real_time" real_time)
peer=$(median "$work/generation_bench.json" "BM_Peer_PosixSpawnWaitpid/real_time" real_time)
row "CreateMachineCode vs posix_spawn+waitpid" "$ours" "$peer" "ms" "ours/peer <= 1.2"

# Cold start under a private X server, and peak memory.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export KESTRUNE_ALLUSERS_APPDATA="$work/appdata"
mkdir -p "$KESTRUNE_ALLUSERS_APPDATA"
unset QT_QPA_PLATFORM
start="$build/bin/startup_bench"
minimal="$build/bench/minimal_window"
hyperfine --warmup 3 --runs "$runs" --export-json "$work/start.json" -N "$start" "$minimal" >/dev/null 2>&1
ours=$(jq -r '.results[0].median * 1000' "$work/start.json")
peer=$(jq -r '.results[1].median * 1000' "$work/start.json")
row "Cold start to first dialog frame vs minimal" "$ours" "$peer" "ms" "ours/peer <= 1.5"
rss() {  # PROGRAM -> median peak RSS in MiB over 9 runs
    for _ in $(seq 9); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1; done | sort -n | sed -n 5p |
        awk '{ print $1 / 1024 }'
}
row "Peak RSS at first dialog frame vs minimal" "$(rss "$start")" "$(rss "$minimal")" "MiB" "ours/peer <= 1.3"
echo
echo "Ratios: throughput rows are ours/peer (higher is better); time and memory rows are"
echo "ours/peer (lower is better). Medians of 3 repetitions (hyperfine: of $runs runs)."
