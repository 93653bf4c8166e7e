#!/bin/sh
# Runs every fuzz target of a fuzz build for a short time from its seed
# corpus. Any crash, leak or sanitizer report fails the run.
set -e
dir="$1"; seconds="${2:-15}"
src="$(cd "$(dirname "$0")/.." && pwd)"
found=0
for f in "$dir"/*_fuzz; do
    [ -x "$f" ] || continue
    found=1
    name="$(basename "$f")"
    work="$dir/corpus/$name"
    mkdir -p "$work"
    seeds="$src/tests/fuzz/seeds/${name%_fuzz}"
    [ -d "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null || true
    echo "fuzz: $name for ${seconds}s"
    "$f" -max_total_time="$seconds" -print_final_stats=0 "$work" >"$dir/$name.log" 2>&1 || {
        tail -n 60 "$dir/$name.log"; echo "fuzz: $name FAILED"; exit 1; }
done
[ "$found" = 1 ] || echo "fuzz: no fuzz targets yet"
