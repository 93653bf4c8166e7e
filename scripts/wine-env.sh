#!/bin/bash
# The Wine environment: runs a command with a private Wine prefix inside the build
# tree, Japanese locale (ANSI code page 932), fonts mapped, DPI 96, and an X
# display (a private Xvfb when asked or when there is none).
#
#   wine-env.sh [--xvfb] [--null-sound] [--shared-display] BUILD_DIR -- COMMAND [ARGS...]
#
# --shared-display: $DISPLAY is the private Xvfb of an outer run (a test's
# second prefix), so Wine manages no windows there either.
#
# On exit it stops only what it started: its Xvfb and the wineserver of its
# own prefix. The user's own prefix (~/.wine) is never touched.
set -u

want_xvfb=0
null_sound=0
shared_display=0
while [ $# -gt 0 ]; do
    case "$1" in
        --xvfb) want_xvfb=1; shift ;;
        --null-sound) null_sound=1; shift ;;
        --shared-display) shared_display=1; shift ;;
        --) shift; break ;;
        *) build_dir="$1"; shift ;;
    esac
done
if [ -z "${build_dir:-}" ] || [ $# -eq 0 ]; then
    echo "usage: wine-env.sh [--xvfb] [--null-sound] [--shared-display] BUILD_DIR -- COMMAND [ARGS...]" >&2
    exit 2
fi

mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"

export WINEPREFIX="$build_dir/wineprefix"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
export TN_WINE_ENV_ACTIVE=1

xvfb_pid=""
cleanup() {
    # Only our own prefix's wineserver: other prefixes keep running.
    wineserver -k >/dev/null 2>&1
    # Wait until it is really gone, so a run started right after on the
    # same prefix does not meet a server that is still shutting down.
    wineserver -w >/dev/null 2>&1
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

display_works() { xdpyinfo -display "$1" >/dev/null 2>&1; }

start_xvfb() {
    local n
    for n in $(seq 90 250); do
        [ -e "/tmp/.X$n-lock" ] && continue
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        local i
        for i in $(seq 1 100); do
            if display_works ":$n"; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    echo "wine-env: could not start Xvfb" >&2
    return 1
}

if [ "$want_xvfb" = 1 ] || [ -z "${DISPLAY:-}" ] || ! display_works "$DISPLAY"; then
    start_xvfb || exit 1
fi

if [ "$null_sound" = 1 ]; then
    # No sound card here: an ALSA null device lets recording and playback run.
    export HOME="$build_dir/winehome"
    mkdir -p "$HOME"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
fi

stamp="$WINEPREFIX/.tacknote-prefix-1"
if [ ! -f "$stamp" ]; then
    echo "wine-env: preparing Wine prefix $WINEPREFIX" >&2
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # Japanese value names need the Unicode form of a registry file.
    reg="$build_dir/wine-settings.reg"
    iconv -f UTF-8 -t UTF-16LE "$here/wine-settings.reg.in" | { printf '\xff\xfe'; cat; } > "$reg"
    wine reg import "$(winepath -w "$reg")" >/dev/null 2>&1
    wineserver -w
    touch "$stamp"
fi

# Wine draws caption buttons and scroll arrows with its own Marlett font,
# which this Wine finds only in the prefix's Fonts folder: without it the
# buttons show as the letters "0 1 r".
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [ -f /usr/share/wine/fonts/marlett.ttf ] && [ ! -f "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
fi

# A virtual display of our own has no window manager: windows Wine would
# hand to one wait for it (two seconds each) when they are hidden or
# destroyed. There Wine manages nothing itself; on a real desktop it does.
managed=Y
[ -n "$xvfb_pid" ] && managed=N
[ "$shared_display" = 1 ] && managed=N
if [ ! -f "$WINEPREFIX/.tacknote-managed-$managed" ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f >/dev/null 2>&1
    wineserver -w
    rm -f "$WINEPREFIX"/.tacknote-managed-*
    touch "$WINEPREFIX/.tacknote-managed-$managed"
fi

# Keep one wineserver for the whole run: each program then starts in a
# fraction of the time.
wineserver -w >/dev/null 2>&1
wineserver -p >/dev/null 2>&1
# Start Wine's background services now, detached from our output: started
# later by a test, they would hold CTest's output pipe open after the test.
wine cmd /c exit </dev/null >/dev/null 2>&1
[ -n "${TN_WINE_ENV_SAY:-}" ] && echo "wine-env: $TN_WINE_ENV_SAY (display $DISPLAY; Ctrl+C ends it)" >&2
"$@"
