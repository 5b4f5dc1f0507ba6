# A display of our own for tests and benchmarks that run the real program: Xvfb on a free display number, with
# openbox managing windows (full screen needs a window manager, as on any real desktop). Source it, then:
#   xsession_start WIDTH HEIGHT WORKDIR    exports DISPLAY
#   xsession_stop

# Waits until the process has written to the file; fails if it ends first.
xsession_await() {
  until [ -s "$2" ]; do
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.05
  done
}

xsession_start() {
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$3/display" 2>"$3/xvfb.log" &
  xsession_xvfb=$!
  xsession_await "$xsession_xvfb" "$3/display" || return 1
  DISPLAY=:$(cat "$3/display")
  export DISPLAY
  # Without mouse bindings, openbox does not hold a click back on its way to the program.
  echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse/></openbox_config>' >"$3/openbox.xml"
  # A window that is mapped before openbox is ready misses full screen.
  READY=$3/ready openbox --config-file "$3/openbox.xml" --startup "sh -c 'echo >\"\$READY\"'" >"$3/wm.log" 2>&1 &
  xsession_wm=$!
  xsession_await "$xsession_wm" "$3/ready"
}

xsession_stop() {
  for xsession_pid in ${xsession_wm:-} ${xsession_xvfb:-}; do
    kill "$xsession_pid" 2>/dev/null && wait "$xsession_pid" || true
  done
  xsession_wm="" xsession_xvfb=""
}
