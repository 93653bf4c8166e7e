#!/bin/bash
# Runs the Windows tests (scripts/test-repeat.sh) while every core but one
# is kept busy, so that races between the tests and the program show up on
# demand rather than now and then on a loaded machine.
#
#   test-stress.sh BUILD_DIR [RUNS] [CTEST_ARGS...]
#
# The load is a busy loop of our own per core, started here and always
# stopped here, however the run ends.
set -u

if [ $# -lt 1 ]; then
    echo "usage: test-stress.sh BUILD_DIR [RUNS] [CTEST_ARGS...]" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"

cores=$(nproc)
hogs=$(( cores > 1 ? cores - 1 : 1 ))
hog_pids=()
stop_hogs() {
    local pid
    for pid in "${hog_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${hog_pids[@]}"; do wait "$pid" 2>/dev/null; done
    hog_pids=()
}
trap stop_hogs EXIT
trap 'exit 130' INT TERM HUP

for _ in $(seq 1 "$hogs"); do
    # A subshell of its own, so that the kill above ends exactly it.
    bash -c 'while :; do :; done' &
    hog_pids+=($!)
done
echo "test-stress: $hogs of $cores cores kept busy"

"$here/test-repeat.sh" "$@"
