"""The palette and the shape helpers that every drawing of the program's art shares.

Bright flat colours, round corners and one dark plum outline (INK) keep the pictures alike; the
helpers write SVG elements as text. Imported by scripts/draw-frame-art and its drawing modules
(art_buttons, art_tools, art_backgrounds).
"""

import math

# ---------------------------------------------------------------------------------------------
# Palette

INK = "#33294d"  # every outline
WHITE = "#ffffff"
CREAM = "#fffbef"
RED = "#ff5b5b"
RED_DARK = "#d9414a"
ORANGE = "#ff9f43"
ORANGE_DARK = "#e67e22"
YELLOW = "#ffd84d"
YELLOW_LIGHT = "#fff1a8"
GREEN = "#6fd08c"
GREEN_DARK = "#3fae62"
TEAL = "#3cc7c0"
TEAL_DARK = "#24a19b"
SKY = "#8fd3ff"
BLUE = "#4d8cf5"
BLUE_DARK = "#2f6bd1"
PURPLE = "#b28dff"
PURPLE_DARK = "#8a63e0"
PINK = "#ff8fb1"
PINK_DARK = "#e8648d"
GREY = "#c9c6d6"

WALL_TOP = "#c9ecf8"
WALL_BOTTOM = "#a9ddf0"
FRAME = "#ffb347"
FRAME_LIGHT = "#ffd27f"
PAGE = "#fffbef"
DESK_TOP = "#f6c98a"
DESK_BACK = "#efb873"
DESK_EDGE = "#d98f4a"
DESK_BODY = "#e9a35d"
DESK_DARK = "#b86f33"
PANEL = "#4a63c9"  # the right-hand column behind the launchers and the pad
PANEL_DARK = "#3a4fa8"
PANEL_LIGHT = "#6f86e0"
ASSISTANT_GREEN = "#669966"  # the first-run assistant's window colour, around its pictures

# ---------------------------------------------------------------------------------------------
# Shapes


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def attrs(fill=None, stroke=None, sw=None, extra=""):
    a = []
    a.append(f'fill="{fill if fill else "none"}"')
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{f(sw if sw is not None else 2)}" stroke-linejoin="round"')
        if "stroke-linecap" not in extra:
            a.append('stroke-linecap="round"')
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r=0, fill=None, stroke=None, sw=None, extra=""):
    rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} {attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=None, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(fill, stroke, sw, extra)}/>'


def path(d, fill=None, stroke=None, sw=None, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def poly(points, fill=None, stroke=None, sw=None, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=2, extra=""):
    cap = "" if "stroke-linecap" in extra else ' stroke-linecap="round"'
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" stroke-width="{f(sw)}"'
            f'{cap} {extra}/>')


def polyline(points, stroke=INK, sw=2, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{stroke}" stroke-width="{f(sw)}"'
            f' stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def group(items, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>\n" + "\n".join(items) + "\n</g>"


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, fill="#000000", extra='fill-opacity="0.14"')


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}'
            "</linearGradient>")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_path(cx, cy, r, a0, a1):
    """An arc from angle a0 to a1 (degrees, clockwise on screen from the x axis)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} {sweep} {f(x1)},{f(y1)}"


def question_mark(cx, cy, s, colour, sw):
    """A question mark drawn with strokes, s pixels high."""
    k = s / 32
    d = (f"M{f(cx - 8 * k)},{f(cy - 7 * k)} Q{f(cx - 8 * k)},{f(cy - 16 * k)} {f(cx)},{f(cy - 16 * k)} "
         f"Q{f(cx + 8 * k)},{f(cy - 16 * k)} {f(cx + 8 * k)},{f(cy - 8 * k)} "
         f"Q{f(cx + 8 * k)},{f(cy - 3 * k)} {f(cx)},{f(cy + 1 * k)} L{f(cx)},{f(cy + 5 * k)}")
    return [path(d, stroke=colour, sw=sw), circle(cx, cy + 12 * k, sw * 0.62, fill=colour)]


def tick(cx, cy, s, colour, sw):
    k = s / 32
    return [polyline([(cx - 11 * k, cy), (cx - 3 * k, cy + 8 * k), (cx + 12 * k, cy - 9 * k)], colour, sw)]


def padlock(x, y, w, h, body=YELLOW, shackle="#9aa3b5", sw=2.5, keyhole=True):
    """A padlock in the box (x, y, w, h): a round shackle over a rounded body."""
    bw, bh = w, h * 0.58
    by = y + h - bh
    sx0, sx1 = x + w * 0.24, x + w * 0.76
    top = y + sw / 2 + 0.5
    r = (sx1 - sx0) / 2
    items = [
        path(f"M{f(sx0)},{f(by + 2)} V{f(top + r)} A{f(r)},{f(r)} 0 0 1 {f(sx1)},{f(top + r)} V{f(by + 2)}",
             stroke=INK, sw=w * 0.2 + sw),
        path(f"M{f(sx0)},{f(by + 2)} V{f(top + r)} A{f(r)},{f(r)} 0 0 1 {f(sx1)},{f(top + r)} V{f(by + 2)}",
             stroke=shackle, sw=w * 0.2 - sw),
        rect(x + sw / 2, by, bw - sw, bh - sw / 2, r=bh * 0.25, fill=body, stroke=INK, sw=sw),
        rect(x + sw / 2 + bw * 0.08, by + bh * 0.1, bw * 0.3, bh * 0.14, r=bh * 0.07, fill=WHITE,
             extra='fill-opacity="0.55"'),
    ]
    if keyhole:
        kx, ky = x + w / 2, by + bh * 0.45
        items += [circle(kx, ky, bw * 0.09, fill=INK),
                  poly([(kx - bw * 0.05, ky), (kx + bw * 0.05, ky), (kx + bw * 0.07, ky + bh * 0.3),
                        (kx - bw * 0.07, ky + bh * 0.3)], fill=INK)]
    return items


def pencil(tip_x, tip_y, length, angle, body=YELLOW, width=None, sw=2):
    """A pencil whose lead tip is at (tip_x, tip_y), lying at `angle` degrees (0 = tip at the left)."""
    w = width if width else length * 0.2
    cone = w * 1.3
    items = [
        # Body, from the end of the cone to the eraser.
        rect(cone, -w / 2, length - cone - w * 0.9, w, fill=body, stroke=INK, sw=sw),
        line(cone + 1, 0, length - w * 0.9 - 1, 0, stroke="#000000", sw=max(1, w * 0.12),
             extra='stroke-opacity="0.15"'),
        rect(length - w * 0.9, -w / 2, w * 0.4, w, fill=GREY, stroke=INK, sw=sw),
        rect(length - w * 0.5, -w / 2, w * 0.5, w, r=w * 0.2, fill=PINK, stroke=INK, sw=sw),
        poly([(0, 0), (cone, -w / 2), (cone, w / 2)], fill="#f3d6a4", stroke=INK, sw=sw),
        poly([(0, 0), (cone * 0.38, -w * 0.19), (cone * 0.38, w * 0.19)], fill=INK),
    ]
    return group(items, f"translate({f(tip_x)},{f(tip_y)}) rotate({f(angle)})")


def brush(tip_x, tip_y, length, angle, paint=RED, handle=BLUE, sw=2):
    """A paintbrush whose bristle tip is at (tip_x, tip_y), lying at `angle` degrees (0 = tip at the left)."""
    w = length * 0.14
    tuft = length * 0.3
    items = [
        rect(tuft + length * 0.14, -w * 0.45, length - tuft - length * 0.14, w * 0.9, r=w * 0.45, fill=handle,
             stroke=INK, sw=sw),
        rect(tuft, -w * 0.55, length * 0.16, w * 1.1, r=w * 0.15, fill=GREY, stroke=INK, sw=sw),
        path(f"M0,0 Q{f(tuft * 0.35)},{f(-w * 0.75)} {f(tuft + 1)},{f(-w * 0.5)} L{f(tuft + 1)},{f(w * 0.5)} "
             f"Q{f(tuft * 0.35)},{f(w * 0.75)} 0,0 Z", fill=paint, stroke=INK, sw=sw),
    ]
    return group(items, f"translate({f(tip_x)},{f(tip_y)}) rotate({f(angle)})")


def letter_paths(letter, x, y, s):
    """Block letters A, B, C drawn with strokes in a box s high (no fonts in the art)."""
    k = s / 20
    if letter == "A":
        return f"M{f(x)},{f(y + 20 * k)} L{f(x + 7 * k)},{f(y)} L{f(x + 14 * k)},{f(y + 20 * k)} " \
               f"M{f(x + 3 * k)},{f(y + 13 * k)} L{f(x + 11 * k)},{f(y + 13 * k)}"
    if letter == "B":
        return (f"M{f(x)},{f(y)} V{f(y + 20 * k)} H{f(x + 7 * k)} Q{f(x + 13 * k)},{f(y + 20 * k)} "
                f"{f(x + 13 * k)},{f(y + 15 * k)} Q{f(x + 13 * k)},{f(y + 10 * k)} {f(x + 6 * k)},{f(y + 10 * k)} "
                f"H{f(x)} M{f(x + 6 * k)},{f(y + 10 * k)} Q{f(x + 12 * k)},{f(y + 10 * k)} {f(x + 12 * k)},"
                f"{f(y + 5 * k)} Q{f(x + 12 * k)},{f(y)} {f(x + 6 * k)},{f(y)} H{f(x)}")
    return (f"M{f(x + 13 * k)},{f(y + 3 * k)} Q{f(x + 10 * k)},{f(y)} {f(x + 7 * k)},{f(y)} "
            f"Q{f(x)},{f(y)} {f(x)},{f(y + 10 * k)} Q{f(x)},{f(y + 20 * k)} {f(x + 7 * k)},{f(y + 20 * k)} "
            f"Q{f(x + 10 * k)},{f(y + 20 * k)} {f(x + 13 * k)},{f(y + 17 * k)}")


def floppy(cx, cy, s):
    k = s / 40
    return [rect(cx - 20 * k, cy - 20 * k, 40 * k, 40 * k, r=5 * k, fill=BLUE, stroke=INK, sw=2.5),
            rect(cx - 11 * k, cy - 20 * k, 22 * k, 13 * k, r=2 * k, fill=GREY, stroke=INK, sw=2),
            rect(cx + 3 * k, cy - 18 * k, 5 * k, 8 * k, r=1 * k, fill=INK),
            rect(cx - 14 * k, cy + 1 * k, 28 * k, 17 * k, r=3 * k, fill=WHITE, stroke=INK, sw=2),
            line(cx - 9 * k, cy + 7 * k, cx + 9 * k, cy + 7 * k, stroke=SKY, sw=2),
            line(cx - 9 * k, cy + 12 * k, cx + 5 * k, cy + 12 * k, stroke=SKY, sw=2)]


def svg(w, h, body, title, defs=()):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<title>{title}</title>\n"
            "<!-- Generated by scripts/draw-frame-art: change the drawing there and run it again. -->\n")
    d = "<defs>" + "".join(defs) + "</defs>\n" if defs else ""
    return head + d + "\n".join(body) + "\n</svg>\n"
