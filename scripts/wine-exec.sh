#!/bin/sh
# CTest's cross-compiling emulator: runs one Windows program under Wine,
# inside the bench when one is active, else in a bench of its own.
if [ -z "${TN_BENCH_ACTIVE:-}" ]; then
    here="$(cd "$(dirname "$0")" && pwd)"
    exec "$here/winebench.sh" --xvfb "${TN_WIN_BUILD:-$here/../build/win}" -- wine "$@"
fi
wine "$@"
rc=$?
# A program that ends before it wrote anything leaves CTest's log empty;
# the exit code at least says whether Wine could start it.
[ "$rc" -ne 0 ] && echo "wine-exec: $(basename "$1") $2 ended with exit code $rc" >&2
exit "$rc"
