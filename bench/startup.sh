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
. "$src/tests/e2e/xsession.sh"
cleanup() {
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/share/pinyin-course/content"
cp "$build/app/pinyin-course" "$work/bin/"
cp -R "$src/tests/e2e/fixture-content/." "$work/share/pinyin-course/content/"
[ -d "$build/content/fonts" ] && cp -R "$build/content/fonts" "$work/share/pinyin-course/content/fonts"

xsession_start 1920 1080 "$work"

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
