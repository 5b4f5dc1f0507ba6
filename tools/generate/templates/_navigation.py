"""Look shared by the lesson list and the activity menus: unit colours, what a
lesson button shows, and small drawing helpers."""
import functools
import math

import contentlib

# One colour per unit: the lessons taught before each review lesson.
UNIT_COLOURS = ["#4f8ef7", "#2fa84f", "#ff6b6b", "#f39a1e", "#8c6cf0",
                "#17a2b8", "#e8579a", "#5c9e2f", "#d9632b"]
REVIEW = {"fill": "#ffd45a", "dark": "#b8860b", "text": "#6b4400"}



def shade(colour, factor):
    """The colour made lighter (factor > 1, towards white) or darker (< 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        t = factor - 1
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    else:
        r, g, b = (round(c * factor) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def teaches(lesson):
    """What the lesson button shows: its letters or tones, without 'Review:'."""
    title = lesson["title"]
    return title.split(":", 1)[1].strip() if ":" in title else title


def units(lessons):
    """Unit number of each menu lesson: lessons up to and including a review share one."""
    out, unit = {}, 0
    for lesson in lessons:
        out[lesson["number"]] = unit
        if lesson["kind"] == "game-chain":
            unit += 1
    return out


def text(s, font, size, colour, width, height, bold=False):
    t = {"text": s, "font": font, "size": size, "color": colour, "align": "center",
         "width": width, "height": height}
    if bold:
        t["bold"] = True
    return {"text": t}


def star(cx, cy, r, fill, stroke):
    pts = []
    for k in range(10):
        rad = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / 5
        pts += [round(cx + rad * math.cos(a), 1), round(cy + rad * math.sin(a), 1)]
    return {"polygon": pts, "fill": fill, "stroke": stroke, "width": 3}




@functools.lru_cache(maxsize=None)
def unit_of(number):
    return units(contentlib.load_curriculum()["lessons"])[number]
