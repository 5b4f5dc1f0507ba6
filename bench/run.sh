#!/bin/sh
# Prints every figure of docs/performance.md, measured on the pages that the build holds. Takes a few minutes.
#   sh bench/run.sh [BUILD_DIR] [headless|window]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
part=${2:-all}
cmake --build "$build" --target pinyin-course bench_headless bench_window >/dev/null

[ "$part" = window ] || "$build/bench/bench_headless"
[ "$part" = headless ] && exit 0

work=$(mktemp -d)
. "$src/tests/e2e/xsession.sh"
trap 'xsession_stop; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
xsession_start 1920 1080 "$work"
SDL_AUDIODRIVER=dummy "$build/bench/bench_window" "$work/bin/pinyin-course"
