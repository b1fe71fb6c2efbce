#!/usr/bin/env bash
# Builds the two Debian packages, corvell-settings and corvell-jam, the way a Debian maintainer's
# build would: in a tree of their own with Debian's compiler and linker flags (hardening included,
# immediate binding too), stripped by CPack. Prints the paths of the .deb files.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# dpkg-dev gives the flags and the shared library dependencies, which CPack finds with file.
need_packages "${BUILD_PACKAGES[@]}" dpkg-dev file
PACKAGE_BUILD_DIR="${PACKAGE_BUILD_DIR:-$ROOT/build-deb}"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Build type None: the flags above are the whole story, as in Debian's own CMake builds.
BUILD_DIR="$PACKAGE_BUILD_DIR" build_tree -DCMAKE_BUILD_TYPE=None -DCORVELL_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
rm -f "$PACKAGE_BUILD_DIR"/*.deb
(cd "$PACKAGE_BUILD_DIR" && cpack -G DEB >&2)
ls "$PACKAGE_BUILD_DIR"/*.deb
