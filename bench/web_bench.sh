#!/usr/bin/env bash
# The page's figures, in headless chromium: the bytes of a first visit, the service worker's copies
# included, and the code it loads (wasm and JavaScript) as served gzipped; navigation to the first
# wiring on screen against a static twin, and key release to updated outputs.
# --short: what CI runs, a few runs of each, so that a benchmark that no longer runs fails; its
# figures are printed but judged by no target.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
if [ "${1:-}" = --short ]; then
    export RUNS=3 KEYS=20 PLAN_RUNS=2
fi
need_web_packages
need_page_driver
build_web_tree >/dev/null
site="$WEB_BUILD_DIR/site"

node "$ROOT/bench/web_bench.mjs" "$site"
