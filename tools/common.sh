# Shared by the set-up commands: installs what is missing and builds the tree.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# What building and running the tool needs on Debian 12, Qt's translation tools and Qt's own
# translations (the standard menus in the reader's language) included.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev
                qt6-svg-dev libxcb1-dev fontconfig fonts-crosextra-carlito fonts-liberation2
                fonts-dejavu-core qt6-translations-l10n)
# What the tests add: the test frameworks, a real X server driven from outside with its clipboard
# filled by xclip, a window manager whose offers to the window are read back, a Wayland compositor
# with Qt's Wayland platform, a JSON reader and srecord's Intel HEX reader for the console tool's
# output, man to check its manual page, poppler's pdftotext and pdfinfo and qpdf for the window's
# printed wiring, and fontTools to make the layout's own fonts installed
# from Debian's stand-ins.
TEST_PACKAGES=(googletest libgtest-dev xvfb xauth xdotool xclip openbox x11-utils wmctrl weston
               qt6-wayland nlohmann-json3-dev srecord man-db python3-fonttools poppler-utils qpdf)
# What the page adds: emscripten and the parser it needs, GoogleTest's sources to compile for
# WebAssembly, the minifier, the fonts it serves with fontTools and brotli to cut them down to WOFF2
# (fontTools also makes the font test's fonts of the design's names), and python3 to serve it.
WEB_PACKAGES=(cmake make emscripten node-acorn googletest esbuild python3 python3-fonttools
              python3-brotli fonts-crosextra-carlito fonts-liberation2 fonts-dejavu-core)
# What the page's tests add: the browser they drive, and node with npm for its driver.
PAGE_TEST_PACKAGES=(nodejs chromium)
WEB_BUILD_DIR="$ROOT/build-web"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs the given Debian packages, touching apt only when one of them is missing. With
# --as WORDS first, it says in those words what it installs, rather than listing the packages.
need_packages() {
    local what="" missing=() p
    if [ "${1:-}" = --as ]; then
        what=$2
        shift 2
    fi
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ -n "$what" ]; then
        echo "Installing $what…"
    else
        echo "Installing: ${missing[*]}"
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# The page's packages. emscripten brings a compiler of its own and weighs far more than all the
# rest, so the wait for it is announced.
need_web_packages() {
    if installed emscripten; then
        need_packages "${WEB_PACKAGES[@]}"
    else
        need_packages --as "emscripten and the page's tools (about 860 MB, a few minutes)" \
            "${WEB_PACKAGES[@]}"
    fi
}

build_tree() {
    cmake -S "$ROOT" -B "$BUILD_DIR" "$@"
    cmake --build "$BUILD_DIR" -j2
}

# The WebAssembly tree: the core, the rules and their tests, and the page in build-web/site. The
# page's tests check Copy wiring against the native tree's corvell-jam.
build_web_tree() {
    # em++ finds acorn there; emscripten 3.1.6's loader fails with node 20's own fetch.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S "$ROOT" -B "$WEB_BUILD_DIR" -DCORVELL_WINDOW=OFF \
        -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" \
        "-DCORVELL_JAM=$BUILD_DIR/cli/corvell-jam"
    cmake --build "$WEB_BUILD_DIR" -j2
}

# Debian's chromium and the browser driver pinned in tests/web, which never downloads a browser.
# The page's audit adds its development dependencies (Lighthouse, far heavier than the driver).
need_page_driver() {
    need_packages "${PAGE_TEST_PACKAGES[@]}"
    command -v npm >/dev/null || need_packages npm
    local omit=(--omit=dev)
    [ "${1:-}" = --audit ] && omit=()
    (cd "$ROOT/tests/web" && npm ci "${omit[@]}" --no-audit --no-fund --loglevel=error >/dev/null)
}
