#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# One X server for a whole test run, rather than one per suite:
#   xvfb.sh start DIR          starts Xvfb on a free display, screen 0 1280x1024 and screen 1 1920x1080, noted in DIR
#   xvfb.sh run DIR [.N] CMD   runs CMD on that server (on screen N when given)
#   xvfb.sh stop DIR           ends it
# CTest starts and stops it as a fixture of the suites that need it, so `ctest -R NAME_xcb` works alone too.
set -eu
cmd=$1
dir=$2
shift 2
case $cmd in
start)
    mkdir -p "$dir"
    if [ -s "$dir/pid" ]; then kill "$(cat "$dir/pid")" 2>/dev/null || true; fi
    rm -f "$dir/display" "$dir/pid"
    # -displayfd: the server picks a free display itself and writes its number once it takes connections. Its output
    # goes to a file: CTest waits for whoever holds the test's output open.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -screen 1 1920x1080x24 -nolisten tcp \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 </dev/null &
    echo $! >"$dir/pid"
    tries=0
    while [ ! -s "$dir/display" ]; do
        if ! kill -0 "$(cat "$dir/pid")" 2>/dev/null || [ $tries -ge 200 ]; then
            echo "Xvfb did not start:"
            cat "$dir/xvfb.log"
            exit 1
        fi
        tries=$((tries + 1))
        sleep 0.05
    done
    echo "Xvfb on :$(cat "$dir/display")"
    ;;
run)
    if [ ! -s "$dir/display" ]; then
        echo "no X server: the xvfb_start test starts it"
        exit 1
    fi
    screen=
    case $1 in .*)
        screen=$1
        shift
        ;;
    esac
    DISPLAY=:$(cat "$dir/display")$screen
    export DISPLAY
    exec "$@"
    ;;
stop)
    if [ -s "$dir/pid" ]; then kill "$(cat "$dir/pid")" 2>/dev/null || true; fi
    rm -f "$dir/display" "$dir/pid"
    ;;
esac
