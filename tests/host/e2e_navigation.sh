#!/bin/bash
# The installed program under Xvfb, driven by real pointer events: cover,
# lesson list, a menu lesson's activity menu, back to the list, a game-chain
# lesson opening on its first game, full screen to a normal window and back,
# and exit with status 0.
#
#   tests/host/e2e_navigation.sh [build dir]      (screenshots: $E2E_SHOTS, default a temp dir)
set -euo pipefail

SRC=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
WORK=$(mktemp -d)
SHOTS=${E2E_SHOTS:-$WORK/shots}
mkdir -p "$SHOTS"
. "$SRC/tests/e2e/xsession.sh"
PIDS=()

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    xsession_stop
    wait 2>/dev/null || true
    if [ -z "${E2E_SHOTS:-}" ] && [ -z "${KEEP:-}" ]; then rm -rf "$WORK"; fi
}
trap cleanup EXIT

shot() { import -window root "$SHOTS/$1.png"; }
fail() {
    echo "e2e_navigation: $*" >&2
    [ -s "$WORK/stderr" ] && sed 's/^/  program: /' "$WORK/stderr" >&2
    shot failure 2>/dev/null || true
    KEEP=1
    echo "e2e_navigation: screenshots in $SHOTS" >&2
    exit 1
}

# --- an installed tree with the real binary and content ------------------------
cmake --install "$BUILD" --prefix "$WORK/inst" >/dev/null
CONTENT=$WORK/inst/share/pinyin-course/content
# A game-chain lesson opens on its first game; stand in for it where it is not built yet.
if [ ! -f "$CONTENT/Menu/lession5/jy1.json" ]; then
    mkdir -p "$CONTENT/Menu/lession5"
    cp "$SRC/tests/host/fixtures/e2e/jy1.json" "$CONTENT/Menu/lession5/jy1.json"
    FIXTURE_GAME=1
fi

# --- display -------------------------------------------------------------------
xsession_start 1280 720 "$WORK" || fail "Xvfb did not start"

# SDL needs no sound card here.
SDL_AUDIODRIVER=dummy "$WORK/inst/bin/pinyin-course" >"$WORK/stdout" 2>"$WORK/stderr" &
APP=$!
PIDS+=($APP)

WID=""
for _ in $(seq 200); do
    kill -0 "$APP" 2>/dev/null || fail "the program ended before showing its window"
    WID=$(xdotool search --onlyvisible --pid "$APP" 2>/dev/null | head -1 || true)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "no window"

# --- helpers -------------------------------------------------------------------
# Window geometry on the screen: X Y W H.
geometry() { window_geometry "$APP"; }
# A stage point (1280 x 720, letterboxed in the window) as a screen point.
to_screen() {
    read -r gx gy gw gh < <(geometry)
    awk -v x="$1" -v y="$2" -v gx="$gx" -v gy="$gy" -v gw="$gw" -v gh="$gh" 'BEGIN {
        s = gw / 1280; if (gh / 720 < s) s = gh / 720
        ox = gx + (gw - 1280 * s) / 2; oy = gy + (gh - 720 * s) / 2
        printf "%d %d\n", ox + x * s, oy + y * s }'
}
click() {
    read -r sx sy < <(to_screen "$1" "$2")
    xdotool mousemove "$sx" "$sy"
    sleep 0.2
    xdotool click 1
}
# The colour at a stage point, as "r g b".
pixel() {
    read -r sx sy < <(to_screen "$1" "$2")
    import -window root -crop "1x1+$sx+$sy" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | head -1
}
# Waits until the stage point shows about that colour (#rrggbb).
wait_colour() {
    local x=$1 y=$2 want=$3 what=$4 got="" rgb
    rgb=$(printf "%d %d %d" "0x${want:1:2}" "0x${want:3:2}" "0x${want:5:2}")
    for _ in $(seq 60); do
        got=$(pixel "$x" "$y")
        if awk -v g="$got" -v w="$rgb" 'BEGIN {
            split(g, c, " "); split(w, e, " ")
            d = (c[1] - e[1]) ^ 2 + (c[2] - e[2]) ^ 2 + (c[3] - e[3]) ^ 2; exit !(d < 40 * 40) }'; then
            return 0
        fi
        sleep 0.25
    done
    fail "$what: stage ($x, $y) shows ($got), expected about $want"
}
fullscreen() { xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
wait_state() {
    for _ in $(seq 40); do
        if [ "$1" = full ] && fullscreen; then return 0; fi
        if [ "$1" = normal ] && ! fullscreen; then return 0; fi
        sleep 0.25
    done
    fail "window did not become $1"
}

# Colours at fixed stage points that tell the screens apart.
COVER_START="#f6941a"     # cover, (580, 596): the start button
LIST_REVIEW="#43a047"     # lesson list, (672, 150): lesson 5's tile
MENU_CARD="#ffffff"       # activity menu, (200, 600): the first activity's card
GAME="#2a9d8f"            # fixture jy1, (640, 600)

# --- the run ---------------------------------------------------------------------
wait_state full
wait_colour 580 596 "$COVER_START" "cover"
shot 1-cover

click 640 570                                   # face: _menu
wait_colour 672 150 "$LIST_REVIEW" "lesson list"
shot 2-lesson-list

click 586 296                                   # menu: a13
wait_colour 200 600 "$MENU_CARD" "lesson 13's activity menu"
sleep 0.5
shot 3-activity-menu

click 60 56                                     # caidan: _back
wait_colour 672 150 "$LIST_REVIEW" "lesson list again"
shot 4-lesson-list-again

click 626 177                                   # menu: a5, a game-chain lesson
if [ -n "${FIXTURE_GAME:-}" ]; then
    wait_colour 640 600 "$GAME" "lesson 5's first game"
else
    sleep 2
fi
shot 5-first-game

click 1128 36                                   # start: _normal
wait_state normal
sleep 0.5
shot 6-normal-window
click 1184 36                                   # start: _full
wait_state full
sleep 0.5
shot 7-full-screen-again

click 1240 36                                   # start: _exit
for _ in $(seq 40); do kill -0 "$APP" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$APP" 2>/dev/null; then fail "the program did not exit"; fi
status=0
wait "$APP" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$WORK/stderr")"
echo "e2e_navigation: passed${E2E_SHOTS:+ (screenshots in $SHOTS)}"
