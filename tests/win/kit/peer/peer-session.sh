#!/bin/bash
# The other PC of a test: a second Tacknote in a Wine prefix of its own
# (its own wineserver, as on another machine) on the test's data folder and
# the test's display. Started by the test (kit::CPeerPc) from inside Wine.
#
#   peer-session.sh CONTROL_DIR DATA_DIR [own-display]
#
# With own-display it has an X display of its own, as another PC has its
# own screen: the test's real mouse and keys never reach it.
#
# The test drops numbered commands into CONTROL_DIR ("1.cmd" holds the
# arguments of tn_peer.exe, or "quit"); each is answered with "N.done",
# which holds the exit code. "ended" says the session is over.
set -u
control="$1"
data="$2"
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/../../../.." && pwd)"
display=--shared-display
[ "${3:-}" = own-display ] && display=--xvfb
exec "$src/scripts/wine-env.sh" "$display" "${TN_WIN_BUILD:?}/peer" -- \
    "$here/peer-commands.sh" "$control" "$data" </dev/null >"$control/session.log" 2>&1
