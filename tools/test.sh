#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree -DCORVELL_TESTS=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure -j2

echo "== The page: the core and the rules compiled to WebAssembly, the page in chromium"
need_web_packages
need_page_driver
build_web_tree
ctest --test-dir "$WEB_BUILD_DIR" --output-on-failure -j2
