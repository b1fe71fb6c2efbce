#!/usr/bin/env bash
# Builds the .deb from the built tree, checks what it holds and needs, installs it, starts the tool
# the way its menu entry does on a private X server, and removes the package again.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/tools/xvfb.sh"
need_packages dpkg-dev file desktop-file-utils xvfb xauth xdotool

fail() { echo "package check FAILED: $*" >&2; exit 1; }

desktop-file-validate "$ROOT/app/corvell-settings.desktop" || fail "the menu entry is not valid"

(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD_DIR"/corvell-settings_*_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-crosextra-carlito fonts-liberation2 fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/corvell-settings ./usr/share/applications/corvell-settings.desktop)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/corvell-settings.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || fail "$file is missing from the package"
done

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
command=$(sed -n 's/^Exec=//p' /usr/share/applications/corvell-settings.desktop)
start_xvfb
launch_and_wait '^Corvell settings v\. 1\.0' $command || fail "'$command' opened no window"
stop_xvfb
as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q corvell-settings >/dev/null
echo "package check passed: $(basename "$deb") ($depends)"
