#!/bin/sh
# Starts pinyin-course from a temporary install tree on the fixture content,
# under Xvfb with openbox, and works it with real pointer events:
#   cover (yellow) -> click -> lesson list (purple) -> window buttons -> exit.
# Usage: run_program.sh BINARY FIXTURE_CONTENT FONTS_DIR SHOTS_DIR
set -u
binary=$1 fixture=$2 fonts=$3 shots=$4
W=1600 H=900   # the stage scales by 1.25, with no border
fail() {
  echo "FAIL: $*"
  if [ -n "${app:-}" ]; then
    if kill -0 "$app" 2>/dev/null; then
      echo "  the program is running"
      command -v gdb >/dev/null && gdb -p "$app" -batch -ex "thread apply all bt 8" 2>/dev/null | grep '^#' | head -40
    else wait "$app"; echo "  the program ended with status $?"; app=""; fi
  fi
  [ -f "$work/out.txt" ] && grep -v '^ALSA lib' "$work/out.txt" | sed 's/^/  program: /'
  exit 1
}
work=$(mktemp -d)
mkdir -p "$shots"
. "$(dirname "$0")/xsession.sh"
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  xsession_stop
  rm -rf "$work"
}
trap cleanup EXIT

# The install tree: bin/ beside share/pinyin-course/content.
mkdir -p "$work/tree/bin" "$work/tree/share/pinyin-course/content"
cp "$binary" "$work/tree/bin/pinyin-course"
cp -R "$fixture/." "$work/tree/share/pinyin-course/content/"
[ -d "$fonts" ] && cp -R "$fonts" "$work/tree/share/pinyin-course/content/fonts"

xsession_start "$W" "$H" "$work" || fail "Xvfb did not start"

shot() { import -window root "$shots/$1.png" || fail "no screenshot"; }
# pixel NAME X Y: the colour at screen pixel X,Y of the screenshot, as RRGGBB
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
# wait_colour NAME X Y RRGGBB: screenshots until that pixel shows the colour
# (a shell pattern, for gradients)
wait_colour() {
  for i in $(seq 50); do
    shot "$1"
    case $(pixel "$1" "$2" "$3") in $4) return 0;; esac
    sleep 0.2
  done
  fail "$1: pixel $2,$3 is $(pixel "$1" "$2" "$3"), expected $4"
}
# geometry: x y width height of the program's window
geometry() { window_geometry "$app"; }
# wait_geometry "X Y W H" WHY (a shell pattern: the frame of a normal window is the window manager's)
wait_geometry() {
  for i in $(seq 50); do
    case $(geometry) in $1) return 0;; esac
    sleep 0.2
  done
  fail "window geometry is '$(geometry)', expected '$1' ($2)"
}
# click at stage point X Y, given where the stage lies: origin x, y and scale
click_stage() {
  sx=$(awk -v v="$1" -v o="$3" -v s="$5" 'BEGIN{printf "%d", o + v * s}')
  sy=$(awk -v v="$2" -v o="$4" -v s="$5" 'BEGIN{printf "%d", o + v * s}')
  xdotool mousemove "$sx" "$sy" click 1
}

"$work/tree/bin/pinyin-course" >"$work/out.txt" 2>&1 &
app=$!

# First frame: the cover, full screen. Stage (640, 600) is the cover's yellow.
wait_colour cover 800 750 'FF[CDE]?[0-3]?'
wait_geometry "0 0 $W $H" "full screen at start"
echo "first frame: cover shown full screen"

# The cover's _menu loads the lesson list: purple.
click_stage 640 600 0 0 1.25
wait_colour menu 800 130 8844AA
# The cover is gone and the host's window buttons stay above the list.
[ "$(pixel menu 1327 50)" = "3366FF" ] || fail "menu: no _normal button at the top right"
echo "click on the cover: lesson list shown"

# _normal: a window of 1280 x 720, framed by the window manager.
click_stage 1072 40 0 0 1.25
wait_geometry "* * 1280 720" "normal window"
set -- $(geometry)
wx=$1 wy=$2
[ "$wx" -gt 0 ] && [ "$wy" -gt 0 ] || fail "normal window at $wx,$wy"
sleep 0.5
shot normal
[ "$(pixel normal $((wx + 640)) $((wy + 360)))" = "8844AA" ] || fail "normal: the window does not show the list"
echo "_normal: window of 1280 x 720 at $wx,$wy"

# _full, clicked in the normal window (scale 1): full screen again.
click_stage 1152 40 "$wx" "$wy" 1
wait_geometry "0 0 $W $H" "full screen again"
wait_colour full 800 130 8844AA
echo "_full: full screen again"

# Lesson 1 opens its activity menu (teal); its back clip returns to the list.
click_stage 110 155 0 0 1.25
wait_colour caidan 800 150 22AA99
click_stage 120 620 0 0 1.25
wait_colour back 800 130 8844AA
echo "a1, then _back: activity menu and back to the list"

# The list's exit ends the program with status 0.
click_stage 120 640 0 0 1.25
for i in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after _exit"
wait "$app"
status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "_exit: ended with status 0"
echo "1 passed, 0 failed"
