#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus beside the session bus (run this inside dbus-run-session).
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# Waits (20 s at most) until the launcher holds its name on the session bus; asking the name itself would start a
# second launcher.
i=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true || [ $i -ge 200 ]; do
    sleep 0.1
    i=$((i + 1))
done
"$@"
status=$?
kill $launcher
exit $status
