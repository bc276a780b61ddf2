"""Tool panels and the puzzle's tiles: the drawing page's tool bar, the painting page's tool panel and
eraser, and the fifteen numbered tiles with the gap of the sliding puzzle.

The cells keep the geometry the pages rely on: the drawing bar's cells are 52 x 52 in two columns
at x 0 and 52, a row every 51 pixels (neighbouring rows share one pixel row), tool 0 at the top
left and numbered row by row; the painting panel's buttons lie under its 53 x 53 hit areas at
(2, 20), (55, 20), (2, 73), (55, 73) and the clear button under (2, 130) 104 x 57.
"""

import math

from artkit import (BLUE, BLUE_DARK, CREAM, GREEN, GREEN_DARK, INK, ORANGE, ORANGE_DARK, PAGE, PINK, PINK_DARK,
                    PURPLE, PURPLE_DARK, RED, RED_DARK, SKY, TEAL, TEAL_DARK, WHITE, YELLOW, YELLOW_LIGHT, brush,
                    circle, ellipse, f, group, line, path, pencil, poly, polyline, rect, star_points, svg)

PRESSED = YELLOW


def button_face(x, y, w, h, pressed, up_colour=CREAM, r=9, sw=2.5):
    """A round button; pressed, it is yellow, sunk one pixel, with a shadow along its top."""
    if pressed:
        return [rect(x + 1, y + 1, w, h, r=r, fill=PRESSED, stroke=INK, sw=sw),
                path(f"M{f(x + 4)},{f(y + r)} Q{f(x + 4)},{f(y + 4)} {f(x + r)},{f(y + 4)} H{f(x + w - r + 1)}",
                     stroke=ORANGE_DARK, sw=2.5, extra='stroke-opacity="0.6"')]
    return [rect(x + 1, y + 3, w - 1, h - 1, r=r, fill=INK, extra='fill-opacity="0.25"'),
            rect(x, y, w, h, r=r, fill=up_colour, stroke=INK, sw=sw),
            rect(x + 5, y + 3.5, w - 10, 3.5, r=1.75, fill=WHITE, extra='fill-opacity="0.8"')]


# ---------------------------------------------------------------------------------------------
# Puzzle tiles (50 x 50, laid on a 51-pixel grid)

# Glyphs of the digits in a box 10 wide and 16 high, drawn as strokes with round ends.
DIGITS = {
    "0": "M5,0 Q10,0 10,8 Q10,16 5,16 Q0,16 0,8 Q0,0 5,0 Z",
    "1": "M1.5,3.5 L6,0 V16",
    "2": "M0.5,4 Q1,0 5,0 Q9.5,0 9.5,4.5 Q9.5,7.5 5.5,10.5 L0.5,16 H10",
    "3": "M0.5,2.2 Q2,0 5,0 Q9.5,0 9.5,4 Q9.5,7.6 4.5,7.8 Q10,8 10,12 Q10,16 5,16 Q1.5,16 0,13.6",
    "4": "M7.5,16 V0 L0,11 H10",
    "5": "M9.5,0 H1.5 L1,7 Q3,6 5,6 Q10,6 10,11 Q10,16 5,16 Q1.5,16 0,13.6",
    "6": "M8.8,1.4 Q7.5,0 5.5,0 Q0,0 0,9 Q0,16 5,16 Q10,16 10,11 Q10,6.5 5,6.5 Q1,6.5 0,10",
    "7": "M0,0 H10 L4,16",
    "8": "M5,7.5 Q1,7.5 1,3.8 Q1,0 5,0 Q9,0 9,3.8 Q9,7.5 5,7.5 Q0,7.5 0,11.8 Q0,16 5,16 Q10,16 10,11.8 "
         "Q10,7.5 5,7.5 Z",
    "9": "M1.2,14.6 Q2.5,16 4.5,16 Q10,16 10,7 Q10,0 5,0 Q0,0 0,5 Q0,9.5 5,9.5 Q9,9.5 10,6",
}


def number(text, cx, cy, height, colour=WHITE, outline=INK, sw=None):
    """A number drawn with strokes, centred on (cx, cy): a wide outline under a narrower colour."""
    k = height / 16
    gap = 3.5
    width = len(text) * 10 + (len(text) - 1) * gap
    x0 = cx - width * k / 2
    y0 = cy - height / 2
    core = sw if sw else height * 0.17
    items = []
    for layer, (colour_now, width_now) in enumerate([(outline, core + 4.5), (colour, core)]):
        for i, ch in enumerate(text):
            transform = f"translate({f(x0 + i * (10 + gap) * k)},{f(y0)}) scale({f(k)})"
            items.append(f'<path d="{DIGITS[ch]}" fill="none" stroke="{colour_now}" '
                         f'stroke-width="{f(width_now / k)}" stroke-linecap="round" stroke-linejoin="round" '
                         f'transform="{transform}"/>')
    return items


TILE_COLOURS = [RED, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PURPLE, PINK]
TILE_DARK = {RED: RED_DARK, ORANGE: ORANGE_DARK, YELLOW: "#e6b422", GREEN: GREEN_DARK, TEAL: TEAL_DARK,
             SKY: "#5fb4e8", BLUE: BLUE_DARK, PURPLE: PURPLE_DARK, PINK: PINK_DARK}


def brick(value, pid):
    colour = TILE_COLOURS[(value - 1) % len(TILE_COLOURS)]
    dark = TILE_DARK[colour]
    items = [rect(1.5, 1.5, 47, 47, r=9, fill=dark, stroke=INK, sw=2.5),
             rect(3.5, 3, 43, 40, r=7.5, fill=colour),
             rect(8, 6, 34, 4, r=2, fill=WHITE, extra='fill-opacity="0.55"')]
    # Light numbers on the darker tiles, dark ones on the light tiles: always easy to read.
    light_tile = colour in (YELLOW, SKY)
    items += number(str(value), 25, 23.5, 25, colour=INK if light_tile else WHITE,
                    outline=WHITE if light_tile else INK, sw=4.2)
    return svg(50, 50, items, f"{pid} brick{value}: puzzle tile {value}")


def empty_tile():
    items = [rect(0, 0, 50, 50, fill="#c9731f"),
             rect(1.5, 1.5, 47, 47, r=9, fill="#b8651a", stroke=INK, sw=2),
             path("M4,40 V12 Q4,4 12,4 H40", stroke="#000000", sw=4, extra='stroke-opacity="0.18"')]
    for x, y in [(17, 25), (25, 25), (33, 25)]:
        items.append(circle(x, y, 2, fill=WHITE, extra='fill-opacity="0.35"'))
    return svg(50, 50, items, "219 empty: the puzzle's gap")


# ---------------------------------------------------------------------------------------------
# The drawing page's tool bar (105 x 256), its pressed twin and the piece above it (104 x 20)

DRAW_PANEL = GREEN
DRAW_PANEL_DARK = GREEN_DARK


def draw_tool_icon(tool, cx, cy):
    """The icon of drawing tool `tool` (0 arrow ... 9 burst) centred on (cx, cy), about 30 pixels wide."""
    if tool == 0:  # the selection arrow
        pts = [(0, 0), (0, 24), (6, 19), (10.5, 28), (15.5, 25.5), (11, 17), (19, 17)]
        return [poly([(cx - 8 + x, cy - 14 + y) for x, y in pts], fill=ORANGE, stroke=INK, sw=2.2)]
    if tool == 1:  # a straight line between two dots
        return [line(cx - 12, cy + 12, cx + 12, cy - 12, stroke=INK, sw=7),
                line(cx - 12, cy + 12, cx + 12, cy - 12, stroke=BLUE, sw=3.5),
                circle(cx - 12, cy + 12, 3.5, fill=WHITE, stroke=INK, sw=1.8),
                circle(cx + 12, cy - 12, 3.5, fill=WHITE, stroke=INK, sw=1.8)]
    if tool == 2:
        return [rect(cx - 14, cy - 10, 28, 20, fill=BLUE, stroke=INK, sw=2.5)]
    if tool == 3:
        return [ellipse(cx, cy, 14, 10.5, fill=RED, stroke=INK, sw=2.5)]
    if tool == 4:
        return [rect(cx - 14, cy - 10, 28, 20, r=7, fill=GREEN, stroke=INK, sw=2.5)]
    if tool == 5:  # a closed polygon
        pts = [(-13, 8), (-9, -11), (4, -6), (13, -12), (11, 11)]
        return [poly([(cx + x, cy + y) for x, y in pts], fill=PURPLE, stroke=INK, sw=2.5)] + \
            [circle(cx + x, cy + y, 2.2, fill=WHITE, stroke=INK, sw=1.2) for x, y in pts]
    if tool == 6:  # an open polygon: corners joined, the ends apart
        pts = [(-13, 10), (-8, -10), (2, 4), (8, -11), (13, 9)]
        return [polyline([(cx + x, cy + y) for x, y in pts], INK, 6.5),
                polyline([(cx + x, cy + y) for x, y in pts], ORANGE, 3)] + \
            [circle(cx + x, cy + y, 2.2, fill=WHITE, stroke=INK, sw=1.2) for x, y in pts]
    if tool == 7:  # a regular polygon (a hexagon)
        pts = [(cx + 14 * math.cos(math.radians(a)), cy + 14 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
        return [poly(pts, fill=TEAL, stroke=INK, sw=2.5)]
    if tool == 8:  # freehand: a pencil and its squiggle
        return [path(f"M{f(cx - 14)},{f(cy + 6)} q4,-10 8,-2 t8,-2 t8,-4", stroke=INK, sw=6),
                path(f"M{f(cx - 14)},{f(cy + 6)} q4,-10 8,-2 t8,-2 t8,-4", stroke=PINK, sw=3),
                pencil_small(cx + 2, cy + 3, 28, -50)]
    # 9: a burst
    return [poly(star_points(cx, cy, 15.5, 7.5, n=8, rot=-90), fill=YELLOW, stroke=INK, sw=2.2)]


def pencil_small(tip_x, tip_y, length, angle):
    return pencil(tip_x, tip_y, length, angle, body=ORANGE, width=7, sw=1.6)


def draw_toolbar(pressed):
    w, h = 105, 256
    items = [rect(0, 0, w, h, fill=DRAW_PANEL),
             line(0.75, 0, 0.75, h, stroke=INK, sw=1.5), line(w - 0.75, 0, w - 0.75, h, stroke=INK, sw=1.5),
             path(f"M0,{h - 1} H{w}", stroke=INK, sw=2)]
    for tool in range(10):
        col, row = tool % 2, tool // 2
        x, y = col * 52, row * 51
        items += button_face(x + 4, y + 4, 44, 43, pressed)
        off = 1 if pressed else 0
        items += draw_tool_icon(tool, x + 26 + off, y + 25.5 + off)
    name = "222 dToolsDown: the drawing tools, all pressed" if pressed else \
        "221 dToolbarUp: the drawing tools, all up"
    return svg(w, h, items, name)


def draw_tools_top():
    w, h = 104, 20
    items = [rect(0, 0, w, h, fill=PAGE),
             path(f"M0,{h + 2} V12 Q0,1 11,1 H{w - 11} Q{w},1 {w},12 V{h + 2} Z", fill=DRAW_PANEL, stroke=INK,
                  sw=2),
             rect(10, 5, w - 20, 3, r=1.5, fill=WHITE, extra='fill-opacity="0.5"')]
    for i, colour in enumerate([RED, YELLOW, BLUE]):
        items.append(circle(w / 2 - 14 + i * 14, 13, 3.6, fill=colour, stroke=INK, sw=1.5))
    return svg(w, h, items, "223 dToolsTop: the top of the drawing tool panel")


# ---------------------------------------------------------------------------------------------
# The painting page's tool panel (109 x 188) and eraser (111 x 59)

PAINT_PANEL = PINK
PAINT_BUTTONS = {"brush": (2, 20), "line": (55, 20), "oval": (2, 73), "rect": (55, 73)}


def paint_tool_icon(kind, cx, cy):
    if kind == "brush":
        return [path(f"M{f(cx - 15)},{f(cy + 14)} q6,-8 12,-3", stroke=INK, sw=6.5),
                path(f"M{f(cx - 15)},{f(cy + 14)} q6,-8 12,-3", stroke=RED, sw=3.2),
                brush(cx - 4, cy + 8, 30, -130, paint=RED, handle=BLUE, sw=1.8)]
    if kind == "line":
        return [line(cx - 13, cy + 13, cx + 13, cy - 13, stroke=INK, sw=8),
                line(cx - 13, cy + 13, cx + 13, cy - 13, stroke=GREEN, sw=4)]
    if kind == "oval":
        return [ellipse(cx, cy, 15, 11, fill=ORANGE, stroke=INK, sw=2.5)]
    return [rect(cx - 14, cy - 11, 28, 22, fill=PURPLE, stroke=INK, sw=2.5)]


def paint_tools(chosen):
    w, h = 109, 188
    items = [rect(0, 0, w, h, fill=PAGE),
             rect(1, 1, w - 2, h - 2, r=12, fill=PAINT_PANEL, stroke=INK, sw=2),
             rect(12, 5, w - 24, 3, r=1.5, fill=WHITE, extra='fill-opacity="0.5"')]
    for i, colour in enumerate([RED, YELLOW, GREEN, BLUE, PURPLE]):
        items.append(circle(w / 2 - 28 + i * 14, 13, 3.6, fill=colour, stroke=INK, sw=1.5))
    for kind, (x, y) in PAINT_BUTTONS.items():
        pressed = kind == chosen
        items += button_face(x + 3, y + 3, 47, 47, pressed)
        off = 1 if pressed else 0
        items += paint_tool_icon(kind, x + 26.5 + off, y + 26.5 + off)
    # The clear button: a fresh white page with sparkles, under the hit area (2, 130) 104 x 57.
    cx, cy = 2 + 3, 130 + 2
    items += button_face(cx, cy, 98, 51, False, up_colour=SKY)
    items += [rect(cx + 33, cy + 8, 32, 36, r=3, fill=WHITE, stroke=INK, sw=2.2, extra='transform="rotate(-6 54 158)"')]
    for sx, sy, sr, colour in [(cx + 18, cy + 16, 7, YELLOW), (cx + 80, cy + 18, 6, YELLOW_LIGHT),
                               (cx + 78, cy + 38, 5, YELLOW), (cx + 21, cy + 38, 5, WHITE)]:
        items.append(poly(star_points(sx, sy, sr, sr * 0.42, n=4), fill=colour, stroke=INK, sw=1.4))
    names = {"brush": "227 paintToolsBrushDown", "line": "226 paintToolsLineDown", "oval": "224 paintToolsOvalDown",
             "rect": "225 paintToolsRectDown"}
    return svg(w, h, items, f"{names[chosen]}: the painting tools, the {chosen} chosen")


def eraser(pressed):
    w, h = 111, 59
    items = [rect(0, 0, w, h, fill=PAGE)]
    items += button_face(4, 3, 102, 51, pressed, up_colour=PAINT_PANEL)
    off = 1 if pressed else 0
    body = [path("M-26,6 L-8,-14 H28 L10,6 Z", fill=PINK, stroke=INK, sw=2.4),
            path("M-26,6 H10 V14 H-26 Z", fill=PINK_DARK, stroke=INK, sw=2.4),
            path("M10,6 L28,-14 V-6 L10,14 Z", fill="#c94f77", stroke=INK, sw=2.4),
            path("M-8,-14 H6 L-12,6 H-26 Z", fill=SKY, stroke=INK, sw=2.4),
            path("M-26,6 H-12 V14 H-26 Z", fill="#5fb4e8", stroke=INK, sw=2.4)]
    items.append(group(body, f"translate({f(57 + off)},{f(30 + off)})"))
    # Crumbs of rubbed-out paint.
    for x, y in [(24, 42), (30, 46), (19, 47)]:
        items.append(circle(x + off, y + off, 2, fill=PINK_DARK, stroke=INK, sw=1))
    name = "247 eraserDown: the eraser, chosen" if pressed else "246 eraserUp: the eraser"
    return svg(w, h, items, name)


BRICK_IDS = {1: 204, 10: 205, 11: 206, 12: 207, 13: 208, 14: 209, 15: 210, 2: 211, 3: 212, 4: 213, 5: 214, 6: 215,
             7: 216, 8: 217, 9: 218}


def drawings():
    out = {}
    for value, pid in BRICK_IDS.items():
        out[f"{pid}-brick{value}"] = brick(value, pid)
    out["219-empty"] = empty_tile()
    out["221-dToolbarUp"] = draw_toolbar(False)
    out["222-dToolsDown"] = draw_toolbar(True)
    out["223-dToolsTop"] = draw_tools_top()
    out["224-paintToolsOvalDown"] = paint_tools("oval")
    out["225-paintToolsRectDown"] = paint_tools("rect")
    out["226-paintToolsLineDown"] = paint_tools("line")
    out["227-paintToolsBrushDown"] = paint_tools("brush")
    out["246-eraserUp"] = eraser(False)
    out["247-eraserDown"] = eraser(True)
    return out
