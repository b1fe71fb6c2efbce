#!/usr/bin/env bash
# The page's figures: the size of its wasm and JavaScript as served gzipped, then (in headless
# chromium) navigation to the first wiring on screen against a static twin, and key release to
# updated outputs.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
need_web_packages
need_page_driver
build_web_tree >/dev/null
site="$WEB_BUILD_DIR/site"

echo "== The page's wasm and JavaScript, gzipped (-9) as a server would send them"
# Every module the page loads; the service worker comes later, once the page is loaded.
files=(corvell.wasm)
for script in "$site"/*.js; do
    [ "${script##*/}" = sw.js ] || files+=("${script##*/}")
done
total=0
for file in "${files[@]}"; do
    bytes=$(gzip -9 <"$site/$file" | wc -c)
    total=$((total + bytes))
    printf '%-14s %6d bytes (%d raw)\n' "$file" "$bytes" "$(wc -c <"$site/$file")"
done
printf '%-14s %6d bytes, %.1f KB (target under 30 KB)\n' together "$total" \
    "$(echo "$total / 1024" | bc -l)"

echo "== Headless chromium"
node "$ROOT/bench/web_bench.mjs" "$site"
