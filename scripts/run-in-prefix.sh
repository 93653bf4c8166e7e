#!/bin/sh
# Inside the Wine environment of `make run`: makes Wine's notepad the
# program for text files (a new prefix has no handler for ".txt", and
# Tacknote opens its log and input-assist files with the file's program),
# then starts Tacknote from the run folder.
run="$1"
stamp="$WINEPREFIX/.tacknote-txt-handler"
if [ ! -f "$stamp" ]; then
    wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1 &&
        wine reg add 'HKCR\.txt' /v 'Content Type' /d text/plain /f >/dev/null 2>&1 &&
        touch "$stamp"
fi
if [ -n "${TN_RUN_DESKTOP:-}" ]; then
    exec wine explorer "/desktop=Tacknote,$TN_RUN_DESKTOP" "$run/tacknote.exe"
fi
exec wine "$run/tacknote.exe"
