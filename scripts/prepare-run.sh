#!/bin/sh
# Lays out the run folder: the programs and the sample files beside them.
# Memo, style and input-assist files already there are the user's and stay.
set -e
bin="$1"; run="$2"
mkdir -p "$run"
cp -f "$bin/tacknote.exe" "$bin/notetrigger.exe" "$run/"
if [ -d "$bin/SAMPLE" ]; then
    mkdir -p "$run/SAMPLE"
    cp -f "$bin"/SAMPLE/* "$run/SAMPLE/"
fi
if [ -f "$bin/Tacknote.chm" ]; then cp -f "$bin/Tacknote.chm" "$run/"; fi
