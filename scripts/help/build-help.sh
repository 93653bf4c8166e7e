#!/bin/sh
# Compiles the help file "Tacknote.chm" from the pages in help/.
#
#   build-help.sh HELP_SOURCE_DIR STAGE_DIR OUTPUT_CHM LISTING
#
# The pages are written in UTF-8; HTML Help on Japanese Windows reads them
# as code page 932, which their charset meta says, so every text file is
# converted to CP932 with CR LF line ends on the way into the stage folder
# (a character CP932 lacks stops the build). The compiled file has its two
# build timestamps cleared, so the same pages give the same bytes. LISTING
# receives the compiled file's directory, one name a line.
set -e
src="$1"; stage="$2"; out="$3"; listing="$4"
here="$(cd "$(dirname "$0")" && pwd)"

rm -rf "$stage"
mkdir -p "$stage"
for f in "$src"/*; do
    name="$(basename "$f")"
    case "$name" in
        *.htm|*.hhc|*.hhk|*.hhp|*.css)
            LC_ALL=C sed 's/\r*$/\r/' "$f" | iconv -f UTF-8 -t CP932 > "$stage/$name" || {
                echo "build-help: $name has text that code page 932 cannot hold" >&2; exit 1; } ;;
        *) cp "$f" "$stage/$name" ;;
    esac
done

log="$stage/chmcmd.log"
(cd "$stage" && chmcmd --no-html-scan Tacknote.hhp) > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
if grep -qi 'error' "$log" || [ ! -s "$stage/Tacknote.chm" ]; then
    cat "$log" >&2; echo "build-help: chmcmd failed" >&2; exit 1
fi
python3 "$here/chm_timestamps.py" "$stage/Tacknote.chm"
chmls -n --no-page list "$stage/Tacknote.chm" 2>/dev/null | grep '^/' | sort > "$listing.tmp"
mv "$listing.tmp" "$listing"
cp "$stage/Tacknote.chm" "$out.tmp"
mv "$out.tmp" "$out"
