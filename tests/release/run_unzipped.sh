#!/bin/sh
# Packs the release zip as `make dist` does, unpacks it into a fresh folder
# and runs the release test program under Wine against that folder.
#
#   run_unzipped.sh WORK_DIR RELEASE_TESTS_EXE     (TN_BIN_DIR, TN_SOURCE_DIR set)
set -e
work="$1"; tests="$2"
rm -rf "$work"
mkdir -p "$work/unpacked"
python3 "$TN_SOURCE_DIR/scripts/make-dist.py" "$TN_BIN_DIR" "$TN_SOURCE_DIR/release/readme-ja.txt" "$work/Tacknote.zip"
python3 "$TN_SOURCE_DIR/tests/release/unpack.py" "$work/Tacknote.zip" "$work/unpacked"
folder="$(cd "$work/unpacked/Tacknote" && pwd)"
TN_RELEASE_FOLDER="Z:$(printf '%s' "$folder" | tr / '\\')" \
    exec "$TN_SOURCE_DIR/scripts/wine-exec.sh" "$tests"
