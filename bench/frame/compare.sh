#!/usr/bin/env bash
# Compares this tree's frame bench with another build's, run in turns on one machine:
#
#   bench/frame/compare.sh BASE_TREE [RUNS]
#
# BASE_TREE is a checkout of the commit to compare with (for example `git archive <commit> |
# tar -x -C /tmp/base`). This folder's bench/frame goes into it, both trees are built (release,
# scripts/build), and the two benchmarks run alternately RUNS times (default 5); the table gives
# the median of each figure. The CPU of activity 1's busiest second is taken at the same frames
# in both builds: the base's busiest. Then both games play the autoplay once more with a trace
# and screenshots: the traces must be the same bytes, no channel of a screenshot's pixel may be
# off by more than 2 (build/tools/shotdiff).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
base=$(cd "${1:?usage: bench/frame/compare.sh BASE_TREE [RUNS]}" && pwd)
runs=${2:-5}
work=$(mktemp -d /tmp/frame-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir -p "$base/bench/frame"
cp "$here/bench/frame/frame_bench.cpp" "$here/bench/frame/CMakeLists.txt" "$base/bench/frame/"
(cd "$base" && scripts/build release >"$work/base-build.log" 2>&1) ||
  { tail -20 "$work/base-build.log"; exit 1; }
(cd "$here" && scripts/build release >"$work/build.log" 2>&1) || { tail -20 "$work/build.log"; exit 1; }

# One run: the counters of both benchmarks as "name value" lines.
bench() {  # bench TREE OUT
  "$1/build/bench/frame/bench_frame" --benchmark_format=json >"$2.json" 2>/dev/null
  awk -F'"' '/: [0-9.e+-]+,?$/ && NF >= 3 { v = $3; gsub(/[:, ]/, "", v); print $2, v }' \
    "$2.json" | grep -E '^(calls_|change_|busiest_|stage_|dream_|peak_rss|assets_)' >"$2.txt"
}

# The base's busiest second of activity 1, measured first, is where both are compared.
TB_STAGE_FRAME=1 bench "$base" "$work/probe"
stage=$(awk '$1 == "busiest_from_frame" {printf "%d", $2}' "$work/probe.txt")
export TB_STAGE_FRAME=$stage
for i in $(seq "$runs"); do
  bench "$here" "$work/after-$i"
  bench "$base" "$work/before-$i"
done

median() {  # median SIDE NAME
  cat "$work"/"$1"-*.txt | awk -v n="$2" '$1 == n {print $2}' | sort -g |
    awk '{v[NR] = $1} END {if (NR) printf "%.4g", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2); else printf "-"}'
}
names=$(cat "$work"/after-*.txt "$work"/before-*.txt | awk '{print $1}' | sort -u)
printf '%-45s %12s %12s\n' "median of $runs runs" before after
for n in $names; do
  printf '%-45s %12s %12s\n' "$n" "$(median before "$n")" "$(median after "$n")"
done
echo "(stage_cpu_ms: activity 1's second from frame $stage, the base's busiest)"

"$base/build/app/tumbleberry" --headless --autoplay --data-dir "$work/d1" \
  --trace "$work/before.jsonl" --screenshots "$work/before-shots" 2>/dev/null
"$here/build/app/tumbleberry" --headless --autoplay --data-dir "$work/d2" \
  --trace "$work/after.jsonl" --screenshots "$work/after-shots" 2>/dev/null
if cmp -s "$work/before.jsonl" "$work/after.jsonl"; then
  echo "traces: the same ($(wc -l <"$work/after.jsonl") events)"
else
  echo "traces: DIFFERENT"
  diff "$work/before.jsonl" "$work/after.jsonl" | head -5
fi
"$here/build/tools/shotdiff/shotdiff" "$work/before-shots" "$work/after-shots" --tolerance 2 |
  tail -1 | sed 's/^/screenshots: /'
