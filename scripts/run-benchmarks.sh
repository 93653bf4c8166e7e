#!/bin/sh
# Runs every benchmark of a benchmark build and prints its figures; with a
# second folder, also the Windows benchmarks in it, under Wine (run this
# inside the Wine environment then).
dir="$1"
for b in "$dir"/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_counters_tabular=true || exit 1
done
[ -n "${2:-}" ] || exit 0
for b in "$2"/*_bench.exe; do
    [ -f "$b" ] || continue
    echo "== $(basename "$b")"
    wine "$b" || exit 1
done
