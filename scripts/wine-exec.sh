#!/bin/sh
# CTest's cross-compiling emulator: runs one Windows program under Wine,
# inside the bench when one is active, else in a bench of its own.
if [ -n "${TN_BENCH_ACTIVE:-}" ]; then
    exec wine "$@"
fi
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/winebench.sh" --xvfb "${TN_WIN_BUILD:-$here/../build/win}" -- wine "$@"
