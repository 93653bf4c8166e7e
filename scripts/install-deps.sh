#!/bin/sh
# Installs what building and testing Tacknote needs on Debian, and nothing
# when it is all present already. Safe to run on every build.
set -e

need=""
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for p in g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb \
         fonts-ipafont-gothic fonts-ipafont-mincho locales cmake make g++ \
         googletest libgtest-dev libbenchmark-dev libxxhash-dev clang libclang-rt-dev clang-format \
         xdotool imagemagick python3 x11-utils x11-xserver-utils fonts-wine fp-utils unzip \
         ibus ibus-mozc dbus-daemon procps; do
    have_pkg "$p" || need="$need $p"
done

if [ -n "$need" ]; then
    echo "install-deps: installing$need"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends $need >/dev/null
fi

# Wine takes its ANSI code page from the Unix locale: ja_JP.UTF-8 must exist.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    echo "install-deps: generating ja_JP.UTF-8"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
