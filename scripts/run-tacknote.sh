#!/bin/sh
# `make run`: starts Tacknote under Wine from a run folder outside the
# build tree, so that cleaning the build never takes the memos with it.
#
#   run-tacknote.sh [--prepare-only] BIN_DIR [EARLIER_RUN_FOLDER]
#
# The home is $TACKNOTE_HOME, else $XDG_DATA_HOME/tacknote, else
# ~/.local/share/tacknote. It holds the run folder "Tacknote" (the program's
# data folder: programs, help, samples and the user's files) and beside it
# "wineprefix", whose registry keeps the settings. --prepare-only lays out
# the run folder, prints its path and starts nothing.
#
# TN_RUN_DESKTOP=WIDTHxHEIGHT runs the program in a Wine virtual desktop
# window: on an X display without a window manager Wine is slow to hide
# windows, inside a virtual desktop it is not.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
prepare_only=0
if [ "${1:-}" = "--prepare-only" ]; then prepare_only=1; shift; fi
bin="$1"; earlier="${2:-}"

home="${TACKNOTE_HOME:-}"
if [ -z "$home" ]; then
    if [ -n "${XDG_DATA_HOME:-}" ]; then home="$XDG_DATA_HOME/tacknote"
    else home="$HOME/.local/share/tacknote"; fi
fi
mkdir -p "$home"
home="$(cd "$home" && pwd)"
run="$home/Tacknote"

"$here/prepare-run.sh" "$bin" "$run" "$earlier"
if [ "$prepare_only" = 1 ]; then
    echo "$run"
    exit 0
fi
# Debian has no Wine Gecko: the help window stays blank, a browser reads
# the same pages.
echo "run-tacknote: the help's pages, for a browser: $run/help/index.htm" >&2

TN_WINE_ENV_SAY="Tacknote runs from $run" exec "$here/wine-env.sh" "$home" -- "$here/run-in-prefix.sh" "$run"
