#!/bin/bash
# Inside the other PC's Wine environment (peer-session.sh): Tacknote from
# the data folder, then the test's commands one by one until "quit".
set -u
control="$1"
data="$2"
wine "$data/tacknote.exe" </dev/null >/dev/null 2>&1 &
program=$!
# A test that died sends no "quit": after this long without a command,
# or once its control folder has gone, the session ends by itself.
idle_limit=600
n=1
idle_since=$SECONDS
while :; do
    command="$control/$n.cmd"
    if [ ! -f "$command" ]; then
        if [ ! -d "$control" ] || [ $((SECONDS - idle_since)) -ge $idle_limit ]; then
            wine "$data/tn_peer.exe" exit </dev/null >/dev/null 2>&1
            break
        fi
        # Polled: the test writes the next command when it needs it.
        sleep 0.05
        continue
    fi
    idle_since=$SECONDS
    read -r -a arguments < "$command"
    if [ "${arguments[0]}" = quit ]; then
        wine "$data/tn_peer.exe" exit </dev/null >/dev/null 2>&1
        echo 0 > "$control/$n.tmp"
        mv "$control/$n.tmp" "$control/$n.done"
        break
    fi
    wine "$data/tn_peer.exe" "${arguments[@]}" </dev/null >/dev/null 2>&1
    echo $? > "$control/$n.tmp"
    mv "$control/$n.tmp" "$control/$n.done"
    n=$((n + 1))
done
wait "$program"
[ -d "$control" ] && touch "$control/ended"
