#!/bin/bash
# CTest's cross-compiling emulator: runs one Windows program under Wine,
# inside the Wine environment when one is active, else in one of its own.
if [ -z "${TN_WINE_ENV_ACTIVE:-}" ]; then
    here="$(cd "$(dirname "$0")" && pwd)"
    exec "$here/wine-env.sh" --xvfb "${TN_WIN_BUILD:-$here/../build/win}" -- wine "$@"
fi
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
attempt=1
while :; do
    wine "$@" 2>&1 | tee "$out"
    rc=${PIPESTATUS[0]}
    # Every test program writes before it does anything else, so a failure
    # with no output at all is Wine failing to bring the process up: that
    # is tried again, and said.
    if [ "$rc" -eq 0 ] || [ -s "$out" ] || [ "$attempt" -ge 3 ]; then
        break
    fi
    echo "wine-exec: $(basename "$1") $2 did not start (exit code $rc); trying again" >&2
    attempt=$((attempt + 1))
done
[ "$rc" -ne 0 ] && echo "wine-exec: $(basename "$1") $2 ended with exit code $rc" >&2
exit "$rc"
