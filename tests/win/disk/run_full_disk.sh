#!/bin/sh
# Runs the full-disk test under Wine with its data folder on a small tmpfs
# of its own, which is mounted here and unmounted however the run ends.
# Mounting needs root: otherwise the test is skipped, and says why.
#
#   run_full_disk.sh FULL_DISK_TESTS_EXE TACKNOTE_EXE
set -u
tests="$1"; program="$2"
here="$(cd "$(dirname "$0")" && pwd)"
skip=77

if [ "$(id -u)" != 0 ]; then
    echo "full disk: skipped: mounting a small tmpfs as the data folder needs root"
    exit $skip
fi
# A run killed outright (a time-out) had no chance to unmount: that goes
# first.
for stale in "${TMPDIR:-/tmp}"/tn-full-disk.*; do
    [ -d "$stale" ] || continue
    mountpoint -q "$stale" && { umount "$stale" 2>/dev/null || umount -l "$stale"; }
    rmdir "$stale" 2>/dev/null
done
mnt="$(mktemp -d "${TMPDIR:-/tmp}/tn-full-disk.XXXXXX")" || exit 1
# Room for the program and its memo file, and little more.
size_kb=$(( $(stat -c %s "$program") / 1024 + 512 ))
if ! mount -t tmpfs -o "size=${size_kb}k,mode=0755" tmpfs "$mnt" 2>/dev/null; then
    rmdir "$mnt"
    echo "full disk: skipped: a tmpfs cannot be mounted here"
    exit $skip
fi
cleanup() {
    # A Wine process that lingers keeps the mount busy: it then goes from
    # the tree at once and for good once the last file is closed.
    umount "$mnt" 2>/dev/null || umount -l "$mnt"
    rmdir "$mnt"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

TN_FULL_DISK_FOLDER="Z:$(printf '%s' "$mnt" | tr / '\\')\\" "$here/../../../scripts/wine-exec.sh" "$tests"
