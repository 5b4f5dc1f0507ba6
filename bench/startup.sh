#!/bin/sh
# Times pinyin-course from its start to its first frame on screen, under Xvfb
# with openbox, on the end-to-end fixture content; also its resident memory
# with the host and one screen loaded. Reports the median of RUNS starts.
#   sh bench/startup.sh [BUILD_DIR] [RUNS]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
runs=${2:-11}
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/share/pinyin-course/content"
cp "$build/app/pinyin-course" "$work/bin/"
cp -R "$src/tests/e2e/fixture-content/." "$work/share/pinyin-course/content/"
[ -d "$build/content-fonts" ] && cp -R "$build/content-fonts" "$work/share/pinyin-course/content/fonts"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
for i in $(seq 200); do xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break; sleep 0.1; done
sleep 0.3

# The pixel at stage (640, 40) is the host's backdrop (#dddddd) from the first frame on;
# stage (640, 640) turns the cover's yellow when the cover is shown.
for i in $(seq "$runs"); do
  "$build/bench/first_frame_probe" 960 60 DDDDDD "$work/bin/pinyin-course" >>"$work/host.txt" || true
  sleep 0.3
  "$build/bench/first_frame_probe" 960 1020 FFCE06 "$work/bin/pinyin-course" >>"$work/cover.txt" || true
  sleep 0.3
done
median() { sort -n | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'; }
echo "runs: $runs"
echo "start to first frame (ms, median):   $(awk '{print $2}' "$work/host.txt" | median)"
echo "start to cover shown (ms, median):   $(awk '{print $4}' "$work/cover.txt" | median)"
echo "resident memory, cover shown (kB):   $(awk '{print $6}' "$work/cover.txt" | median)"
