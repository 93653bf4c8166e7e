#!/bin/sh
# The C++ sources as .clang-format lays them out: lists every file that
# clang-format would change and fails when there is one. `clang-format -i`
# on a listed file lays it out. Code that keeps a layout of its own (a
# table) says so with "// clang-format off" and "// clang-format on".
set -e
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
    echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

files=$(git ls-files '*.h' '*.cpp')
# One run over every file; each finding starts with the file's name.
unformatted=$(echo "$files" | xargs clang-format --dry-run 2>&1 |
    sed -n 's/^\([^ :][^:]*\):[0-9]*:[0-9]*: [a-z]*: code should be clang-formatted.*/\1/p' | sort -u)

if [ -n "$unformatted" ]; then
    count=$(echo "$unformatted" | wc -l)
    echo "check-format: $count of $(echo "$files" | wc -l) files differ from .clang-format:"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
fi
echo "check-format: every file as .clang-format lays it out"
