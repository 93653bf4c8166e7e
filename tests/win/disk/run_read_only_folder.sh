#!/bin/sh
# Runs the read-only folder tests under Wine with the data folder on a
# read-only view of a folder of their own: a bind mount, remounted
# read-only, which refuses every write as a read-only medium or a folder
# without the right to write does (a chmod'ed folder does not stop root).
# The tests write their files through the writable folder beneath it. The
# view is unmounted however the run ends. Mounting needs root: otherwise
# the tests are skipped, and say why.
#
#   run_read_only_folder.sh READ_ONLY_FOLDER_TESTS_EXE
set -u
tests="$1"
here="$(cd "$(dirname "$0")" && pwd)"
skip=77

if [ "$(id -u)" != 0 ]; then
    echo "read-only folder: skipped: a read-only bind mount needs root"
    exit $skip
fi
# A run killed outright (a time-out) had no chance to unmount: that goes
# first.
for stale in "${TMPDIR:-/tmp}"/tn-read-only.*; do
    [ -d "$stale" ] || continue
    mountpoint -q "$stale/view" && { umount "$stale/view" 2>/dev/null || umount -l "$stale/view"; }
    rm -rf "$stale"
done
base="$(mktemp -d "${TMPDIR:-/tmp}/tn-read-only.XXXXXX")" || exit 1
mkdir "$base/stage" "$base/view"
if ! mount --bind "$base/stage" "$base/view" 2>/dev/null; then
    rm -rf "$base"
    echo "read-only folder: skipped: a bind mount cannot be made here"
    exit $skip
fi
cleanup() {
    # A Wine process that lingers keeps the mount busy: it then goes from
    # the tree at once and for good once the last file is closed.
    umount "$base/view" 2>/dev/null || umount -l "$base/view"
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
if ! mount -o remount,ro,bind "$base/view"; then
    echo "read-only folder: skipped: the bind mount cannot be made read-only"
    exit $skip
fi

windows() { printf 'Z:%s\\' "$1" | tr / '\\'; }
TN_READ_ONLY_STAGE="$(windows "$base/stage")" TN_READ_ONLY_VIEW="$(windows "$base/view")" \
    TN_READ_ONLY_VIEW_UNIX="$base/view" "$here/../../../scripts/wine-exec.sh" "$tests"
