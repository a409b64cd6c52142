#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, as a user would meet it: tests/windows/installer-round-trip.sh BUILD SETUP.EXE
#
# For each install mode (per user without an administrator, then per machine), in a clean prefix of its own: installs
# silently, checks the Start-menu entry and the Apps & features entry (its icon), runs the installed tolvo.com
# --version, stores a setting and a password with it, uninstalls silently asking for the settings to go too, and
# checks that nothing of Tolvo's is left. Prints one line per check; a non-zero status when any failed.
set -uo pipefail

build=$(cd "${1:?usage: installer-round-trip.sh BUILD SETUP.EXE}" && pwd)
setup=$(realpath "${2:?usage: installer-round-trip.sh BUILD SETUP.EXE}")
# shellcheck source=/dev/null
. "$build/windows-test-config.sh"

export WINEDEBUG=-all
# No Mono or Gecko installers; no menu entries of the host desktop for the shortcuts that the installer and the
# tests make.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY WINEPATH
failures=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "  ok: $what"
    else
        echo "  FAILED: $what"
        failures=$((failures + 1))
    fi
}

for mode in CurrentUser AllUsers; do
    export WINEPREFIX="$build/wine-prefix-installer"
    wineserver -k >/dev/null 2>&1
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    echo "Installer, /$mode, in a clean prefix"
    if ! timeout 300 wineboot --init >"$build/installer-wineboot.log" 2>&1; then
        echo "  FAILED: wineboot; see $build/installer-wineboot.log"
        failures=$((failures + 1))
        continue
    fi
    timeout 120 wineserver -w
    user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
    if [ "$mode" = CurrentUser ]; then
        menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tolvo.lnk"
        root=HKCU
    else
        menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tolvo.lnk"
        root=HKLM
    fi
    key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvo"

    timeout 300 wine "$setup" /S "/$mode" >"$build/installer-$mode.log" 2>&1
    timeout 120 wineserver -w
    check "the Start-menu entry exists" test -f "$menu"
    location=$(wine reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' |
        sed -n 's/.*InstallLocation[[:space:]]*REG_SZ[[:space:]]*//p')
    check "Apps & features knows where it is ($location)" test -n "$location"
    [ -n "$location" ] || continue
    installed=$(winepath -u "$location" 2>/dev/null)
    icon=$(wine reg query "$key" /v DisplayIcon 2>/dev/null | tr -d '\r' |
        sed -n 's/.*DisplayIcon[[:space:]]*REG_SZ[[:space:]]*//p')
    check "its icon is the program's ($icon)" test "$icon" = "$location\\bin\\tolvo.exe,0"
    if [ "$mode" = CurrentUser ]; then
        check "a per-user install lies in the user's folder" grep -q "/users/" <<<"$installed"
    fi
    version=$(timeout 120 wine "$location\\bin\\tolvo.com" --version 2>/dev/null | tr -d '\r')
    check "the installed tolvo.com --version prints \"$version\"" grep -q '^Tolvo [0-9]' <<<"$version"
    timeout 120 wine "$location\\bin\\tolvo.com" --set=name=Ann --set=password=secret >/dev/null 2>&1
    check "settings were stored" test -d "$user_dir/AppData/Roaming/Tolvo"
    timeout 120 wineserver -w # the server writes the registry, where Wine keeps the credentials, as it ends
    check "the password went to the credential store" grep -qi 'Tolvo/password' "$WINEPREFIX/user.reg"

    timeout 300 wine "$location\\Uninstall.exe" /S "/$mode" /RemoveSettings >"$build/uninstaller-$mode.log" 2>&1
    # The uninstaller copies itself away and runs from there: wait for every program of the prefix.
    timeout 120 wineserver -w
    check "the program's folder is gone" test ! -e "$installed"
    check "the Start-menu entry is gone" test ! -e "$menu"
    check "the Apps & features entry is gone" bash -c "! wine reg query '$key' >/dev/null 2>&1"
    check "the settings are gone" test ! -e "$user_dir/AppData/Roaming/Tolvo"
    check "the launch log's folder is gone" test ! -e "$user_dir/AppData/Local/Tolvo"
    left=$(grep -ril 'tolvo' "$WINEPREFIX"/*.reg 2>/dev/null | xargs -r grep -i -h 'tolvo' | head -3)
    check "the registry holds nothing of Tolvo's${left:+: $left}" test -z "$left"
    wineserver -k >/dev/null 2>&1
done
rm -rf "$build/wine-prefix-installer"
echo "Installer round trip: $failures failed"
[ "$failures" = 0 ]
