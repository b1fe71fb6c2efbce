#!/usr/bin/env bash
# Runs the real program with each command line below and checks its exit status and what it
# printed; then checks on a private X server that Qt's own options still open the window.
# Usage: command_line_test.sh PATH/TO/corvell-settings VERSION
set -uo pipefail
binary=$1
version=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tally.sh"

# Each case runs without any display unless its arguments choose Qt's offscreen platform, so a
# window that should not open would have nowhere to go but a hang (caught by the time limit).
# description | exit status | standard output (extended regular expression, whole text) |
# standard error (the same; "" for none) | arguments
cases=(
    "--help prints the usage|0|Usage: corvell-settings \[options\].*-v, --version.*||--help"
    "-h is --help|0|Usage: corvell-settings .*||-h"
    "--version prints name and version|0|corvell-settings ${version//./\\.}||--version"
    "-v is --version|0|corvell-settings ${version//./\\.}||-v"
    "Qt's options may stand around --version|0|corvell-settings ${version//./\\.}||-platform offscreen -style Fusion --version"
    "an unknown option is a usage error|2||corvell-settings: Unknown option 'bogus'\. See corvell-settings --help\.|-platform offscreen --bogus"
    "an unknown single-dash word is one unknown option|2||corvell-settings: Unknown option 'xyz'\. See corvell-settings --help\.|-platform offscreen -xyz"
    "a stray argument is a usage error|2||corvell-settings: Unexpected argument 'stray'\. See corvell-settings --help\.|-platform offscreen stray"
    "after -- everything is an argument|2||corvell-settings: Unexpected argument '--help'\. See corvell-settings --help\.|-platform offscreen -- --help"
    "no display is one line and status 1|1||corvell-settings: cannot open the window: no display could be reached .*|"
    "an unreachable Wayland compositor likewise|1||corvell-settings: cannot open the window: .*|-platform wayland"
)

out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
for entry in "${cases[@]}"; do
    IFS='|' read -r description status stdout stderr arguments <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        timeout 20 "$binary" $arguments >"$out" 2>"$err" </dev/null
    got=$?
    problem=""
    if [ "$got" -ne "$status" ]; then
        problem="exit status $got, not $status; stderr: $(head -c 300 "$err")"
    elif ! [[ "$(cat "$out")" =~ ^(${stdout})$ ]]; then
        problem="standard output was: $(head -c 300 "$out")"
    elif ! [[ "$(cat "$err")" =~ ^(${stderr})$ ]] || [ "$(wc -l <"$err")" -gt 1 ]; then
        problem="standard error was: $(cat "$err")"
    fi
    report "$description" "$problem"
done
rm -rf "$out" "$err" "$runtime"

start_xvfb || give_up "Xvfb did not start"
for arguments in "-style Fusion" "-platform xcb"; do
    # shellcheck disable=SC2086
    if launch_and_wait '^Corvell settings' "$binary" $arguments; then
        report "Qt's option $arguments opens the window" ""
    else
        report "Qt's option $arguments opens the window" "no window appeared"
    fi
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
done

finish
