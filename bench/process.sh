#!/usr/bin/env bash
# Whole-process benchmark of the command-line tools, with hyperfine.
#
#   bash bench/process.sh [--bin DIR] [--before DIR] [--db DIR] [--runs N] [--export FILE.md]
#
# --bin     the programs measured (default: build/bin)
# --before  a second set of the same programs (an older build): every row is
#           run for both in the same hyperfine run, side by side, so the two
#           are compared under the same load
# --db      the calendar folder both read (default: DIR/db of --bin)
# --runs    runs per command (default 7); hyperfine reports mean and median
# --export  also write hyperfine's table as Markdown
#
# Each by-date board and search is paired with `hoshikura-board --json texts`
# (which opens no calendar) in one run, so read ratios, not absolute times:
# the machine may be busy. A table of medians and their ratio to "texts"
# follows hyperfine's report; then each command's peak memory (maximum
# resident set size), measured once with /usr/bin/time.
set -euo pipefail

bin=build/bin
before=""
db=""
runs=7
export_md=""
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    --before) before="$2"; shift 2 ;;
    --db) db="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --export) export_md="$2"; shift 2 ;;
    *) echo "process.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -n "$db" ] || db="$bin/db"
command -v hyperfine > /dev/null || { echo "process.sh: hyperfine is not installed (apt-get install hyperfine)" >&2; exit 2; }
for d in "$bin" ${before:+"$before"}; do
  [ -x "$d/hoshikura-board" ] && [ -x "$d/hoshikura-search" ] || { echo "process.sh: no tools in $d" >&2; exit 2; }
done
[ -f "$db/暦日.DB" ] || { echo "process.sh: no calendar in $db" >&2; exit 2; }

# The rows: a name and the command line after the program's folder.
rows=(
  "texts|hoshikura-board --json texts"
  "day board|hoshikura-board --db '$db' day 2026/12/10"
  "hour board|hoshikura-board --db '$db' hour 1950/06/15 7"
  "year board|hoshikura-board --db '$db' date year 2000"
  "month board|hoshikura-board --db '$db' month 2026/12"
  "search, one result|hoshikura-search --db '$db' --from 2026/12/10 --count 1 homon hour"
  "search, two centuries|hoshikura-search --db '$db' --from 1900/01/01 --count 1000000 homon hour"
)

json=$(mktemp)
trap 'rm -f "$json"' EXIT
args=(--runs "$runs" --warmup 1 --shell=none --style basic --output=null --export-json "$json")
[ -n "$export_md" ] && args+=(--export-markdown "$export_md")
labels=()
commands=()
for row in "${rows[@]}"; do
  name="${row%%|*}"
  line="${row#*|}"
  for d in "$bin" ${before:+"$before"}; do
    tag="$name"
    [ -n "$before" ] && { [ "$d" = "$bin" ] && tag="$name (now)" || tag="$name (before)"; }
    labels+=(--command-name "$tag")
    commands+=("$d/$line")
  done
done
hyperfine "${args[@]}" "${labels[@]}" "${commands[@]}"

echo
echo "Medians, and each as a multiple of the first row's (texts):"
python3 - "$json" << 'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
base = results[0]["median"]
for r in results:
    print(f"  {r['command']:<34} {r['median'] * 1000:8.1f} ms  {r['median'] / base:6.2f}x")
PY

echo
command -v /usr/bin/time > /dev/null || { echo "(no /usr/bin/time: peak memory not measured)"; exit 0; }
echo "Peak memory (maximum resident set size):"
for row in "${rows[@]}"; do
  name="${row%%|*}"
  line="${row#*|}"
  for d in "$bin" ${before:+"$before"}; do
    kb=$(eval "/usr/bin/time -f %M $d/$line" 2>&1 > /dev/null | tail -n 1)
    printf '  %-26s %-40s %6d MB\n' "$name" "$d" $(((kb + 1023) / 1024))
  done
done
