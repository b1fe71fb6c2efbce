#!/usr/bin/env bash
# Builds the page into build-web/site and serves that folder on 127.0.0.1, port 8000 or --port N.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
port=8000
while [ $# -gt 0 ]; do
    case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    *) echo "usage: bash tools/web.sh [--port N]" >&2; exit 2 ;;
    esac
done
need_web_packages
echo "Building the page…"
build_web_tree
echo "The page is served until Ctrl+C. Open:"
echo "http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$WEB_BUILD_DIR/site"
