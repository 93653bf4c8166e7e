#!/bin/sh
# Runs every benchmark of a benchmark build and prints its figures.
dir="$1"
for b in "$dir"/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_counters_tabular=true || exit 1
done
