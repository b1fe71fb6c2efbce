#!/usr/bin/env bash
# The page's Lighthouse scores, with npm's lighthouse pinned in tests/web driving Debian's chromium:
# the desktop preset, then the default, a phone on a throttled connection. Not part of the test
# command: each run takes a minute or more. Arguments: how many runs of each (1), and one preset
# alone (desktop or phone).
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
need_web_packages
need_page_driver --audit
build_web_tree >/dev/null
node "$ROOT/bench/web_lighthouse.mjs" "$WEB_BUILD_DIR/site" "$@"
