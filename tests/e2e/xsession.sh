# A display of our own for tests and benchmarks that run the real program:
# Xvfb on a free display number, with openbox managing windows (desktop full
# screen needs a window manager, as on any real desktop). Source it, then:
#   xsession_start WIDTH HEIGHT WORKDIR    exports DISPLAY
#   xsession_stop
#   window_geometry PID                    "x y width height" of PID's window, or "none"

xsession_start() {
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$3/display" 2>"$3/xvfb.log" &
  xsession_xvfb=$!
  for _ in $(seq 100); do [ -s "$3/display" ] && break; sleep 0.1; done
  [ -s "$3/display" ] || return 1
  DISPLAY=:$(cat "$3/display")
  export DISPLAY
  openbox >"$3/wm.log" 2>&1 &
  xsession_wm=$!
  # openbox names its theme on the root window last, once it manages windows;
  # a window mapped before that misses full screen.
  for _ in $(seq 200); do xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break; sleep 0.1; done
  sleep 0.3
}

xsession_stop() {
  [ -n "${xsession_wm:-}" ] && kill "$xsession_wm" 2>/dev/null
  [ -n "${xsession_xvfb:-}" ] && kill "$xsession_xvfb" 2>/dev/null
  xsession_wm="" xsession_xvfb=""
  return 0
}

window_geometry() {
  id=$(xdotool search --pid "$1" --onlyvisible 2>/dev/null | head -1)
  [ -n "$id" ] || { echo "none"; return; }
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
