#!/usr/bin/env bash
# clang-tidy over the product's own sources, with the checks in .clang-tidy; any finding fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_packages clang-tidy
[ -f "$BUILD_DIR/compile_commands.json" ] || build_tree
cd "$ROOT"
files=$(git ls-files 'core/*.cpp' 'rules/*.cpp' 'window/*.cpp' 'app/*.cpp' 'cli/*.cpp' 'plan/*.cpp')
# shellcheck disable=SC2086
clang-tidy -p "$BUILD_DIR" --quiet $files
echo "clang-tidy: no findings in $(wc -w <<<"$files") files"
