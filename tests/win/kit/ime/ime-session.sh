#!/bin/bash
# A Japanese input method on the test's X display, as a Japanese Linux
# desktop has one: ibus with the Mozc engine, which Wine's programs reach
# through XIM. Started and stopped by the test (kit::CInputMethodSession)
# from inside Wine.
#
#   ime-session.sh start DISPLAY WORKDIR
#   ime-session.sh stop WORKDIR
#
# mozc_server does not run as root (it exits at once and the keys pass
# unconverted), so as root the session runs as a user of its own,
# tacknote-ime, made at its first use. Each start gives Mozc a fresh
# profile, so that no run converts by what an earlier one learnt. WORKDIR
# keeps the session's state and log; a session left by a run that was
# killed is stopped at the next start. Every process of a session has the
# session's own HOME in its environment: that is how stop finds them all,
# mozc_server too, which leaves ibus's process tree.
#
# Exit status 0: ready, or stopped with nothing left running; otherwise
# WORKDIR/log says what went wrong.
set -u
# Not the PATH of whoever started the tests: useradd and runuser live in
# sbin, which a user's PATH may lack.
PATH=/usr/sbin:/usr/bin:/sbin:/bin

user=tacknote-ime
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
timeout_s=60

say() { echo "ime-session: $*" >&2; }

# The live processes of the session's user whose environment holds
# HOME=$1 (a zombie has none, and nothing to end).
session_pids() {
    local pid
    for pid in $(pgrep -u "${as:-$(id -u)}"); do
        [ "$pid" = "$$" ] && continue
        [ "$(cut -d ' ' -f 3 "/proc/$pid/stat" 2>/dev/null)" = Z ] && continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "HOME=$1" && echo "$pid"
    done
}

# Whether an XIM server named $2 owns its selection on display $1: the
# root's XIM_SERVERS still lists a server that has gone.
xim_server_up() {
    python3 - "$1" "$2" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(sys.argv[1].encode())
if not d:
    sys.exit(2)
owner = x.XGetSelectionOwner(d, x.XInternAtom(d, ("@server=" + sys.argv[2]).encode(), 0))
x.XCloseDisplay(d)
sys.exit(0 if owner else 1)
EOF
}

# Polls the command until it succeeds; false after timeout_s seconds.
wait_until() {
    local what="$1" i
    shift
    for i in $(seq 1 $((timeout_s * 5))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    say "timed out after ${timeout_s}s waiting for $what"
    return 1
}

# Runs a command as the session's user in the session's clean environment.
as_user() {
    local run=()
    [ -n "$as" ] && run=(runuser -u "$as" --)
    "${run[@]}" env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 NO_AT_BRIDGE=1 \
        ${bus:+DBUS_SESSION_BUS_ADDRESS="$bus"} "$@"
}

# Whether the session's processes are all gone within $1 seconds.
session_gone_within() {
    local i
    for i in $(seq 1 $(($1 * 5))); do
        [ -z "$(session_pids "$home")" ] && return 0
        sleep 0.2
    done
    [ -z "$(session_pids "$home")" ]
}

stop_session() {
    local state="$1/session"
    [ -f "$state" ] || return 0
    local home="" display="" as="" bus="" watcher=""
    # shellcheck disable=SC1090
    . "$state"
    [ -n "$watcher" ] && [ "$watcher" != "$$" ] && kill -- "-$watcher" 2>/dev/null
    if [ -n "$home" ]; then
        # ibus ends what it started; the bus and mozc_server, which runs
        # on its own, are ended here.
        as_user ibus exit >/dev/null 2>&1
        if ! session_gone_within 1; then
            kill $(session_pids "$home") 2>/dev/null
            if ! session_gone_within 5; then
                kill -KILL $(session_pids "$home") 2>/dev/null
                session_gone_within 5 || { say "left running: $(session_pids "$home" | tr '\n' ' ')"; return 1; }
            fi
        fi
        # The XIM server's selection goes with it; a next session waits
        # for its own.
        [ -n "$display" ] && { wait_until "ibus's XIM server to go" xim_gone || return 1; }
        rm -rf "$home"
    fi
    rm -f "$state"
}

start_session() {
    display="$1"
    local work="$2"
    mkdir -p "$work" || return 1
    stop_session "$work" || { say "a session left from before could not be stopped"; return 1; }
    local tool
    for tool in ibus ibus-daemon dbus-daemon xprop python3; do
        command -v "$tool" >/dev/null || { say "$tool is missing (scripts/install-deps.sh installs it)"; return 1; }
    done
    [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || { say "ibus-mozc is missing (scripts/install-deps.sh installs it)"; return 1; }
    as=""
    if [ "$(id -u)" -eq 0 ]; then
        as="$user"
        if ! id -u "$user" >/dev/null 2>&1; then
            useradd -M -d /nonexistent -s /usr/sbin/nologin "$user" || { say "could not make the user $user"; return 1; }
        fi
    fi
    home="$(mktemp -d /tmp/tacknote-ime.XXXXXX)" || return 1
    bus=""
    printf 'home=%q\ndisplay=%q\nas=%q\nbus=\n' "$home" "$display" "$as" >"$work/session"
    mkdir -p "$home/.config/mozc" "$home/.cache" "$home/runtime"
    chmod 700 "$home" "$home/runtime"
    cat >"$home/.config/mozc/ibus_config.textproto" <<'EOF'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  rank : 80
}
active_on_launch: True
EOF
    [ -n "$as" ] && chown -R "$as:" "$home"

    # A session bus of its own (dconf and ibus's portal use one).
    local address
    address="$(as_user dbus-daemon --session --fork --print-address=1 | head -n 1)"
    [ -n "$address" ] || { say "dbus-daemon did not start"; return 1; }
    bus="$address"
    printf 'home=%q\ndisplay=%q\nas=%q\nbus=%q\n' "$home" "$display" "$as" "$bus" >"$work/session"

    as_user ibus-daemon -x -r -d --panel=disable --config=disable --emoji-extension=disable ||
        { say "ibus-daemon did not start"; return 1; }
    wait_until "ibus's XIM server on $display" xim_up || return 1
    wait_until "ibus to list mozc-jp" mozc_listed || return 1
    # Its exit code says nothing: ibus engine NAME fails even when it
    # chose the engine; asking which one is on tells.
    as_user ibus engine mozc-jp
    wait_until "ibus to have mozc-jp on" mozc_chosen || return 1
    start_watcher "$work"
    say "ready on $display as ${as:-$(id -un)}, HOME=$home"
}

# A test that is killed cannot stop its session: the session then ends
# with the test's display, whose end xprop sees at once (it fails when the
# connection goes), or at the next start. The watcher leads a process
# group of its own, which a stop ends whole.
start_watcher() {
    setsid "$self" watch "$1" &
    echo "watcher=$!" >>"$1/session"
}

watch_display() {
    local state="$1/session" home="" display="" as="" bus="" watcher=""
    # shellcheck disable=SC1090
    . "$state"
    xprop -display "$display" -root -spy _TACKNOTE_IME_WATCH >/dev/null 2>&1
    say "the display $display has gone: the session ends with it"
    stop_session "$1"
}

xim_up() { xim_server_up "$display" ibus; }
xim_gone() { ! xim_server_up "$display" ibus; }
mozc_listed() { as_user ibus list-engine | grep -qw mozc-jp; }
mozc_chosen() { [ "$(as_user ibus engine)" = mozc-jp ]; }

case "${1:-}" in
    start)
        [ $# -eq 3 ] || { say "usage: ime-session.sh start DISPLAY WORKDIR"; exit 2; }
        mkdir -p "$3" || exit 1
        # Nothing of the session holds the test's output open: CTest waits
        # for that to close.
        exec </dev/null >"$3/log" 2>&1
        start_session "$2" "$3" && exit 0
        stop_session "$3"
        exit 1
        ;;
    stop)
        [ $# -eq 2 ] || { say "usage: ime-session.sh stop WORKDIR"; exit 2; }
        mkdir -p "$2" || exit 1
        exec </dev/null >>"$2/log" 2>&1
        stop_session "$2" || exit 1
        ;;
    watch)
        exec </dev/null >>"$2/log" 2>&1
        watch_display "$2"
        ;;
    *)
        say "usage: ime-session.sh start DISPLAY WORKDIR | stop WORKDIR"
        exit 2
        ;;
esac
