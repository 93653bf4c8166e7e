#!/bin/sh
# Lays out the run folder: the programs, the help file with its plain
# pages (help/) and the samples, refreshed from the build at every run. The user's files there (memos,
# styles, input-assist strings, pictures, sounds, logs) are never touched.
#
#   prepare-run.sh BIN_DIR RUN_FOLDER [EARLIER_RUN_FOLDER]
#
# EARLIER_RUN_FOLDER is where memos were kept before: its data files are
# copied over once, while the run folder has no memo file of its own.
set -e
bin="$1"; run="$2"; earlier="${3:-}"
mkdir -p "$run"

# Each program file is copied beside its old copy and then renamed over
# it, so a half-copied file is never left in its place.
refresh() {
    cp -f "$1" "$2.new"
    mv -f "$2.new" "$2"
}
for f in tacknote.exe notetrigger.exe Tacknote.chm; do
    if [ -f "$bin/$f" ]; then refresh "$bin/$f" "$run/$f"; fi
done
for folder in SAMPLE help; do
    [ -d "$bin/$folder" ] || continue
    mkdir -p "$run/$folder"
    for f in "$bin/$folder"/*; do refresh "$f" "$run/$folder/$(basename "$f")"; done
done

if [ -n "$earlier" ] && [ -f "$earlier/Tacknote.tnd" ] && [ ! -e "$run/Tacknote.tnd" ]; then
    for f in Tacknote.tnd Tacknote.stl Tacknote.txt PICT SOUND; do
        if [ -e "$earlier/$f" ]; then cp -R "$earlier/$f" "$run/"; fi
    done
    echo "prepare-run: memos copied from $earlier to $run" >&2
fi
