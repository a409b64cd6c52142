#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's test suites under Wine: tests/windows/run-tests.sh BUILD [SUITE...]
#
# BUILD is a folder configured with cmake/mingw-w64.cmake and built. The Wine prefix lives in BUILD/wine-prefix
# (made on first use), each suite's results in BUILD/test-results/SUITE/. Ends with "N passed, N failed" over all
# suites and a non-zero status when anything failed.
#
# Under Wine, QtTest's console output is lost, so each suite writes its results to a file (-o FILE,txt); QT_*
# variables do not reach the program, so GUI suites get -platform offscreen on the command line; and Wine sets
# APPDATA, LOCALAPPDATA, USERPROFILE and TEMP from the prefix's profile whatever the Unix environment says, so each
# suite is started by cmd.exe, which sets them to folders of the suite's own first.
set -uo pipefail

build=$(cd "${1:?usage: run-tests.sh BUILD [SUITE...]}" && pwd)
shift
suite_timeout=${TOLVO_WINDOWS_TEST_TIMEOUT:-900}
# shellcheck source=/dev/null
. "$build/windows-test-config.sh"

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko installers; no menu entries of the host desktop for the shortcuts that the installer and the
# tests make.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# The suites may empty the credential store of this private prefix (see forgetStoredPasswords in tests/TestFiles.h).
export TOLVO_TEST_OWN_CREDENTIALS=1
unset DISPLAY WAYLAND_DISPLAY
# Wine takes the Windows locale and display language from the Unix one: the suites expect English texts and number
# forms whatever the language of the machine that runs them.
unset LANGUAGE LC_MESSAGES
if locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
    export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
else
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
fi
winepath_list="$TOLVO_WINDOWS_SDK_DIR/bin;$TOLVO_MINGW_RUNTIME_DIRS"
export WINEPATH="$winepath_list"

# A Unix path as Wine's Z: drive shows it.
windows_path() {
    local p=${1//\//\\}
    printf 'Z:%s' "$p"
}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if ! timeout 300 wineboot --init >"$build/wineboot.log" 2>&1; then
        echo "wineboot failed or took more than 5 minutes; see $build/wineboot.log"
        exit 1
    fi
    timeout 120 wineserver -w
fi
# One server for all the suites, so that each program does not start its own; stopped however this script ends.
wineserver -p
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

results="$build/test-results"
mkdir -p "$results"
total_passed=0
total_failed=0
total_skipped=0
failed_suites=()
started=$(date +%s)

while IFS=$'\t' read -r name kind exe args; do
    [ -n "$name" ] || continue
    if [ $# -gt 0 ]; then
        wanted=0
        for s in "$@"; do [ "$s" = "$name" ] && wanted=1; done
        [ $wanted = 1 ] || continue
    fi
    dir="$results/$name"
    rm -rf "$dir"
    mkdir -p "$dir/AppData/Roaming" "$dir/AppData/Local" "$dir/Temp"
    out="$dir/out.txt"
    command="set APPDATA=$(windows_path "$dir/AppData/Roaming")&& set LOCALAPPDATA=$(windows_path "$dir/AppData/Local")"
    command+="&& set USERPROFILE=$(windows_path "$dir")&& set TEMP=$(windows_path "$dir/Temp")"
    command+="&& set TMP=$(windows_path "$dir/Temp")&& $(windows_path "$exe")"
    case $kind in
        GUI) command+=" -platform offscreen -o $(windows_path "$out"),txt" ;;
        CONSOLE) command+=" -o $(windows_path "$out"),txt" ;;
        PLAIN) command+=" $(windows_path "$args")" ;;
    esac
    suite_start=$(date +%s)
    (cd "$dir" && timeout -k 10 "$suite_timeout" wine cmd /c "$command") >"$dir/console.txt" 2>&1
    status=$?
    seconds=$(($(date +%s) - suite_start))
    passed=0 failed=0 skipped=0
    if [ "$kind" = PLAIN ]; then
        if [ $status = 0 ]; then passed=1; else failed=1; fi
    elif totals=$(grep -E '^Totals: ' "$out" 2>/dev/null); then
        read -r passed failed skipped <<<"$(sed -E 's/^Totals: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3/' <<<"$totals")"
        # A suite that reports no failure but ends badly (a crash in cleanup) still fails.
        if [ "$failed" = 0 ] && [ $status != 0 ]; then failed=1; fi
    else
        failed=$((failed + 1)) # no closing line: it crashed or timed out
    fi
    [ $status = 124 ] && echo "$name: timed out after $suite_timeout s"
    printf '%-24s %4d passed %4d failed %4d skipped  %4d s\n' "$name" "$passed" "$failed" "$skipped" "$seconds"
    if [ "$failed" != 0 ]; then
        failed_suites+=("$name")
        grep -E -A3 '^FAIL!|^QFATAL|^QWARN' "$out" 2>/dev/null | head -40 | sed 's/^/    /'
        [ -s "$out" ] || tail -20 "$dir/console.txt" | sed 's/^/    /'
    fi
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    total_skipped=$((total_skipped + skipped))
done <"$build/windows-tests.txt"

echo "Skipped on Windows (reasons in $results/*/out.txt): $total_skipped; suites that failed: ${failed_suites[*]:-none}"
echo "Under Wine in $(($(date +%s) - started)) s."
echo "$total_passed passed, $total_failed failed"
[ "$total_failed" = 0 ]
