#!/bin/bash
# Runs the Windows tests of a build several times, each run in a Wine
# environment of its own as `make test-win` runs them, and says how each
# run went and how long it took. A test that fails in any run is a failing
# test: the script then exits with 1.
#
#   test-repeat.sh BUILD_DIR [RUNS] [CTEST_ARGS...]
#
# RUNS defaults to 5. Each run's whole output is kept in
# BUILD_DIR/test-runs/run-N.log; the failed tests of a run are printed
# with their output.
set -u

if [ $# -lt 1 ]; then
    echo "usage: test-repeat.sh BUILD_DIR [RUNS] [CTEST_ARGS...]" >&2
    exit 2
fi
build_dir="$(cd "$1" && pwd)"
runs="${2:-5}"
shift $(( $# >= 2 ? 2 : 1 ))
case "$runs" in
    ''|*[!0-9]*|0) echo "test-repeat: RUNS must be a positive number, not '$runs'" >&2; exit 2 ;;
esac
here="$(cd "$(dirname "$0")" && pwd)"
logs="$build_dir/test-runs"
mkdir -p "$logs"
rm -f "$logs"/run-*.log

failed_runs=0
summary=()
for run in $(seq 1 "$runs"); do
    log="$logs/run-$run.log"
    start=$(date +%s)
    TN_WIN_BUILD="$build_dir" "$here/wine-env.sh" --xvfb --null-sound "$build_dir" -- \
        ctest --test-dir "$build_dir" --output-on-failure "$@" >"$log" 2>&1
    status=$?
    seconds=$(( $(date +%s) - start ))
    result=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
    [ -n "$result" ] || result="no test summary (exit code $status)"
    if [ "$status" -eq 0 ]; then
        line="run $run/$runs: passed in ${seconds} s ($result)"
    else
        failed_runs=$(( failed_runs + 1 ))
        line="run $run/$runs: FAILED in ${seconds} s ($result); output in $log"
        # The failed tests with what they printed: a test's block runs
        # from its "Start" line to the next one.
        awk '/^ *Start [0-9]+: /      { if (bad) printf "%s", block; block = ""; bad = 0 }
             /^[0-9]+\/[0-9]+ Test +#[0-9]+: .*\*\*\*/ { bad = 1 }
             /^[0-9]+% tests passed/  { if (bad) printf "%s", block; block = ""; bad = 0; done = 1 }
             !done                    { block = block $0 "\n" }' "$log"
        sed -n '/The following tests FAILED/,$p' "$log"
    fi
    echo "$line"
    summary+=("$line")
done

echo "test-repeat: $(( runs - failed_runs )) of $runs runs passed"
printf '  %s\n' "${summary[@]}"
[ "$failed_runs" -eq 0 ]
