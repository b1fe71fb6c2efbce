#!/usr/bin/env bash
# Installs what is missing, builds the tool and opens its window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_packages "${BUILD_PACKAGES[@]}"
build_tree -DCORVELL_TESTS=OFF
exec "$BUILD_DIR/app/corvell-settings"
