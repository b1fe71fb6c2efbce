#!/usr/bin/env bash
# Builds the two Debian packages and checks them as a Debian maintainer would: lintian with no
# error or warning, the menu entry and the AppStream metadata valid, the dependencies and files
# each package must have. Then installs both, starts the window the way its menu entry does on a
# private X server, runs the console tool, and removes both again.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/tools/xvfb.sh"
need_packages desktop-file-utils appstream lintian xvfb xauth xdotool

fail() { echo "package check FAILED: $*" >&2; exit 1; }

mapfile -t debs < <(bash "$ROOT/tools/package.sh")
settings_deb=$(printf '%s\n' "${debs[@]}" | grep '/corvell-settings_')
jam_deb=$(printf '%s\n' "${debs[@]}" | grep '/corvell-jam_')
[ -f "$settings_deb" ] && [ -f "$jam_deb" ] || fail "cpack made ${debs[*]}"
version=$(dpkg-deb -f "$settings_deb" Version)

# Not even an informational tag: hardening, stripping and the descriptions are as Debian wants them.
lintian --display-info --fail-on error,warning,info "${debs[@]}" || fail "lintian found problems"

files_of() { dpkg-deb -c "$1" | awk '{print $NF}' | sed 's|^\./|/|'; }
expect_files() { # package, files...
    local contents file
    contents=$(files_of "$1")
    for file in "${@:2}"; do
        grep -qxF "$file" <<<"$contents" || fail "$file is missing from $(basename "$1")"
    done
}

# One app id names the menu entry, the icons and the AppStream metadata.
app_id=$(files_of "$settings_deb" | sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$app_id" ] || fail "corvell-settings has no menu entry"
expected=(/usr/bin/corvell-settings /usr/share/man/man1/corvell-settings.1.gz
          "/usr/share/metainfo/$app_id.metainfo.xml"
          /usr/share/doc/corvell-settings/copyright /usr/share/doc/corvell-settings/changelog.gz)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
expect_files "$settings_deb" "${expected[@]}"
expect_files "$jam_deb" /usr/bin/corvell-jam /usr/share/man/man1/corvell-jam.1.gz \
    /usr/share/bash-completion/completions/corvell-jam /usr/share/lintian/overrides/corvell-jam \
    /usr/share/doc/corvell-jam/copyright /usr/share/doc/corvell-jam/changelog.gz

settings_depends=$(dpkg-deb -f "$settings_deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-crosextra-carlito fonts-liberation2 fonts-dejavu-core; do
    grep -q "$needed" <<<"$settings_depends" || fail "corvell-settings lacks $needed: $settings_depends"
done
[ "$(dpkg-deb -f "$settings_deb" Recommends)" == qt6-wayland ] ||
    fail "corvell-settings does not recommend qt6-wayland"
# The console tool needs nothing but the C library: the C++ runtime is linked in.
jam_depends=$(dpkg-deb -f "$jam_deb" Depends)
for dependency in $(sed 's/ *([^)]*)//g; s/,/ /g' <<<"$jam_depends"); do
    [[ "$dependency" =~ ^libc6$ ]] ||
        fail "corvell-jam depends on $dependency: $jam_depends"
done

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${debs[@]}" >/dev/null
desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata is not valid: $(appstreamcli validate --no-net \
        "/usr/share/metainfo/$app_id.metainfo.xml")"
# The version is written in the project, the changelog and the AppStream release: all must agree.
for package in corvell-settings corvell-jam; do
    zcat "/usr/share/doc/$package/changelog.gz" | head -n 1 | grep -qF "($version)" ||
        fail "the changelog of $package does not start with version $version"
done
grep -qF "<release version=\"$version\"" "/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metadata has no release $version"
[ "$(corvell-settings --version)" == "corvell-settings $version" ] ||
    fail "corvell-settings --version says '$(corvell-settings --version)'"
grep -qF "$version" <<<"$(corvell-jam --version)" ||
    fail "corvell-jam --version says '$(corvell-jam --version)', not $version"
corvell-jam 1000 >/dev/null || fail "corvell-jam 1000 failed"
command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
start_xvfb
launch_and_wait '^Corvell settings v\. 1\.0' $command || fail "'$command' opened no window"
stop_xvfb
as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q corvell-settings corvell-jam >/dev/null
echo "package check passed: $(basename "$settings_deb") ($settings_depends;" \
    "recommends qt6-wayland), $(basename "$jam_deb") ($jam_depends)"
