#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus beside the session bus (run this inside dbus-run-session).
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
"$@"
status=$?
kill $launcher
exit $status
