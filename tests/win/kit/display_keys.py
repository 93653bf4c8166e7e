#!/usr/bin/env python3
"""One spare key of the X display bound to a character the keyboard lacks.

    display_keys.py bind C    binds C to the spare key (the key it had
                              before is unbound first)
    display_keys.py unbind    clears the spare key

The spare key is the first key code without any key symbol in the map as
the display started (8 on Xvfb, the one xdotool uses itself): Wine gives
other spare keys a virtual key of a small pool each time the map changes
and types nothing once the pool is used up. While bound the key holds a
Unicode key symbol (Uxxxx), which no key of the display's own map has,
so it is found again by that.
"""
import subprocess
import sys


def keymap():
    out = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    keys = {}
    for line in out.splitlines():
        head, _, syms = line.partition("=")
        parts = head.split()
        if len(parts) == 2 and parts[0] == "keycode":
            keys[int(parts[1])] = syms.split()
    return keys


def is_ours(syms):
    return bool(syms) and syms[0].startswith("U") and len(syms[0]) >= 5


def main():
    keys = keymap()
    bound = [code for code, syms in sorted(keys.items()) if is_ours(syms)]
    if sys.argv[1] == "unbind":
        if bound:
            subprocess.run(["xmodmap"] + [a for code in bound for a in ("-e", "keycode %d =" % code)], check=True)
        return
    spare = bound[0] if bound else [code for code, syms in sorted(keys.items()) if not syms][0]
    sym = "U%04X" % ord(sys.argv[2])
    subprocess.run(["xmodmap", "-e", "keycode %d = %s NoSymbol %s" % (spare, sym, sym)], check=True)


if __name__ == "__main__":
    main()
