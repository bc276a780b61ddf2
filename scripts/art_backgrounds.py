"""The picture library's 40 backgrounds (523 x 450, the painting canvas's size) and the dictionary
panel's backdrop (628 x 433).

Each background is a calm scene or pattern that its name describes, in the art's palette, light
enough that a child's paint and pencil lines show on it. Scattered things are placed by a random
generator seeded with the picture's name, so every run writes the same files.
"""

import math
import random

from artkit import (BLUE, CREAM, GREEN, GREEN_DARK, GREY, INK, ORANGE, ORANGE_DARK, PINK, PINK_DARK, PURPLE,
                    PURPLE_DARK, RED, RED_DARK, SKY, TEAL, TEAL_DARK, WHITE, YELLOW, YELLOW_LIGHT, arc_path, circle,
                    ellipse, f, group, line, linear, path, poly, polyline, rect, star_points, svg)

W, H = 523, 450
PASTELS = ["#ffd6d6", "#ffe4c2", "#fff3b0", "#d4f5dd", "#c9f0ee", "#d6ecff", "#e3d9ff", "#ffd9e8"]


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>'


def sky(gid, top, bottom):
    return linear(gid, [(0, top), (1, bottom)])


def cloud(cx, cy, s, fill=WHITE, sw=2.5):
    """A fluffy cloud about 100*s wide, its flat bottom at cy + 18*s."""
    k = s
    d = (f"M{f(cx - 48 * k)},{f(cy + 18 * k)} Q{f(cx - 62 * k)},{f(cy + 18 * k)} {f(cx - 58 * k)},{f(cy + 4 * k)} "
         f"Q{f(cx - 54 * k)},{f(cy - 8 * k)} {f(cx - 38 * k)},{f(cy - 4 * k)} "
         f"Q{f(cx - 34 * k)},{f(cy - 26 * k)} {f(cx - 12 * k)},{f(cy - 24 * k)} "
         f"Q{f(cx + 4 * k)},{f(cy - 40 * k)} {f(cx + 24 * k)},{f(cy - 24 * k)} "
         f"Q{f(cx + 44 * k)},{f(cy - 26 * k)} {f(cx + 44 * k)},{f(cy - 6 * k)} "
         f"Q{f(cx + 62 * k)},{f(cy - 4 * k)} {f(cx + 58 * k)},{f(cy + 10 * k)} "
         f"Q{f(cx + 56 * k)},{f(cy + 18 * k)} {f(cx + 46 * k)},{f(cy + 18 * k)} Z")
    return path(d, fill=fill, stroke=INK, sw=sw)


def sun(cx, cy, r, face=True, rays=12):
    items = []
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        items.append(line(cx + (r + 6) * math.cos(a), cy + (r + 6) * math.sin(a), cx + (r + 16) * math.cos(a),
                          cy + (r + 16) * math.sin(a), stroke=ORANGE, sw=4))
    items.append(circle(cx, cy, r, fill=YELLOW, stroke=INK, sw=2.5))
    if face:
        items += [circle(cx - r * 0.3, cy - r * 0.1, r * 0.09, fill=INK), circle(cx + r * 0.3, cy - r * 0.1,
                                                                                 r * 0.09, fill=INK),
                  path(f"M{f(cx - r * 0.32)},{f(cy + r * 0.22)} Q{f(cx)},{f(cy + r * 0.5)} {f(cx + r * 0.32)},{f(cy + r * 0.22)}",
                       stroke=INK, sw=2.2),
                  circle(cx - r * 0.55, cy + r * 0.2, r * 0.12, fill=PINK, extra='fill-opacity="0.7"'),
                  circle(cx + r * 0.55, cy + r * 0.2, r * 0.12, fill=PINK, extra='fill-opacity="0.7"')]
    return items


def star(cx, cy, r, fill=YELLOW, sw=1.6, rot=-90):
    return poly(star_points(cx, cy, r, r * 0.45, rot=rot), fill=fill, stroke=INK, sw=sw)


def heart(cx, cy, s, fill=PINK, sw=1.6):
    k = s / 20
    d = (f"M{f(cx)},{f(cy + 8 * k)} C{f(cx - 14 * k)},{f(cy - 2 * k)} {f(cx - 10 * k)},{f(cy - 14 * k)} {f(cx)},{f(cy - 6 * k)} "
         f"C{f(cx + 10 * k)},{f(cy - 14 * k)} {f(cx + 14 * k)},{f(cy - 2 * k)} {f(cx)},{f(cy + 8 * k)} Z")
    return path(d, fill=fill, stroke=INK, sw=sw)


def flower(cx, cy, r, petal=PINK, middle=YELLOW, sw=1.6):
    items = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        items.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.75, fill=petal, stroke=INK, sw=sw))
    items.append(circle(cx, cy, r * 0.7, fill=middle, stroke=INK, sw=sw))
    return items


def leaf(cx, cy, s, angle, fill=GREEN, vein=GREEN_DARK, sw=1.8):
    k = s / 40
    body = [path(f"M0,{f(-20 * k)} Q{f(16 * k)},{f(-6 * k)} 0,{f(20 * k)} Q{f(-16 * k)},{f(-6 * k)} 0,{f(-20 * k)} Z",
                 fill=fill, stroke=INK, sw=sw),
            line(0, -14 * k, 0, 26 * k, stroke=INK, sw=sw),
            line(0, -2 * k, 6 * k, -8 * k, stroke=vein, sw=sw * 0.8), line(0, 6 * k, -6 * k, 0, stroke=vein,
                                                                           sw=sw * 0.8)]
    return group(body, f"translate({f(cx)},{f(cy)}) rotate({f(angle)})")


def grass(y, fill=GREEN, hill=12, seed=0):
    return path(f"M0,{f(y)} Q{f(W * 0.25)},{f(y - hill)} {f(W * 0.5)},{f(y)} Q{f(W * 0.75)},{f(y + hill)} {W},{f(y - 4)} "
                f"V{H} H0 Z", fill=fill, stroke=INK, sw=2.5)


def scatter(rng, n, margin=20, min_gap=50, avoid=None):
    """n points spread over the picture, no two closer than min_gap where possible."""
    pts = []
    tries = 0
    while len(pts) < n and tries < n * 60:
        tries += 1
        p = (rng.uniform(margin, W - margin), rng.uniform(margin, H - margin))
        if avoid and avoid(p):
            continue
        if all((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 >= min_gap ** 2 for q in pts):
            pts.append(p)
    return pts


def page(items, stem, title, defs=()):
    pid, name = stem.split("-", 1)
    return svg(W, H, items, f"{pid} {name}: {title}", defs)


# ---------------------------------------------------------------------------------------------
# Animals


def cat(cx, cy, s, fur=ORANGE, patch=None, asleep=False, look_up=False, sw=2.5):
    """A sitting cat seen from the front; (cx, cy) is the middle of its feet line, s its height / 100."""
    k = s
    items = []
    # Tail curling round the side.
    items.append(path(f"M{f(cx + 22 * k)},{f(cy - 8 * k)} Q{f(cx + 58 * k)},{f(cy - 4 * k)} {f(cx + 50 * k)},{f(cy - 40 * k)}",
                      stroke=INK, sw=13 * k + sw))
    items.append(path(f"M{f(cx + 22 * k)},{f(cy - 8 * k)} Q{f(cx + 58 * k)},{f(cy - 4 * k)} {f(cx + 50 * k)},{f(cy - 40 * k)}",
                      stroke=fur, sw=13 * k - sw))
    # Body.
    items.append(path(f"M{f(cx - 28 * k)},{f(cy)} Q{f(cx - 32 * k)},{f(cy - 48 * k)} {f(cx)},{f(cy - 52 * k)} "
                      f"Q{f(cx + 32 * k)},{f(cy - 48 * k)} {f(cx + 28 * k)},{f(cy)} Z", fill=fur, stroke=INK, sw=sw))
    items.append(ellipse(cx, cy - 18 * k, 12 * k, 16 * k, fill=WHITE if fur != WHITE else CREAM))
    for fx in (-11, 11):
        items.append(ellipse(cx + fx * k, cy - 2 * k, 9 * k, 6 * k, fill=fur, stroke=INK, sw=sw * 0.8))
    # Head.
    hy = cy - 66 * k + (-4 * k if look_up else 0)
    items += [poly([(cx - 30 * k, hy - 4 * k), (cx - 26 * k, hy - 34 * k), (cx - 8 * k, hy - 20 * k)], fill=fur,
                   stroke=INK, sw=sw),
              poly([(cx + 30 * k, hy - 4 * k), (cx + 26 * k, hy - 34 * k), (cx + 8 * k, hy - 20 * k)], fill=fur,
                   stroke=INK, sw=sw),
              poly([(cx - 25 * k, hy - 12 * k), (cx - 23 * k, hy - 27 * k), (cx - 13 * k, hy - 19 * k)], fill=PINK),
              poly([(cx + 25 * k, hy - 12 * k), (cx + 23 * k, hy - 27 * k), (cx + 13 * k, hy - 19 * k)], fill=PINK),
              ellipse(cx, hy, 32 * k, 26 * k, fill=fur, stroke=INK, sw=sw)]
    if patch:
        items.append(path(f"M{f(cx - 30 * k)},{f(hy - 6 * k)} Q{f(cx - 22 * k)},{f(hy - 26 * k)} {f(cx - 4 * k)},{f(hy - 25 * k)} "
                          f"Q{f(cx - 10 * k)},{f(hy - 6 * k)} {f(cx - 28 * k)},{f(hy + 6 * k)} Z", fill=patch))
        items.append(ellipse(cx, hy, 32 * k, 26 * k, stroke=INK, sw=sw))
    ey = hy - 3 * k - (3 * k if look_up else 0)
    if asleep:
        for ex in (-12, 12):
            items.append(path(arc_path(cx + ex * k, ey, 6 * k, 20, 160), stroke=INK, sw=2.2 * k + 0.6))
    else:
        for ex in (-12, 12):
            items += [ellipse(cx + ex * k, ey, 5.5 * k, 7 * k, fill=INK),
                      circle(cx + ex * k + 1.8 * k, ey - (3.5 if look_up else 2.5) * k, 2 * k, fill=WHITE)]
    items += [poly([(cx - 4 * k, hy + 6 * k), (cx + 4 * k, hy + 6 * k), (cx, hy + 10 * k)], fill=PINK_DARK, stroke=INK,
                   sw=1.2),
              path(f"M{f(cx - 7 * k)},{f(hy + 13 * k)} Q{f(cx - 3.5 * k)},{f(hy + 17 * k)} {f(cx)},{f(hy + 11 * k)} "
                   f"Q{f(cx + 3.5 * k)},{f(hy + 17 * k)} {f(cx + 7 * k)},{f(hy + 13 * k)}", stroke=INK, sw=1.8 * k + 0.4),
              circle(cx - 20 * k, hy + 8 * k, 4.5 * k, fill=PINK, extra='fill-opacity="0.7"'),
              circle(cx + 20 * k, hy + 8 * k, 4.5 * k, fill=PINK, extra='fill-opacity="0.7"')]
    for sx in (-1, 1):
        for dy in (-2, 4):
            items.append(line(cx + sx * 14 * k, hy + (8 + dy * 0.3) * k, cx + sx * 40 * k, hy + (4 + dy * 1.6) * k,
                              stroke=INK, sw=1.2))
    return items


def lying_cat(cx, cy, s, fur=GREY, patch=None):
    """A cat curled up asleep, seen from the side: (cx, cy) the middle of its base."""
    k = s
    items = [ellipse(cx, cy - 22 * k, 60 * k, 26 * k, fill=fur, stroke=INK, sw=2.5),
             path(f"M{f(cx + 50 * k)},{f(cy - 10 * k)} Q{f(cx + 20 * k)},{f(cy + 6 * k)} {f(cx - 30 * k)},{f(cy - 4 * k)}",
                  stroke=INK, sw=12 * k + 2.5),
             path(f"M{f(cx + 50 * k)},{f(cy - 10 * k)} Q{f(cx + 20 * k)},{f(cy + 6 * k)} {f(cx - 30 * k)},{f(cy - 4 * k)}",
                  stroke=fur, sw=12 * k - 2.5)]
    if patch:
        items.append(ellipse(cx + 14 * k, cy - 30 * k, 20 * k, 10 * k, fill=patch))
    hx, hy = cx - 46 * k, cy - 26 * k
    items += [poly([(hx - 20 * k, hy - 10 * k), (hx - 20 * k, hy - 34 * k), (hx - 4 * k, hy - 18 * k)], fill=fur,
                   stroke=INK, sw=2.5),
              poly([(hx + 18 * k, hy - 10 * k), (hx + 16 * k, hy - 34 * k), (hx + 2 * k, hy - 20 * k)], fill=fur,
                   stroke=INK, sw=2.5),
              ellipse(hx, hy, 26 * k, 21 * k, fill=fur, stroke=INK, sw=2.5)]
    for ex in (-10, 10):
        items.append(path(arc_path(hx + ex * k, hy - 2 * k, 5 * k, 20, 160), stroke=INK, sw=2.2))
    items += [poly([(hx - 3 * k, hy + 5 * k), (hx + 3 * k, hy + 5 * k), (hx, hy + 8 * k)], fill=PINK_DARK,
                   stroke=INK, sw=1),
              circle(hx - 16 * k, hy + 7 * k, 4 * k, fill=PINK, extra='fill-opacity="0.7"'),
              circle(hx + 16 * k, hy + 7 * k, 4 * k, fill=PINK, extra='fill-opacity="0.7"')]
    return items


def zzz(x, y, s):
    items = []
    for i, k in enumerate((1, 0.8, 0.6)):
        zx, zy, z = x + i * 18 * s, y - i * 20 * s, 12 * s * k
        items.append(polyline([(zx, zy), (zx + z, zy), (zx, zy + z), (zx + z, zy + z)], PURPLE_DARK, 3))
    return items


def turtle(cx, cy, s):
    k = s
    items = []
    for lx, ly in [(-44, 10), (40, 10), (-30, 22), (26, 22)]:
        items.append(ellipse(cx + lx * k, cy + ly * k, 13 * k, 10 * k, fill=GREEN, stroke=INK, sw=2.5))
    items += [path(f"M{f(cx + 58 * k)},{f(cy - 8 * k)} Q{f(cx + 80 * k)},{f(cy - 14 * k)} {f(cx + 92 * k)},{f(cy - 30 * k)} "
                   f"Q{f(cx + 106 * k)},{f(cy - 48 * k)} {f(cx + 120 * k)},{f(cy - 30 * k)} Q{f(cx + 126 * k)},{f(cy - 10 * k)} "
                   f"{f(cx + 98 * k)},{f(cy - 4 * k)} Q{f(cx + 80 * k)},{f(cy + 4 * k)} {f(cx + 58 * k)},{f(cy + 8 * k)} Z",
                   fill=GREEN, stroke=INK, sw=2.5),
              circle(cx + 108 * k, cy - 30 * k, 4 * k, fill=INK), circle(cx + 109.5 * k, cy - 31.5 * k, 1.4 * k,
                                                                         fill=WHITE),
              path(f"M{f(cx + 104 * k)},{f(cy - 18 * k)} Q{f(cx + 112 * k)},{f(cy - 14 * k)} {f(cx + 118 * k)},{f(cy - 20 * k)}",
                   stroke=INK, sw=2),
              poly([(cx - 66 * k, cy), (cx - 86 * k, cy + 8 * k), (cx - 64 * k, cy + 12 * k)], fill=GREEN,
                   stroke=INK, sw=2.5)]
    # The shell: a dome with a rim and plates.
    items += [path(f"M{f(cx - 72 * k)},{f(cy + 8 * k)} Q{f(cx - 70 * k)},{f(cy - 70 * k)} {f(cx)},{f(cy - 72 * k)} "
                   f"Q{f(cx + 70 * k)},{f(cy - 70 * k)} {f(cx + 72 * k)},{f(cy + 8 * k)} Z", fill=TEAL, stroke=INK, sw=2.5),
              rect(cx - 76 * k, cy + 2 * k, 152 * k, 12 * k, r=6 * k, fill=YELLOW, stroke=INK, sw=2.5)]
    hexes = [(0, -40, 16), (-34, -22, 13), (34, -22, 13), (-18, -10, 10), (18, -10, 10), (-52, -4, 8), (52, -4, 8),
             (0, -12, 8)]
    for hx, hy, r in hexes:
        pts = [(cx + hx * k + r * k * math.cos(math.radians(a)), cy + hy * k + r * k * math.sin(math.radians(a)))
               for a in range(30, 390, 60)]
        items.append(poly(pts, fill=TEAL_DARK, stroke=INK, sw=2))
    return items


def fish(cx, cy, s, body=ORANGE, facing=1):
    k = s
    items = [poly([(-16 * k, 0), (-30 * k, -11 * k), (-30 * k, 11 * k)], fill=body, stroke=INK, sw=2),
             ellipse(0, 0, 20 * k, 12 * k, fill=body, stroke=INK, sw=2),
             circle(9 * k, -3 * k, 2.6 * k,
                    fill=INK), path(f"M{f(-3 * k)},{f(-10 * k)} Q{f(2 * k)},0 {f(-3 * k)},{f(10 * k)}",
                                                           stroke=INK, sw=1.5)]
    return group(items, f"translate({f(cx)},{f(cy)}) scale({facing},1)")


def boat(cx, cy, s):
    k = s
    return [path(f"M{f(cx - 50 * k)},{f(cy)} H{f(cx + 50 * k)} L{f(cx + 36 * k)},{f(cy + 22 * k)} H{f(cx - 36 * k)} Z",
                 fill=RED, stroke=INK, sw=2.5),
            line(cx, cy, cx, cy - 70 * k, stroke=INK, sw=3),
            poly([(cx + 3 * k, cy - 66 * k), (cx + 3 * k, cy - 8 * k), (cx + 44 * k, cy - 8 * k)], fill=WHITE,
                 stroke=INK, sw=2.5),
            poly([(cx - 3 * k, cy - 56 * k), (cx - 3 * k, cy - 8 * k), (cx - 30 * k, cy - 8 * k)], fill=YELLOW,
                 stroke=INK, sw=2.5),
            poly([(cx, cy - 70 * k), (cx + 14 * k, cy - 64 * k), (cx, cy - 58 * k)], fill=BLUE, stroke=INK, sw=1.5)]


def tree(cx, base, s, crown=GREEN):
    k = s
    return [rect(cx - 8 * k, base - 60 * k, 16 * k, 60 * k, r=4 * k, fill=ORANGE_DARK, stroke=INK, sw=2.5),
            circle(cx - 22 * k, base - 70 * k, 26 * k, fill=crown, stroke=INK, sw=2.5),
            circle(cx + 22 * k, base - 72 * k, 26 * k, fill=crown, stroke=INK, sw=2.5),
            circle(cx, base - 96 * k, 32 * k, fill=crown, stroke=INK, sw=2.5),
            circle(cx - 12 * k, base - 100 * k, 5 * k, fill=RED, stroke=INK, sw=1.5),
            circle(cx + 18 * k, base - 82 * k, 5 * k, fill=RED, stroke=INK, sw=1.5),
            circle(cx - 26 * k, base - 66 * k, 5 * k, fill=RED, stroke=INK, sw=1.5)]


def butterfly(cx, cy, s, wing=PURPLE):
    k = s
    return [ellipse(cx - 9 * k, cy - 6 * k, 10 * k, 8 * k, fill=wing, stroke=INK, sw=1.8),
            ellipse(cx + 9 * k, cy - 6 * k, 10 * k, 8 * k, fill=wing, stroke=INK, sw=1.8),
            ellipse(cx - 7 * k, cy + 6 * k, 7 * k, 6 * k, fill=PINK, stroke=INK, sw=1.8),
            ellipse(cx + 7 * k, cy + 6 * k, 7 * k, 6 * k, fill=PINK, stroke=INK, sw=1.8),
            ellipse(cx, cy, 2.5 * k, 11 * k, fill=INK),
            path(f"M{f(cx)},{f(cy - 10 * k)} q-3,-7 -7,-8 M{f(cx)},{f(cy - 10 * k)} q3,-7 7,-8", stroke=INK, sw=1.5)]


# ---------------------------------------------------------------------------------------------
# The backgrounds


def bg_abstract(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#fff7ee")]
    for i in range(14):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(40, 110)
        items.append(circle(x, y, r, fill=PASTELS[i % len(PASTELS)], extra='fill-opacity="0.75"'))
    for i in range(7):
        x, y = rng.uniform(40, W - 40), rng.uniform(40, H - 40)
        kind = i % 3
        colour = [PINK, SKY, YELLOW, GREEN, PURPLE, ORANGE, TEAL][i]
        if kind == 0:
            items.append(rect(x - 22, y - 22, 44, 44, r=8, fill=colour, stroke=INK, sw=2.5,
                              extra=f'transform="rotate({rng.randint(0, 80)} {f(x)} {f(y)})"'))
        elif kind == 1:
            items.append(poly([(x, y - 28), (x + 26, y + 18), (x - 26, y + 18)], fill=colour, stroke=INK, sw=2.5))
        else:
            items.append(path(f"M{f(x - 40)},{f(y)} q10,-18 20,0 t20,0 t20,0 t20,0", stroke=INK, sw=7))
            items.append(path(f"M{f(x - 40)},{f(y)} q10,-18 20,0 t20,0 t20,0 t20,0", stroke=colour, sw=3.5))
    return page(items, stem, "shapes and colours")


def bg_clouds(stem):
    defs = [sky("s", "#9bd8ff", "#e6f6ff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for cx, cy, s in [(110, 90, 1.1), (360, 70, 0.9), (250, 210, 1.3), (80, 330, 0.9), (430, 300, 1.1), (300, 400,
                                                                                                         0.7)]:
        items.append(cloud(cx, cy, s))
    return page(items, stem, "clouds in a blue sky", defs)


def coin(cx, cy, r):
    return [circle(cx, cy, r, fill=YELLOW, stroke=INK, sw=2.2), circle(cx, cy, r * 0.74, fill="#ffe680",
                                                                       stroke=ORANGE_DARK, sw=1.5),
            star(cx, cy, r * 0.45, fill=ORANGE, sw=1.2), path(arc_path(cx, cy, r * 0.86, 200, 250), stroke=WHITE, sw=2)]


def bg_coins(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#fff8dc")]
    for x, y in scatter(rng, 26, 10, 70):
        items += coin(x, y, rng.uniform(16, 24))
    return page(items, stem, "shiny coins")


def bg_curls(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#f3f0ff")]
    for i, (x, y) in enumerate(scatter(rng, 16, 30, 100)):
        colour = [PINK, SKY, YELLOW, GREEN, PURPLE, ORANGE, TEAL][i % 7]
        pts = []
        turns = 2.2
        for t in range(60):
            a = t / 59 * turns * 2 * math.pi
            r = 4 + t * 0.55
            pts.append((x + r * math.cos(a), y + r * math.sin(a)))
        items.append(polyline(pts, INK, 8))
        items.append(polyline(pts, colour, 4.5))
    return page(items, stem, "curls")


def drop(cx, cy, s, fill=SKY):
    k = s
    return [path(f"M{f(cx)},{f(cy - 20 * k)} Q{f(cx + 14 * k)},{f(cy - 2 * k)} {f(cx + 12 * k)},{f(cy + 6 * k)} "
                 f"A{f(12 * k)},{f(12 * k)} 0 0 1 {f(cx - 12 * k)},{f(cy + 6 * k)} Q{f(cx - 14 * k)},{f(cy - 2 * k)} "
                 f"{f(cx)},{f(cy - 20 * k)} Z", fill=fill, stroke=INK, sw=2),
            path(arc_path(cx, cy + 6 * k, 7 * k, 150, 200), stroke=WHITE, sw=2.2)]


def bg_drops(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#eaf7ff")]
    for i, (x, y) in enumerate(scatter(rng, 30, 20, 62)):
        items += drop(x, y, rng.uniform(0.8, 1.3), fill=[SKY, "#6cc0f5", TEAL][i % 3])
    return page(items, stem, "rain drops")


def earth(cx, cy, r):
    items = [circle(cx, cy, r, fill="#5aa9f0", stroke=INK, sw=3)]
    lands = [f"M{f(cx - r * 0.6)},{f(cy - r * 0.5)} q{f(r * 0.3)},{f(-r * 0.2)} {f(r * 0.5)},{f(0)} "
             f"q{f(r * 0.1)},{f(r * 0.3)} {f(-r * 0.1)},{f(r * 0.5)} q{f(-r * 0.2)},{f(r * 0.1)} {f(-r * 0.15)},{f(r * 0.45)} "
             f"q{f(-r * 0.3)},{f(-r * 0.1)} {f(-r * 0.35)},{f(-r * 0.5)} q{f(-r * 0.05)},{f(-r * 0.3)} {f(r * 0.1)},{f(-r * 0.45)} Z",
             f"M{f(cx + r * 0.2)},{f(cy - r * 0.75)} q{f(r * 0.4)},{f(r * 0.05)} {f(r * 0.55)},{f(r * 0.35)} "
             f"q{f(-r * 0.1)},{f(r * 0.3)} {f(-r * 0.3)},{f(r * 0.35)} q{f(0)},{f(r * 0.4)} {f(-r * 0.15)},{f(r * 0.55)} "
             f"q{f(-r * 0.25)},{f(-r * 0.2)} {f(-r * 0.15)},{f(-r * 0.6)} q{f(-r * 0.15)},{f(-r * 0.3)} {f(r * 0.05)},{f(-r * 0.65)} Z"]
    for d in lands:
        items.append(path(d, fill=GREEN, stroke=INK, sw=2.2))
    items += [path(arc_path(cx, cy, r * 0.82, 200, 250), stroke=WHITE, sw=6, extra='stroke-opacity="0.5"'),
              circle(cx, cy, r, stroke=INK, sw=3)]
    return items


def bg_earth(stem):
    rng = random.Random(stem)
    defs = [radial("g", [(0, "#e4f1ff"), (1, "#b9cdf5")], r=0.7)]
    items = [rect(0, 0, W, H, fill="url(#g)")]
    for x, y in scatter(rng, 24, 12, 60, avoid=lambda p: (p[0] - 262) ** 2 + (p[1] - 225) ** 2 < 170 ** 2):
        items.append(star(x, y, rng.uniform(5, 10), fill=rng.choice([YELLOW, WHITE, YELLOW_LIGHT]), sw=1.3))
    items += earth(262, 225, 140)
    items += [ellipse(262, 225, 190, 40, stroke=WHITE, sw=3, extra='stroke-opacity="0.7" stroke-dasharray="10 12"')]
    return page(items, stem, "our planet Earth", defs)


def bolt(x, y, s, fill=YELLOW):
    k = s
    pts = [(0, 0), (22, 0), (12, 24), (26, 24), (-4, 66), (4, 34), (-10, 34)]
    return poly([(x + px * k, y + py * k) for px, py in pts], fill=fill, stroke=INK, sw=2.5)


def bg_lightning(stem):
    defs = [sky("s", "#b8b5e8", "#eeeaff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for cx, cy, s in [(130, 100, 1.2), (380, 120, 1.4), (260, 60, 0.8)]:
        items.append(cloud(cx, cy, s, fill="#e3e1f5"))
    items += [bolt(130, 130, 1.5), bolt(370, 160, 1.3)]
    for x, y in [(60, 220), (240, 200), (470, 240), (300, 290), (80, 400), (250, 400), (470, 420)]:
        items.append(line(x, y, x - 6, y + 16, stroke=BLUE, sw=3))
    return page(items, stem, "a friendly storm", defs)


def bg_modernframe(stem):
    items = [rect(0, 0, W, H, fill=WHITE)]
    bands = [(0, 0, W, 34, PURPLE), (0, H - 34, W, 34, TEAL), (0, 0, 34, H, ORANGE), (W - 34, 0, 34, H, PINK)]
    for x, y, w, h, colour in bands:
        items.append(rect(x, y, w, h, fill=colour))
    for x, y, colour in [(0, 0, YELLOW), (W - 60, 0, BLUE), (0, H - 60, GREEN), (W - 60, H - 60, RED)]:
        items.append(rect(x, y, 60, 60, fill=colour))
    items += [rect(34, 34, W - 68, H - 68, stroke=INK, sw=3), rect(2, 2, W - 4, H - 4, stroke=INK, sw=3)]
    for i in range(8):
        items.append(circle(90 + i * 49, 17, 5, fill=WHITE, stroke=INK, sw=1.5))
        items.append(circle(90 + i * 49, H - 17, 5, fill=WHITE, stroke=INK, sw=1.5))
    return page(items, stem, "a bright modern frame")


def bg_outside(stem):
    defs = [sky("s", "#8fd3ff", "#e3f6ff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += sun(440, 80, 36)
    items += [cloud(140, 80, 0.9), cloud(300, 130, 0.6)]
    items.append(path(f"M0,320 Q150,270 300,310 Q420,340 {W},300 V{H} H0 Z", fill=GREEN, stroke=INK, sw=2.5))
    items += tree(90, 330, 1.0)
    items += [path(f"M0,390 Q200,360 {W},395 V{H} H0 Z", fill=GREEN_DARK, stroke=INK, sw=2.5)]
    for i, x in enumerate([200, 260, 330, 400, 470, 150]):
        y = 370 + (i % 2) * 20
        items.append(line(x, y, x, y + 30, stroke=GREEN_DARK, sw=3))
        items += flower(x, y, 8, petal=[PINK, YELLOW, PURPLE, RED, WHITE, ORANGE][i])
    items += butterfly(320, 230, 1.2)
    return page(items, stem, "a sunny day outside", defs)


def bg_paper(stem):
    items = [rect(0, 0, W, H, fill="#fffef6")]
    for i in range(2, 19):
        items.append(line(0, i * 24, W, i * 24, stroke="#a8d8f5", sw=1.5))
    items.append(line(62, 0, 62, H, stroke="#ff9fb8", sw=2))
    for y in (80, 225, 370):
        items.append(circle(28, y, 10, fill="#e8e4f2", stroke=GREY, sw=1.5))
    return page(items, stem, "notebook paper")


def bg_pinkstars(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#ffe3ee")]
    for i, (x, y) in enumerate(scatter(rng, 34, 14, 58)):
        items.append(star(x, y, rng.uniform(9, 18), fill=[PINK, "#ffb8cf", WHITE, PINK_DARK][i % 4],
                          rot=rng.uniform(-110, -70)))
    return page(items, stem, "pink stars")


def bg_planet(stem):
    rng = random.Random(stem)
    defs = [sky("s", "#c7c2ff", "#f1eeff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for x, y in scatter(rng, 26, 12, 55, avoid=lambda p: abs(p[1] - 230) < 120 and abs(p[0] - 262) < 210):
        items.append(star(x, y, rng.uniform(5, 10), fill=rng.choice([YELLOW, WHITE]), sw=1.3))
    cx, cy = 262, 230
    items += [path(f"M{cx - 200},{cy + 10} A200,50 0 0 1 {cx + 200},{cy + 10}", stroke=INK, sw=18,
                   extra='transform="rotate(-12 262 230)"'),
              path(f"M{cx - 200},{cy + 10} A200,50 0 0 1 {cx + 200},{cy + 10}", stroke=YELLOW, sw=13,
                   extra='transform="rotate(-12 262 230)"'),
              circle(cx, cy, 110, fill=ORANGE, stroke=INK, sw=3)]
    for dy, w, colour in [(-60, 180, "#ffb870"), (-15, 218, "#ffc98f"), (35, 210, "#ffb870"), (75, 150, "#ffc98f")]:
        items.append(ellipse(cx, cy + dy, w / 2, 12, fill=colour))
    items += [circle(cx, cy, 110, stroke=INK, sw=3),
              path(f"M{cx - 200},{cy + 10} A200,50 0 0 0 {cx + 200},{cy + 10}", stroke=INK, sw=18,
                   extra='transform="rotate(-12 262 230)"'),
              path(f"M{cx - 200},{cy + 10} A200,50 0 0 0 {cx + 200},{cy + 10}", stroke=YELLOW, sw=13,
                   extra='transform="rotate(-12 262 230)"'),
              path(arc_path(cx, cy, 90, 200, 250), stroke=WHITE, sw=8, extra='stroke-opacity="0.5"'),
              circle(430, 90, 22, fill=SKY, stroke=INK, sw=2.5), circle(424, 84, 5, fill=WHITE,
                                                                        extra='fill-opacity="0.6"')]
    return page(items, stem, "a ringed planet", defs)


def rainbow_arcs(cx, cy, r_out, width):
    items = []
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, colour in enumerate(colours):
        items.append(path(arc_path(cx, cy, r_out - width * (i + 0.5), 180, 360), stroke=colour, sw=width + 0.5,
                          extra='stroke-linecap="butt"'))
    items += [path(arc_path(cx, cy, r_out, 180, 360), stroke=INK, sw=2.5),
              path(arc_path(cx, cy, r_out - width * 6, 180, 360), stroke=INK, sw=2.5)]
    return items


def bg_rainbow(stem):
    defs = [sky("s", "#a6dcff", "#effaff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += rainbow_arcs(262, 380, 230, 20)
    items += [cloud(60, 370, 1.2), cloud(462, 370, 1.2)]
    items.append(path(f"M0,410 Q260,385 {W},410 V{H} H0 Z", fill=GREEN, stroke=INK, sw=2.5))
    return page(items, stem, "a rainbow", defs)


def petal(cx, cy, s, angle, fill):
    k = s
    body = [path(f"M0,{f(-14 * k)} Q{f(12 * k)},{f(-8 * k)} {f(6 * k)},{f(10 * k)} Q0,{f(14 * k)} {f(-6 * k)},{f(10 * k)} "
                 f"Q{f(-12 * k)},{f(-8 * k)} 0,{f(-14 * k)} Z", fill=fill, stroke=INK, sw=1.6),
            path(f"M0,{f(-8 * k)} Q{f(2 * k)},0 0,{f(6 * k)}", stroke=WHITE, sw=1.5, extra='stroke-opacity="0.7"')]
    return group(body, f"translate({f(cx)},{f(cy)}) rotate({f(angle)})")


def bg_rosepetals(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#fff0f4")]
    for i, (x, y) in enumerate(scatter(rng, 40, 10, 52)):
        items.append(petal(x, y, rng.uniform(0.9, 1.4), rng.uniform(0, 360), [PINK, "#ffb3c8", RED, "#ffc2d4"][i % 4]))
    return page(items, stem, "rose petals")


def bg_spacereflect(stem):
    rng = random.Random(stem)
    defs = [sky("s", "#9d95e6", "#d9d4ff"), sky("w", "#b8b2f0", "#8f86dc")]
    items = [rect(0, 0, W, 270, fill="url(#s)"), rect(0, 270, W, H - 270, fill="url(#w)")]
    stars = scatter(rng, 20, 14, 55, avoid=lambda p: p[1] > 250)
    for x, y in stars:
        r = rng.uniform(5, 10)
        items.append(star(x, y, r, fill=YELLOW_LIGHT, sw=1.3))
        items.append(star(x, 540 - y, r * 0.9, fill=YELLOW_LIGHT, sw=1.1, rot=90))
    items += [circle(370, 130, 50, fill=YELLOW_LIGHT, stroke=INK, sw=2.5), circle(352, 118, 9, fill="#f1e08a"),
              circle(386, 146, 6, fill="#f1e08a"),
              ellipse(370, 410, 50, 30, fill=YELLOW_LIGHT, stroke=INK, sw=2, extra='fill-opacity="0.8"'),
              line(0, 270, W, 270, stroke=INK, sw=2.5)]
    for i in range(6):
        y = 300 + i * 24
        items.append(line(40 + i * 50, y, 120 + i * 50, y, stroke=WHITE, sw=2.5, extra='stroke-opacity="0.6"'))
    return page(items, stem, "the moon and stars over still water", defs)


def bg_stars(stem):
    rng = random.Random(stem)
    defs = [sky("s", "#9fb6ff", "#dce6ff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for x, y in scatter(rng, 36, 12, 55):
        items.append(star(x, y, rng.uniform(6, 16), fill=rng.choice([YELLOW, YELLOW, WHITE, YELLOW_LIGHT]),
                          rot=rng.uniform(-110, -70)))
    return page(items, stem, "stars", defs)


def waves_line(y, amp, colour, sw=3, phase=0.0):
    pts = [(x, y + amp * math.sin(x / 24 + phase)) for x in range(0, W + 8, 6)]
    return polyline(pts, colour, sw)


def bg_waterscene(stem):
    defs = [sky("s", "#9bd8ff", "#e8f7ff"), sky("w", "#6cc7f0", "#3e9fd6")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += sun(80, 70, 30)
    items += [cloud(330, 70, 0.8)]
    items.append(path(f"M0,200 " + " ".join(f"Q{x + 15},{190 if (x // 30) % 2 else 210} {x + 30},200"
                                            for x in range(0, W,
                                                           30)) + f" V{H} H0 Z", fill="url(#w)", stroke=INK, sw=2.5))
    items += boat(360, 190, 1.0)
    items += [fish(120, 300, 1.2, ORANGE, 1), fish(300, 350, 1.0, YELLOW, -1), fish(440, 290, 0.9, PINK, -1),
              fish(200, 410, 0.8, GREEN, 1)]
    for x, y in [(150, 270), (158, 256), (330, 320)]:
        items.append(circle(x, y, 4, fill=WHITE, stroke=INK, sw=1.2, extra='fill-opacity="0.7"'))
    items.append(path(f"M0,{H} V420 Q40,400 60,430 Q90,395 120,{H} Z", fill=GREEN_DARK, stroke=INK, sw=2))
    return page(items, stem, "boats and fish on the water", defs)


def planks(stem, x0, y0, w, h, light="#f2c98f", dark="#d9a566", rng=None):
    items = []
    n = 6
    ph = h / n
    for i in range(n):
        y = y0 + i * ph
        items.append(rect(x0, y, w, ph, fill=light if i % 2 else "#edc084"))
        for j in range(3):
            gy = y + ph * (0.3 + 0.2 * j)
            gx = x0 + (rng.uniform(0, w * 0.6) if rng else 20)
            items.append(path(f"M{f(gx)},{f(gy)} q40,-6 80,0 t80,0", stroke=dark, sw=2, extra='stroke-opacity="0.6"'))
        if rng:
            kx = x0 + rng.uniform(40, w - 40)
            items.append(ellipse(kx, y + ph / 2, 9, 5, fill=dark, stroke="#b8844a", sw=1.5))
        items.append(line(x0, y, x0 + w, y, stroke="#b8844a", sw=2.5))
    return items


def bg_wood(stem):
    rng = random.Random(stem)
    items = planks(stem, 0, 0, W, H, rng=rng)
    return page(items, stem, "wooden boards")


def bg_woodframe(stem):
    rng = random.Random(stem)
    items = planks(stem, 0, 0, W, H, rng=rng)
    items += [rect(36, 36, W - 72, H - 72, r=4, fill=WHITE, stroke=INK, sw=3),
              rect(2, 2, W - 4, H - 4, r=6, stroke=INK, sw=3), rect(28, 28, W - 56, H - 56, r=6, stroke="#b8844a",
                                                                    sw=4)]
    for x, y in [(18, 18), (W - 18, 18), (18, H - 18), (W - 18, H - 18)]:
        items.append(circle(x, y, 5, fill=GREY, stroke=INK, sw=1.5))
    return page(items, stem, "a wooden frame")


def bg_twocats(stem):
    defs = [sky("s", "#ffe9c7", "#fff7ea")]
    items = [rect(0, 0, W, H, fill="url(#s)"),
             rect(0, 330, W, H - 330, fill="#ffd1dc"), line(0, 330, W, 330, stroke=INK, sw=2.5)]
    for i in range(8):
        items.append(line(i * 70 + 20, 330, i * 70 - 10, H, stroke=WHITE, sw=3, extra='stroke-opacity="0.6"'))
    items += cat(160, 400, 2.2, fur=ORANGE, patch=WHITE)
    items += cat(370, 405, 2.0, fur=GREY, patch="#8f8aa3")
    items += [heart(265, 90, 40, fill=PINK), heart(305, 50, 24, fill=RED)]
    return page(items, stem, "two cats", defs)


def bg_banner(stem):
    items = [rect(0, 0, W, H, fill="#fffaf0")]
    colours = [RED, YELLOW, GREEN, SKY, PURPLE, ORANGE, PINK]
    for row, (y0, sag) in enumerate([(20, 40), (90, 30)]):
        items.append(path(f"M-10,{y0} Q{W / 2},{y0 + sag * 2} {W + 10},{y0}", stroke=INK, sw=2))
        for i in range(12):
            t = (i + 0.5) / 12
            x = -10 + t * (W + 20)
            y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * (y0 + sag * 2) + t ** 2 * y0
            items.append(poly([(x - 16, y), (x + 16, y), (x, y + 30)], fill=colours[(i + row * 3) % 7], stroke=INK,
                              sw=2))
    for x, y, colour in [(60, 380, RED), (470, 370, BLUE), (250, 420, YELLOW), (30, 250, GREEN), (500, 240, PINK)]:
        items.append(circle(x, y, 6, fill=colour, stroke=INK, sw=1.5))
    for x, y, colour in [(120, 300, PURPLE), (420, 300, ORANGE)]:
        items.append(path(f"M{x},{y} q10,-10 0,-20 t0,-20", stroke=colour, sw=4))
    return page(items, stem, "party bunting")


def bg_burned(stem):
    rng = random.Random(stem)
    pts = []
    for side in range(4):
        for i in range(14):
            t = i / 14
            j = rng.uniform(-10, 10)
            if side == 0:
                pts.append((20 + t * (W - 40), 22 + j))
            elif side == 1:
                pts.append((W - 22 + j, 20 + t * (H - 40)))
            elif side == 2:
                pts.append((W - 20 - t * (W - 40), H - 22 + j))
            else:
                pts.append((22 + j, H - 20 - t * (H - 40)))
    defs = [radial("p", [(0, "#fff8e6"), (0.75, "#fbe6bb"), (1, "#e9c48a")], r=0.7)]
    items = [rect(0, 0, W, H, fill="#c98f55"), poly(pts, fill="url(#p)", stroke="#8a5a2b", sw=4),
             poly(pts, stroke=INK, sw=1.5)]
    return page(items, stem, "old parchment with toasted edges", defs)


def bg_cracked(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#fff3df")]
    cell = 88
    pts = {}
    for gy in range(-1, H // cell + 2):
        for gx in range(-1, W // cell + 2):
            pts[(gx, gy)] = (gx * cell + rng.uniform(-26, 26) + (cell / 2 if gy % 2 else 0),
                             gy * cell + rng.uniform(-22, 22))
    for (gx, gy), p in pts.items():
        for n in [(gx + 1, gy), (gx, gy + 1), (gx + (1 if gy % 2 else -1), gy + 1)]:
            if n in pts:
                q = pts[n]
                mx, my = (p[0] + q[0]) / 2 + rng.uniform(-8, 8), (p[1] + q[1]) / 2 + rng.uniform(-8, 8)
                items.append(polyline([p, (mx, my), q], "#d9b98a", 3))
    for i, (x, y) in enumerate(scatter(rng, 8, 40, 120)):
        items.append(circle(x, y, 3, fill=ORANGE, extra='fill-opacity="0.5"'))
    return page(items, stem, "crackle like dry clay")


def bg_crumpled(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#f7f8fc")]
    step = 75
    grid = {}
    for j in range(H // step + 2):
        for i in range(W // step + 2):
            jitter = 0 if i in (0,) or j in (0,) else 22
            grid[(i, j)] = (i * step + rng.uniform(-jitter, jitter), j * step + rng.uniform(-jitter, jitter))
    shades = ["#ffffff", "#f4f5fa", "#eceef6", "#e4e7f1", "#f9f9fc"]
    for j in range(H // step + 1):
        for i in range(W // step + 1):
            a, b, c, d = grid[(i, j)], grid[(i + 1, j)], grid[(i + 1, j + 1)], grid[(i, j + 1)]
            for tri in ((a, b, c), (a, c, d)) if (i + j) % 2 else ((a, b, d), (b, c, d)):
                items.append(poly(list(tri), fill=rng.choice(shades), stroke="#dde0ea", sw=1.2))
    return page(items, stem, "crumpled paper")


def bg_electric(stem):
    rng = random.Random(stem)
    defs = [sky("s", "#e9f8ff", "#fff9e0")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for i in range(7):
        y = 30 + i * 65
        pts = []
        x = -10
        up = True
        while x < W + 20:
            pts.append((x, y + (-14 if up else 14)))
            x += rng.uniform(24, 40)
            up = not up
        colour = [YELLOW, TEAL, PINK, ORANGE, PURPLE, GREEN, BLUE][i]
        items.append(polyline(pts, INK, 9))
        items.append(polyline(pts, colour, 5))
    for x, y in scatter(rng, 10, 20, 80):
        items.append(poly(star_points(x, y, 8, 3, n=4), fill=WHITE, stroke=INK, sw=1.2))
    return page(items, stem, "zigzags full of sparks", defs)


def bg_grandcanyon(stem):
    defs = [sky("s", "#8fd3ff", "#fff1d6")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += sun(420, 70, 28, face=False)
    layers = [(150, "#f7b267"), (200, "#f4845f"), (250, "#f79d65"), (300, "#e8774a")]
    for i, (y, colour) in enumerate(layers):
        d = f"M0,{y} L60,{y - 30} L120,{y - 30} L150,{y} L300,{y + 5} L330,{y - 35} L420,{y - 35} L450,{y} L{W},{y} V{H} H0 Z"
        items.append(path(d, fill=colour, stroke=INK, sw=2.5))
    items.append(path(f"M180,{H} Q240,380 220,340 Q260,320 300,330 Q280,380 330,{H} Z", fill=SKY, stroke=INK, sw=2.5))
    for x, y in [(60, 380), (460, 370)]:
        items += [rect(x - 5, y - 30, 10, 34, r=5, fill=GREEN, stroke=INK, sw=2),
                  path(f"M{x - 5},{y - 14} h-8 v-10", stroke=INK, sw=7), path(f"M{x - 5},{y - 14} h-8 v-10",
                                                                              stroke=GREEN, sw=3.5)]
    return page(items, stem, "a great canyon", defs)


def bg_kittybed(stem):
    items = [rect(0, 0, W, H, fill="#efe6ff")]
    for i in range(9):
        for j in range(8):
            items.append(circle(30 + i * 60 + (30 if j % 2 else 0), 30 + j * 60, 4, fill=WHITE,
                                extra='fill-opacity="0.8"'))
    # A basket with a cushion, a kitten asleep in it.
    items += [ellipse(262, 330, 190, 34, fill="#ff9fbe", stroke=INK, sw=2.5)]
    items += lying_cat(272, 340, 1.6, fur=ORANGE, patch=WHITE)
    items += [path("M70,330 Q70,420 262,420 Q454,420 454,330 Q454,360 262,360 Q70,360 70,330 Z", fill="#e0a96d",
                   stroke=INK,
                   sw=2.5)]
    for i in range(8):
        x = 100 + i * 46
        items.append(line(x, 360, x + 6, 414, stroke="#b8844a", sw=2))
    items += zzz(330, 150, 1.4)
    items += [star(90, 90, 14), star(430, 70, 10, fill=YELLOW_LIGHT)]
    return page(items, stem, "a kitten asleep in its bed")


def bg_kittyup(stem):
    defs = [sky("s", "#bfe7ff", "#f3fbff")]
    items = [rect(0, 0, W, H, fill="url(#s)"), cloud(110, 90, 0.8), cloud(420, 150, 0.7)]
    items.append(path(f"M0,380 Q260,350 {W},380 V{H} H0 Z", fill=GREEN, stroke=INK, sw=2.5))
    items += cat(240, 420, 2.2, fur=GREY, patch="#8f8aa3", look_up=True)
    items += butterfly(380, 80, 1.8, wing=YELLOW)
    for x in (60, 470):
        items += flower(x, 400, 9, petal=PINK)
    return page(items, stem, "a kitten looking up at a butterfly", defs)


def bg_kittywhite(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#d9f2ff")]
    for x, y in scatter(rng, 14, 20, 80, avoid=lambda p: abs(p[0] - 262) < 140 and p[1] > 100):
        items.append(heart(x, y, rng.uniform(16, 26), fill=rng.choice([PINK, "#ffb3c8"])))
    items += [ellipse(262, 420, 170, 22, fill="#a9ddf0")]
    items += cat(262, 420, 2.5, fur=WHITE)
    items += [circle(262, 312, 8, fill=RED, stroke=INK, sw=2), path("M226,300 Q262,318 298,300", stroke=RED, sw=5)]
    return page(items, stem, "a white kitten")


def bg_leaves(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#fff6e6")]
    for i, (x, y) in enumerate(scatter(rng, 30, 10, 62)):
        colour = [ORANGE, RED, YELLOW, GREEN, ORANGE_DARK][i % 5]
        items.append(leaf(x, y, rng.uniform(34, 50), rng.uniform(0, 360), fill=colour, vein=INK))
    return page(items, stem, "autumn leaves")


def bg_lightning2(stem):
    defs = [sky("s", "#a9c4f0", "#e5efff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += rainbow_arcs(400, 420, 150, 12)
    items += [cloud(150, 110, 1.6, fill="#e8ecf7"), bolt(150, 140, 1.7)]
    for x, y in [(60, 200), (100, 260), (220, 220), (260, 290), (60, 330), (190, 360), (120, 410)]:
        items += drop(x, y, 0.6)
    return page(items, stem, "a storm passing, a rainbow coming", defs)


def bg_dots(stem):
    items = [rect(0, 0, W, H, fill="#fff9f0")]
    colours = [PINK, SKY, YELLOW, GREEN, PURPLE, ORANGE, TEAL]
    for j in range(9):
        for i in range(10):
            x = 26 + i * 53 + (26 if j % 2 else 0)
            y = 25 + j * 51
            items.append(circle(x, y, 11, fill=colours[(i + j * 3) % 7], stroke=INK, sw=1.8))
    return page(items, stem, "polka dots")


def jigsaw_piece(x, y, s, colour, knobs):
    """A jigsaw piece with its top-left at (x, y), s wide; knobs: (top, right, bottom, left), 1 out, -1 in, 0 flat."""
    k = s / 100

    def edge(x0, y0, dx, dy, nx, ny, kind):
        if kind == 0:
            return f"L{f(x0 + dx * 100 * k)},{f(y0 + dy * 100 * k)} "
        p = lambda t, o: (x0 + dx * t * k + nx * o * k * kind, y0 + dy * t * k + ny * o * k * kind)
        a, b, c, d, e = p(35, 0), p(30, 18), p(50, 28), p(70, 18), p(65, 0)
        end = p(100, 0)
        return (f"L{f(a[0])},{f(a[1])} C{f(b[0])},{f(b[1])} {f(p(32, 30)[0])},{f(p(32, 30)[1])} {f(c[0])},{f(c[1])} "
                f"C{f(p(68, 30)[0])},{f(p(68, 30)[1])} {f(d[0])},{f(d[1])} {f(e[0])},{f(e[1])} L{f(end[0])},{f(end[1])} ")

    t, r, b, l = knobs
    d = f"M{f(x)},{f(y)} " + edge(x, y, 1, 0, 0, -1, t) + edge(x + s, y, 0, 1, 1, 0, r) + \
        edge(x + s, y + s, -1, 0, 0, 1, b) + edge(x, y + s, 0, -1, -1, 0, l) + "Z"
    return path(d, fill=colour, stroke=INK, sw=2.5)


def bg_puzzlepieces(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#f4f1ff")]
    s = 100
    cols, rows = 6, 5
    horiz = {(i, j): rng.choice([1, -1]) for i in range(cols) for j in range(rows + 1)}
    vert = {(i, j): rng.choice([1, -1]) for i in range(cols + 1) for j in range(rows)}
    colours = ["#ffc2c2", "#ffe0a8", "#fff1a8", "#c8f0d2", "#bfe9ff", "#dccfff", "#ffd0e2"]
    for j in range(rows):
        for i in range(cols):
            top = 0 if j == 0 else -horiz[(i, j)]
            bottom = 0 if j == rows - 1 else horiz[(i, j + 1)]
            left = 0 if i == 0 else -vert[(i, j)]
            right = 0 if i == cols - 1 else vert[(i + 1, j)]
            items.append(jigsaw_piece(-30 + i * s, -40 + j * s, s, colours[(i * 2 + j * 3) % 7], (top, right, bottom,
                                                                                                  left)))
    return page(items, stem, "jigsaw pieces")


def bg_ripped(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill=WHITE)]
    pts = [(0, 0), (W, 0)]
    y = 0
    right = []
    for i in range(24):
        y = i * H / 23
        right.append((W - 40 + rng.uniform(-10, 10), y))
    left = [(30 + rng.uniform(-10, 10), H - i * H / 23) for i in range(24)]
    shape = right + left
    items += [poly([(x + 5, y + 4) for x, y in shape], fill="#000000", extra='fill-opacity="0.12"'),
              poly(shape, fill="#fff0e0")]
    yellow = [(x - 8, y) for x, y in right] + [(x + 8, y) for x, y in left]
    items += [poly(yellow, fill=YELLOW_LIGHT, stroke=INK, sw=2)]
    for i in range(1, 15):
        items.append(line(50, i * 30, W - 60, i * 30, stroke="#f5d76e", sw=1.5))
    return page(items, stem, "torn yellow paper")


def bg_shattered(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill="#f3f7ff")]
    cx, cy = 262, 225
    n = 18
    angles = sorted(rng.uniform(0, 360) for _ in range(n))
    rings = [0, 70, 150, 240, 400]
    colours = ["#ffd6d6", "#fff3b0", "#d4f5dd", "#c9f0ee", "#d6ecff", "#e3d9ff", "#ffd9e8", "#ffe4c2"]
    for ri in range(len(rings) - 1):
        for ai in range(n):
            a0, a1 = math.radians(angles[ai]), math.radians(angles[(ai + 1) % n] + (360 if ai == n - 1 else 0))
            r0, r1 = rings[ri], rings[ri + 1]
            j0, j1 = rng.uniform(-12, 12), rng.uniform(-12, 12)
            pts = [(cx + (r0 + j0) * math.cos(a0), cy + (r0 + j0) * math.sin(a0)),
                   (cx + (r1 + j1) * math.cos(a0), cy + (r1 + j1) * math.sin(a0)),
                   (cx + (r1 + j1) * math.cos(a1), cy + (r1 + j1) * math.sin(a1)),
                   (cx + (r0 + j0) * math.cos(a1), cy + (r0 + j0) * math.sin(a1))]
            items.append(poly(pts, fill=colours[(ai + ri * 3) % len(colours)], stroke=WHITE, sw=3))
    return page(items, stem, "a mosaic of coloured glass")


def bg_silhouette(stem):
    defs = [sky("s", "#ffb38a", "#fff0c2")]
    items = [rect(0, 0, W, H, fill="url(#s)"), circle(262, 300, 70, fill="#ffe680")]
    items.append(path(f"M0,330 Q120,290 230,320 Q360,350 {W},300 V{H} H0 Z", fill="#9484bb"))
    for x, base, s in [(70, 340, 1.0), (450, 320, 1.2)]:
        items += [rect(x - 8 * s, base - 60 * s, 16 * s, 60 * s, fill="#75659e"),
                  circle(x - 22 * s, base - 70 * s, 26 * s, fill="#75659e"), circle(x + 22 * s, base - 72 * s,
                                                                                    26 * s, fill="#75659e"),
                  circle(x, base - 96 * s, 32 * s, fill="#75659e")]
    items.append(path(f"M0,390 Q260,370 {W},395 V{H} H0 Z", fill="#75659e"))
    for x, y in [(180, 120), (205, 105), (330, 140)]:
        items.append(path(f"M{x - 10},{y} q5,-6 10,0 q5,-6 10,0", stroke="#75659e", sw=2.5))
    return page(items, stem, "trees against the evening sky", defs)


def splat(cx, cy, r, colour, rng):
    pts = []
    n = 9
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rng.uniform(0.78, 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{f(pts[0][0])},{f(pts[0][1])} "
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        d += f"Q{f(p[0])},{f(p[1])} {f(mx)},{f(my)} "
    items = [path(d + "Z", fill=colour, extra='fill-opacity="0.85"')]
    for i in range(4):
        a = rng.uniform(0, 2 * math.pi)
        dist = r * rng.uniform(1.2, 1.6)
        items.append(circle(cx + dist * math.cos(a), cy + dist * math.sin(a), r * rng.uniform(0.08, 0.16), fill=colour,
                            extra='fill-opacity="0.85"'))
    return items


def bg_stain(stem):
    rng = random.Random(stem)
    items = [rect(0, 0, W, H, fill=WHITE)]
    for i, (x, y) in enumerate(scatter(rng, 9, 40, 130)):
        items += splat(x, y, rng.uniform(30, 55), ["#ffc2c2", "#bfe9ff", "#fff1a8", "#c8f0d2", "#dccfff",
                                                   "#ffd0e2"][i % 6], rng)
    return page(items, stem, "splashes of paint")


def bg_starry(stem):
    rng = random.Random(stem)
    defs = [sky("s", "#9db2f2", "#dbe5ff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    for i in range(5):
        y = 60 + i * 60
        pts = [(x, y + 14 * math.sin(x / 50 + i)) for x in range(0, W + 10, 8)]
        items.append(polyline(pts, "#dfe8ff", 6, extra='stroke-opacity="0.6"'))
    for x, y in scatter(rng, 14, 20, 80, avoid=lambda p: p[1] > 340):
        r = rng.uniform(8, 14)
        items += [circle(x, y, r * 1.8, fill=YELLOW_LIGHT, extra='fill-opacity="0.35"'), star(x, y, r, fill=YELLOW)]
    items += [circle(440, 70, 34, fill=YELLOW, stroke=INK, sw=2.5), circle(456, 60, 30, fill="#b3c5f6")]
    items.append(path(f"M0,370 Q100,330 200,360 Q320,395 {W},350 V{H} H0 Z", fill="#8296dc", stroke=INK, sw=2.5))
    for x in (80, 300, 420):
        items += [rect(x - 14, 360, 28, 24, fill=CREAM, stroke=INK, sw=2), poly([(x - 18, 362), (x, 344), (x + 18,
                                                                                                           362)],
                                                                                 fill=RED, stroke=INK, sw=2),
                  rect(x - 5, 368, 10, 9, fill=YELLOW, stroke=INK, sw=1.2)]
    return page(items, stem, "a starry night over a village", defs)


def bg_sunset(stem):
    defs = [sky("s", "#ffa07a", "#ffe9a8"), sky("w", "#ffc48a", "#9fd0f0")]
    items = [rect(0, 0, W, 300, fill="url(#s)"), circle(262, 300, 80, fill=YELLOW, stroke=INK, sw=2.5),
             rect(0, 300, W, H - 300, fill="url(#w)"), line(0, 300, W, 300, stroke=INK, sw=2.5)]
    for i, w in enumerate([120, 90, 60, 36]):
        items.append(rect(262 - w / 2, 318 + i * 22, w, 7, r=3.5, fill=YELLOW_LIGHT, extra='fill-opacity="0.8"'))
    items += [cloud(100, 100, 0.8, fill="#ffd6c2"), cloud(420, 150, 0.6, fill="#ffd6c2")]
    for x, y in [(160, 200), (190, 185), (380, 90)]:
        items.append(path(f"M{x - 10},{y} q5,-6 10,0 q5,-6 10,0", stroke=INK, sw=2.5))
    return page(items, stem, "a sunset over the sea", defs)


def bg_turtle(stem):
    defs = [sky("s", "#a6e3ff", "#e9f9ff")]
    items = [rect(0, 0, W, H, fill="url(#s)")]
    items += sun(440, 70, 30)
    items += [cloud(130, 80, 0.8)]
    items.append(path(f"M0,250 Q130,235 260,250 T{W},250 V{H} H0 Z", fill="#5fc0e8", stroke=INK, sw=2.5))
    items.append(path(f"M0,320 Q200,290 {W},315 V{H} H0 Z", fill="#ffe0a3", stroke=INK, sw=2.5))
    items += turtle(230, 390, 1.15)
    for x, y, colour in [(60, 420, PINK), (460, 400, ORANGE)]:
        items.append(poly(star_points(x, y, 16, 7), fill=colour, stroke=INK, sw=2))
    items += [ellipse(400, 430, 14, 8, fill=WHITE, stroke=INK, sw=1.8)]
    return page(items, stem, "a turtle on the beach", defs)


BACKGROUNDS = {
    "256-abstract": bg_abstract, "228-clouds": bg_clouds, "251-coins": bg_coins, "252-curls": bg_curls,
    "229-drops": bg_drops, "230-earth": bg_earth, "253-lightning": bg_lightning, "231-modernframe": bg_modernframe,
    "232-outside": bg_outside, "249-paper": bg_paper, "255-pinkstars": bg_pinkstars, "233-planet": bg_planet,
    "234-rainbow": bg_rainbow, "254-rosepetals": bg_rosepetals, "235-spacereflect": bg_spacereflect,
    "236-stars": bg_stars, "237-waterscene": bg_waterscene, "238-wood": bg_wood, "250-woodframe": bg_woodframe,
    "366-twocats": bg_twocats, "347-banner": bg_banner, "348-burned": bg_burned, "349-crackedV2": bg_cracked,
    "350-crumpled": bg_crumpled, "351-electric": bg_electric, "352-grandcanyon": bg_grandcanyon,
    "353-kittybed": bg_kittybed, "354-kittyup": bg_kittyup, "355-kittywhite": bg_kittywhite, "356-leaves": bg_leaves,
    "367-lightning2": bg_lightning2, "357-background32": bg_dots, "358-puzzlepieces": bg_puzzlepieces,
    "359-rippedYellow": bg_ripped, "360-shattered": bg_shattered, "361-silhouette": bg_silhouette,
    "362-stain": bg_stain, "363-starry": bg_starry, "364-sunset": bg_sunset, "365-turtle": bg_turtle,
}


# ---------------------------------------------------------------------------------------------
# The dictionary panel's backdrop (628 x 433). White text lies on it at the top (the first letter
# at 18,3 36x35 and the status line at 75,9 533x35); the word field (118,78 403x49) and the
# results (20,147 588x273) paint their own backgrounds, so only calm frames lie around them.

DICT_RED = "#d9414a"
DICT_DARK = "#8c1f2e"


def dictionary_backdrop():
    w, h = 628, 433
    items = [rect(0, 0, w, h, fill=DICT_RED),
             rect(0, 0, w, 50, fill=DICT_DARK), line(0, 50, w, 50, stroke=INK, sw=2.5),
             circle(36, 23, 21, fill=RED_DARK, stroke=YELLOW, sw=3)]
    # Page edges of a big book along the bottom and the right.
    for i in range(3):
        items.append(line(14 + i * 4, 428 - i * 3, w - 14 - i * 4, 428 - i * 3, stroke=CREAM, sw=1.5,
                          extra='stroke-opacity="0.7"'))
    # Frames around the word field and the results.
    items += [rect(114, 74, 411, 57, r=10, fill=INK),
              rect(16, 143, 596, 281, r=10, fill=INK),
              rect(529, 74, 83, 57, r=10, fill=YELLOW, stroke=INK, sw=2.5)]
    # A little open book and a star at the left of the word field.
    items += [path("M26,86 Q44,80 60,88 Q76,80 94,86 V120 Q76,114 60,122 Q44,114 26,120 Z", fill=CREAM, stroke=INK,
                   sw=2.2),
              line(60, 88, 60, 122, stroke=INK, sw=2),
              line(33, 94, 53, 94, stroke=SKY, sw=2), line(33, 101, 53, 101, stroke=SKY, sw=2),
              line(67, 94, 87, 94, stroke=SKY, sw=2), line(67, 101, 87, 101, stroke=SKY, sw=2),
              star(98, 76, 9, fill=YELLOW, sw=1.6)]
    for x in (70, 560):
        items.append(circle(x, 137, 3, fill=YELLOW_LIGHT))
    return svg(w, h, items, "374 dictWindowBack2: the dictionary's backdrop")


def drawings():
    out = {stem: fn(stem) for stem, fn in BACKGROUNDS.items()}
    out["374-dictWindowBack2"] = dictionary_backdrop()
    return out
