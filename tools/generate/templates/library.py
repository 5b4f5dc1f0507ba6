"""The shared symbol library, content/shared/library.json.

Every screen imports it, so buttons, feedback, cursors and backgrounds look
the same everywhere. One style: round buttons in strong colours with a dark
outline, a soft shadow and a white pictogram; lighter and a little larger
under the pointer, darker and pressed in when held down.
"""

import math

import contentlib as c

# The course palette.
RED, YELLOW, BLUE, GREEN = "#E53935", "#FDD835", "#1E88E5", "#43A047"
ORANGE, PURPLE, PINK, TEAL, CYAN, SLATE = "#FB8C00", "#8E24AA", "#D81B60", "#00897B", "#00ACC1", "#546E7A"
INK = "#2B2F3A"   # outlines
WHITE = "#FFFFFF"
PAINTS = [RED, YELLOW, BLUE, GREEN]            # the colouring games' four colours
PENS = [RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE]


def _rgb(h):
    return [int(h[i:i + 2], 16) for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, round(v))) for v in rgb)


def lighten(h, f):
    return _hex([v + (255 - v) * f for v in _rgb(h)])


def darken(h, f):
    return _hex([v * (1 - f) for v in _rgb(h)])


def n(v):
    """Numbers as short as they can be written."""
    v = round(v, 2)
    return int(v) if v == int(v) else v


def arc(cx, cy, r, a0, a1, move=True):
    """Path data for a circular arc from angle a0 to a1 (degrees, clockwise
    on screen), as cubic curves: path data has no arc command."""
    segs = max(1, math.ceil(abs(a1 - a0) / 90))
    step = math.radians(a1 - a0) / segs
    k = 4 / 3 * math.tan(step / 4)
    a = math.radians(a0)
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    out = ["M%s %s" % (n(x), n(y))] if move else []
    for _ in range(segs):
        b = a + step
        x1, y1 = x - k * r * math.sin(a), y + k * r * math.cos(a)
        x3, y3 = cx + r * math.cos(b), cy + r * math.sin(b)
        x2, y2 = x3 + k * r * math.sin(b), y3 - k * r * math.cos(b)
        out.append("C%s %s %s %s %s %s" % tuple(n(v) for v in (x1, y1, x2, y2, x3, y3)))
        a, x, y = b, x3, y3
    return " ".join(out)


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / points)
        pts += [n(cx + r * math.cos(a)), n(cy + r * math.sin(a))]
    return pts


def white(path, **more):
    return dict(path, fill=WHITE, **more)


def stroke(d, w, colour=WHITE):
    return {"d": d, "fill": "none", "stroke": colour, "width": w, "caps": "round", "join": "round"}


# Pictograms, drawn for a button of radius 44 and centred on the origin.

ICONS = {
    "IconArrowLeft": [white({"polygon": [-22, 0, -3, -19, -3, -8, 19, -8, 19, 8, -3, 8, -3, 19]},
                            stroke=WHITE, width=6, join="round")],
    "IconArrowRight": [white({"polygon": [22, 0, 3, -19, 3, -8, -19, -8, -19, 8, 3, 8, 3, 19]},
                             stroke=WHITE, width=6, join="round")],
    "IconReplay": None,  # below: it needs the arc helper
    "IconPlay": [white({"polygon": [-9, -17, 18, 0, -9, 17]}, stroke=WHITE, width=7, join="round")],
    "IconPause": [white({"rect": [-15, -17, 11, 34], "radius": 3.5}),
                  white({"rect": [4, -17, 11, 34], "radius": 3.5})],
    "IconStop": [white({"rect": [-15, -15, 30, 30], "radius": 6})],
    "IconUndo": [stroke("M-10 -7 L6 -7 C15 -7 20 -1 20 6 C20 13 15 19 6 19 L-4 19", 7),
                 white({"polygon": [-23, -7, -10, -19, -10, 5]}, stroke=WHITE, width=4, join="round")],
    "IconBin": [white({"rect": [-18, -16, 36, 6], "radius": 3}),
                white({"rect": [-6, -21, 12, 6], "radius": 2.5}),
                white({"d": "M-14 -7 L14 -7 L11 20 C10.7 22 9.5 23 8 23 L-8 23 C-9.5 23 -10.7 22 -11 20 Z"})],
    "IconSpeaker": [white({"polygon": [-19, -7, -10, -7, 2, -17, 2, 17, -10, 7, -19, 7]},
                          stroke=WHITE, width=4, join="round"),
                    stroke(arc(3, 0, 9, -45, 45), 4.5),
                    stroke(arc(3, 0, 17, -48, 48), 4.5)],
    "IconMagnifier": [stroke("M6 6 L17 17", 9), stroke(arc(-5, -5, 12, 0, 360), 6)],
    "IconWindow": [{"rect": [-10, -8, 20, 16], "radius": 2, "fill": "none", "stroke": WHITE, "width": 3},
                   white({"rect": [-10, -8, 20, 5], "radius": 2})],
    "IconFullScreen": [stroke("M-11 -4 L-11 -11 L-4 -11", 3.5), stroke("M4 -11 L11 -11 L11 -4", 3.5),
                       stroke("M11 4 L11 11 L4 11", 3.5), stroke("M-4 11 L-11 11 L-11 4", 3.5)],
    "IconCross": [stroke("M-8 -8 L8 8", 4.5), stroke("M8 -8 L-8 8", 4.5)],
}


def _replay():
    # a circular arrow turning clockwise, its head at the upper left, pointing on round
    cx, cy, r, a0, a1 = 0, 3, 15, -30, 200
    a = math.radians(a1)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)      # direction of travel
    nx, ny = math.cos(a), math.sin(a)       # outwards
    head = [ex + tx * 13, ey + ty * 13, ex + nx * 9, ey + ny * 9, ex - nx * 9, ey - ny * 9]
    return [stroke(arc(cx, cy, r, a0, a1), 6.5),
            white({"polygon": [n(v) for v in head]}, stroke=WHITE, width=3, join="round")]


ICONS["IconReplay"] = _replay()
# Bin slits are cut in the button's own colour, so they are added per button.


def label(value, size, y):
    """A white Andika label centred on the origin (numbers, question mark)."""
    w = size * 1.6
    return {"text": {"text": value, "font": "Andika", "size": size, "color": WHITE, "bold": True,
                     "align": "center", "width": n(w), "height": n(size * 1.4)},
            "x": n(-w / 2), "y": n(y), "mouse": False}


def button_face(colour, r, state, outline=3):
    """The round body of a button in one of its states."""
    if state == "over":
        top, bottom = lighten(colour, 0.42), lighten(colour, 0.12)
    elif state == "down":
        top, bottom = darken(colour, 0.1), darken(colour, 0.22)
    else:
        top, bottom = lighten(colour, 0.28), colour
    edge = darken(colour, 0.45)
    return [
        {"circle": [0, 0, r], "fill": {"linear": [0, -r, 0, r], "stops": [[0, top], [1, bottom]]},
         "stroke": edge, "width": outline},
        # a soft gleam on the upper half: gentle shading, still a flat look
        {"d": "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            -r * 0.62, -r * 0.38, -r * 0.5, -r * 0.8, r * 0.5, -r * 0.8, r * 0.62, -r * 0.38,
            r * 0.3, -r * 0.56, -r * 0.3, -r * 0.56, -r * 0.62, -r * 0.38)),
         "fill": "#FFFFFF38" if state != "down" else "#FFFFFF18"},
    ]


def round_button(colour, pictogram, r=44, outline=3):
    """up / over / down / hit for a round button. `pictogram` is a list of
    items drawn centred on the origin for a radius-44 button."""
    k = r / 44

    def state(name, scale, dy, shadow):
        s = n(scale)
        items = [{"shape": [{"circle": [0, shadow, r], "fill": "#1A1F2B30"}]},
                 {"shape": button_face(colour, r, name, outline), "y": dy, "scale": s}]
        for it in pictogram:
            it = dict(it)
            it["x"] = n(it.get("x", 0) * scale * k)
            it["y"] = n(it.get("y", 0) * scale * k + dy)
            it["scale"] = n(it.get("scale", 1) * scale * k)
            items.append(it)
        return items

    return {"button": {
        "up": state("up", 1, 0, n(4 * k)),
        "over": state("over", 1.06, n(-1 * k), n(5 * k)),
        "down": state("down", 0.96, n(2 * k), n(2 * k)),
        "hit": [{"shape": [{"circle": [0, 0, r + 2]}]}],
    }}


def icon(name, **more):
    return dict({"symbol": name}, **more)


def bin_icon(colour):
    slits = {"shape": [stroke("M%s 0 L%s 16" % (x, n(x * 0.85)), 2.6, colour) for x in (-6, 0, 6)]}
    return [icon("IconBin"), slits]


def buttons():
    b = {
        "BackButton": round_button(ORANGE, [icon("IconArrowLeft")]),
        "NextButton": round_button(PURPLE, [icon("IconArrowRight")]),
        "PrevButton": round_button(PURPLE, [icon("IconArrowLeft")]),
        "ReplayButton": round_button(GREEN, [icon("IconReplay")]),
        "PlayButton": round_button(BLUE, [icon("IconPlay", x=2)]),
        "PauseButton": round_button(BLUE, [icon("IconPause")]),
        "StopButton": round_button(RED, [icon("IconStop")]),
        "StartButton": start_button(),
        "ClearButton": round_button(TEAL, [icon("IconUndo")]),
        "AllClearButton": round_button(RED, bin_icon(darken(RED, 0.15))),
        "SoundButton": round_button(CYAN, [icon("IconSpeaker")]),
        "QuestionButton": round_button(PINK, [label("?", 56, -40)]),
        "ExploreButton": round_button(TEAL, [icon("IconMagnifier")]),
        "NormalWindowButton": round_button(SLATE, [icon("IconWindow", scale=2)], r=22, outline=2),
        "FullScreenButton": round_button(SLATE, [icon("IconFullScreen", scale=2)], r=22, outline=2),
        "ExitButton": round_button(RED, [icon("IconCross", scale=2)], r=22, outline=2),
    }
    for i, colour in enumerate([RED, ORANGE, GREEN, BLUE, PURPLE, PINK], start=1):
        b["SwitchButton%d" % i] = round_button(colour, [label(str(i), 54, -39)])
    return b


def start_button():
    """A big friendly "go": a triangle in a large circle with a white ring."""
    # pictograms are drawn for radius 44 and scaled with the button
    ring = {"shape": [{"circle": [0, 0, 35], "fill": "none", "stroke": "#FFFFFF70", "width": 3}]}
    return round_button(GREEN, [ring, icon("IconPlay", x=1.5, scale=1.15)], r=72, outline=4)


# Feedback clips: still on frame 1, a short animation with its sound from
# frame 2, and an empty last frame where they stop, off the page again.

def smiling_star():
    pts = star(0, 0, 92, 44)
    return [
        {"polygon": pts, "fill": {"radial": [0, -20, 100], "stops": [[0, "#FFF59D"], [1, "#FFCA28"]]},
         "stroke": "#E65100", "width": 6, "join": "round"},
        {"ellipse": [-15, -8, 6, 8], "fill": INK},
        {"ellipse": [15, -8, 6, 8], "fill": INK},
        {"circle": [-13, -11, 2], "fill": WHITE},
        {"circle": [17, -11, 2], "fill": WHITE},
        {"circle": [-28, 10, 7], "fill": "#FF8A6580"},
        {"circle": [28, 10, 7], "fill": "#FF8A6580"},
        stroke("M-14 12 C-8 22 8 22 14 12", 5, INK),
    ]


def sparkles():
    out = []
    for i, colour in enumerate([RED, BLUE, GREEN, ORANGE, PURPLE, CYAN, PINK, YELLOW]):
        a = math.radians(i * 45 - 22.5)
        out.append({"circle": [n(130 * math.cos(a)), n(130 * math.sin(a)), 9 if i % 2 else 12],
                    "fill": colour, "stroke": WHITE, "width": 2})
    return out


def right_feedback():
    def s(scale, alpha=1):
        return [{"symbol": "FeedbackStar", "id": "star", "scale": scale, "alpha": alpha, "mouse": False}]

    def sp(scale, alpha):
        return [{"symbol": "FeedbackSparkles", "id": "sparks", "scale": scale, "alpha": alpha, "mouse": False}]

    return {"clip": {
        "frames": 18,
        "actions": {"1": "stop", "18": "stop"},
        "sounds": {"2": "dui"},
        "layers": [
            {"name": "sparkles", "keys": [
                {"frame": 1, "frames": 3},
                {"frame": 4, "frames": 10, "tween": "out", "place": sp(0.4, 1)},
                {"frame": 14, "frames": 3, "tween": "in", "place": sp(1.05, 0.8)},
                {"frame": 17, "frames": 1, "place": sp(1.15, 0)},
                {"frame": 18}]},
            {"name": "star", "keys": [
                {"frame": 1, "frames": 1},
                {"frame": 2, "frames": 6, "tween": "out", "place": s(0.25)},
                {"frame": 8, "frames": 3, "tween": "inOut", "place": s(1.15)},
                {"frame": 11, "frames": 3, "place": s(1)},
                {"frame": 14, "frames": 3, "tween": "in", "place": s(1)},
                {"frame": 17, "frames": 1, "place": s(1.2, 0)},
                {"frame": 18}]},
        ]}}


def still(shape):
    """A one-frame clip holding a drawing."""
    return {"clip": {"frames": 1, "layers": [{"place": [{"shape": shape}]}]}}


def soft_cross():
    arm = "M-34 -34 L34 34 M34 -34 L-34 34"
    return [
        {"circle": [0, 0, 70], "fill": "#FFEBEE", "stroke": "#EF9A9A", "width": 5},
        stroke(arm, 30, "#C62828"),
        stroke(arm, 22, "#EF5350"),
    ]


def wrong_feedback():
    # a gentle shake, sideways, that settles and fades
    shake = [(2, 0, 0.3), (3, -14, 1), (5, 13, 1), (7, -10, 1), (9, 8, 1), (11, -4, 1), (12, 0, 1), (13, 0, 0)]
    keys = [{"frame": 1, "frames": 1}]
    for i, (frame, x, alpha) in enumerate(shake):
        nxt = shake[i + 1][0] if i + 1 < len(shake) else 14
        k = {"frame": frame, "frames": nxt - frame}
        if i + 1 < len(shake):
            k["tween"] = "inOut"
        k["place"] = [{"symbol": "FeedbackCross", "id": "cross", "x": x, "alpha": alpha, "mouse": False}]
        keys.append(k)
    keys.append({"frame": 14})
    return {"clip": {"frames": 14, "actions": {"1": "stop", "14": "stop"}, "sounds": {"2": "cuo"},
                     "layers": [{"name": "cross", "keys": keys}]}}


# Loading indicator: a ring of coloured dots that turns, on a soft panel.

def loading_ring():
    dots = []
    colours = [RED, ORANGE, YELLOW, GREEN, CYAN, BLUE, PURPLE, PINK]
    for i, colour in enumerate(colours):
        a = math.radians(-90 - i * 45)
        dots.append({"circle": [n(48 * math.cos(a)), n(48 * math.sin(a)), n(13 - i * 0.9)],
                     "fill": colour, "stroke": darken(colour, 0.35), "width": 2})
    return dots


def loading_indicator():
    turn = 36  # frames per turn: a calm 1.5 s
    return {"clip": {"frames": turn, "layers": [
        {"name": "panel", "place": [{"shape": [
            {"rect": [-104, -100, 208, 208], "radius": 40, "fill": "#1A1F2B22"},
            {"rect": [-104, -104, 208, 208], "radius": 40, "fill": "#FFFFFFD0", "stroke": "#CFD8E3", "width": 3},
        ], "mouse": False}]},
        {"name": "ring", "keys": [
            {"frame": 1, "frames": turn - 1, "tween": "linear",
             "place": [{"shape": loading_ring(), "id": "ring", "rotation": 0, "mouse": False}]},
            {"frame": turn, "place": [{"shape": loading_ring(), "id": "ring",
                                       "rotation": n(360 - 360 / turn), "mouse": False}]}]},
    ]}}


# Cursors: the tip of the pen is the origin, which is left unpainted so that
# the pointer's hot spot falls through to what lies beneath.

def frames_clip(frames):
    """A clip that shows one drawing per frame and stops on each."""
    return {"clip": {
        "frames": len(frames),
        "actions": {str(i): "stop" for i in range(1, len(frames) + 1)},
        "layers": [{"name": "look", "keys": [
            {"frame": i, "frames": 1, "place": [dict(f, mouse=False)]} for i, f in enumerate(frames, start=1)]}],
    }}


def pen_tip(colour):
    # along +x from the origin; the outer clip turns it to point down-left
    # tip and cap in the pen's colour, so a child sees which colour it draws
    edge = darken(colour, 0.4)
    return [{"polygon": [8, -2, 22, -8, 22, 8, 8, 2], "fill": colour, "stroke": edge, "width": 2, "join": "round"},
            {"rect": [60, -10, 18, 20], "radius": 5, "fill": colour, "stroke": INK, "width": 2.5}]


def pen_body():
    return [
        {"rect": [22, -9, 44, 18], "radius": 3, "fill": "#FFE0B2", "stroke": INK, "width": 2.5},
        {"rect": [22, -9, 8, 18], "fill": "#FFB74D"},
        {"d": "M22 -8 L8 -2 L8 2 L22 8", "fill": "none", "stroke": INK, "width": 2.5, "join": "round"},
    ]


def pen_cursor():
    return {"clip": {"frames": 1, "layers": [
        {"name": "body", "place": [{"shape": pen_body(), "rotation": -45, "mouse": False}]},
        {"name": "colour", "place": [{"symbol": "PenColours", "name": "color_mc", "rotation": -45,
                                      "mouse": False}]},
    ]}}


def brush(colour):
    bristle = colour or "#FFFFFF"
    edge = darken(colour, 0.4) if colour else "#90A4AE"
    return [
        {"d": "M6 0 C10 -7 16 -10 24 -10 L24 10 C16 10 10 7 6 0 Z", "fill": bristle,
         "stroke": edge, "width": 2.5, "join": "round"},
        {"rect": [24, -8, 12, 16], "radius": 2, "fill": "#CFD8DC", "stroke": INK, "width": 2.5},
        {"d": "M36 -6 L74 -4 C78 -4 80 -2 80 0 C80 2 78 4 74 4 L36 6 Z", "fill": "#8D6E63",
         "stroke": INK, "width": 2.5, "join": "round"},
    ]


def colour_pen_cursor():
    frames = [{"shape": brush(None), "rotation": -45}]
    frames += [{"shape": brush(colour), "rotation": -45} for colour in PAINTS]
    return frames_clip(frames)


def paint_pot(colour):
    edge = darken(colour, 0.45)
    return {"clip": {"frames": 1, "layers": [{"name": "pot", "place": [{"shape": [
        {"ellipse": [0, 36, 34, 6], "fill": "#1A1F2B26"},
        {"d": "M-30 -12 L30 -12 L27 28 C26.5 33 23 36 18 36 L-18 36 C-23 36 -26.5 33 -27 28 Z",
         "fill": {"linear": [-30, 0, 30, 0], "stops": [[0, lighten(colour, 0.15)], [1, darken(colour, 0.12)]]},
         "stroke": edge, "width": 3, "join": "round"},
        {"rect": [-36, -26, 72, 16], "radius": 8, "fill": lighten(colour, 0.2), "stroke": edge, "width": 3},
        {"d": "M-20 -11 C-20 -2 -14 -2 -14 4 C-14 10 -8 10 -8 4 L-8 -11 Z", "fill": lighten(colour, 0.2),
         "stroke": edge, "width": 2.5, "join": "round"},
        {"d": "M-21 -4 L-20 22", "stroke": "#FFFFFF90", "width": 5, "caps": "round"},
        {"rect": [-30, -23, 30, 4], "radius": 2, "fill": "#FFFFFF70"},
    ], "mouse": False}]}]}}


# Backgrounds and cards for screens.

def backgrounds():
    return {
        "Sky": {"picture": "art/sky.svg", "width": 1280, "height": 720},
        "ClassroomWall": {"picture": "art/classroom-wall.svg", "width": 1280, "height": 720},
        "Meadow": {"picture": "art/meadow.svg", "width": 1280, "height": 720},
        "Card": {"shape": [
            {"rect": [-100, -95, 200, 200], "radius": 26, "fill": "#1A1F2B24"},
            {"rect": [-100, -100, 200, 200], "radius": 26, "fill": WHITE, "stroke": "#C9D3E0", "width": 3},
        ]},
    }


def library():
    symbols = {}
    symbols.update(ICONS and {k: {"shape": v} for k, v in ICONS.items()})
    symbols.update(buttons())
    # Drawings of the feedback clips sit in clips placed with mouse off, so
    # that feedback never takes a click meant for the page beneath.
    symbols["FeedbackStar"] = still(smiling_star())
    symbols["FeedbackSparkles"] = still(sparkles())
    symbols["FeedbackCross"] = still(soft_cross())
    symbols["RightFeedback"] = right_feedback()
    symbols["WrongFeedback"] = wrong_feedback()
    symbols["LoadingIndicator"] = loading_indicator()
    symbols["PenColours"] = frames_clip([{"shape": pen_tip(colour)} for colour in PENS])
    symbols["PenCursor"] = pen_cursor()
    symbols["ColourPenCursor"] = colour_pen_cursor()
    for i, colour in enumerate(PAINTS, start=1):
        symbols["ColourButton%d" % i] = paint_pot(colour)
    symbols.update(backgrounds())
    return {
        "format": "pinyin-library/1",
        "sounds": {"dui": "/sounds/dui.ogg", "cuo": "/sounds/cuo.ogg", "click": "/sounds/click.ogg"},
        "symbols": symbols,
    }


def modules(curriculum):
    return {"shared/library.json": library()}
