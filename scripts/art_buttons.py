"""Buttons and icons of the pages and panels: the writing page's speak, copy and paste icons, the
music keyboard's slider marks, the dictionary's binoculars, the clear, cut, camera, gallery and
take-picture buttons, the sticky-notes pad and its buttons, the drawer pages' buttons and preview
frames, the flashcard panel's buttons and field icons, the save dialogs' disk and the clock face.

Masked buttons are drawn on a clear background; their masks are derived from them (see
MASKS), so a button's mask is always its outline. The drawer frames leave their preview
opening, and the part of the picture over the file list, clear.
"""

import math

from artkit import (BLUE, CREAM, GREEN, GREEN_DARK, GREY, INK, ORANGE, PINK, PURPLE, PURPLE_DARK, RED, RED_DARK,
                    SKY, TEAL, WHITE, YELLOW, YELLOW_LIGHT, arc_path, circle, ellipse, f, floppy, group, line, path,
                    pencil, poly, question_mark, rect, star_points, svg, tick)

# ---------------------------------------------------------------------------------------------
# Shared pieces


def round_button(s, colour, sw=2.5, inset=None):
    """A round button filling an s x s picture, with a shine at its top left."""
    r = s / 2 - (inset if inset is not None else sw / 2 + 0.5)
    c = s / 2
    return [circle(c, c, r, fill=colour, stroke=INK, sw=sw),
            path(arc_path(c, c, r * 0.72, 200, 250), stroke=WHITE, sw=max(1.5, s * 0.06),
                 extra='stroke-opacity="0.6"')]


def pill_button(w, h, colour, sw=3):
    return [rect(sw / 2 + 0.5, sw / 2 + 0.5, w - sw - 1, h - sw - 1, r=(h - sw - 1) / 2, fill=colour, stroke=INK, sw=sw),
            rect(h / 2, 6, w - h, 5, r=2.5, fill=WHITE, extra='fill-opacity="0.5"')]


def arrow_right(cx, cy, s, colour=WHITE, sw=2.2):
    """A fat arrow pointing right, s wide, centred on (cx, cy)."""
    k = s / 24
    pts = [(-12, -4.5), (1, -4.5), (1, -11), (12, 0), (1, 11), (1, 4.5), (-12, 4.5)]
    return poly([(cx + x * k, cy + y * k) for x, y in pts], fill=colour, stroke=INK, sw=sw)


def card(x, y, w, h, colour=WHITE, rot=0, sw=2.2):
    extra = f'transform="rotate({f(rot)} {f(x + w / 2)} {f(y + h / 2)})"' if rot else ""
    return rect(x, y, w, h, r=min(w, h) * 0.14, fill=colour, stroke=INK, sw=sw, extra=extra)


def speaker(cx, cy, s, colour=ORANGE, waves=2, sw=1.8):
    """A loudspeaker facing right with sound waves, s high."""
    k = s / 24
    body = [(-10, -4), (-4, -4), (3, -10), (3, 10), (-4, 4), (-10, 4)]
    items = [poly([(cx + x * k, cy + y * k) for x, y in body], fill=colour, stroke=INK, sw=sw)]
    for i in range(waves):
        items.append(path(arc_path(cx + 3 * k, cy, (6 + i * 5) * k, -45, 45), stroke=INK, sw=sw * 1.1))
    return items


def megaphone(cx, cy, s, colour=RED, sw=1.8):
    """A megaphone facing right, s wide."""
    k = s / 24
    items = [rect(cx - 11 * k, cy - 3.5 * k, 6 * k, 7 * k, r=1.5 * k, fill=YELLOW, stroke=INK, sw=sw),
             poly([(cx - 6 * k, cy - 4 * k), (cx + 9 * k, cy - 10 * k), (cx + 9 * k, cy + 10 * k), (cx - 6 * k, cy + 4 * k)],
                  fill=colour, stroke=INK, sw=sw),
             ellipse(cx + 9 * k, cy, 2.6 * k, 10 * k, fill=WHITE, stroke=INK, sw=sw),
             rect(cx - 4 * k, cy + 4 * k, 3 * k, 6 * k, r=1 * k, fill=INK)]
    return items


def music_note(cx, cy, s, colour=PURPLE, sw=1.8):
    k = s / 24
    items = [path(f"M{f(cx - 3 * k)},{f(cy + 6 * k)} V{f(cy - 10 * k)} L{f(cx + 9 * k)},{f(cy - 12 * k)} "
                  f"V{f(cy + 4 * k)}", stroke=INK, sw=2.6 * k + 0.4),
             line(cx - 3 * k, cy - 6 * k, cx + 9 * k, cy - 8 * k, stroke=INK, sw=3 * k),
             ellipse(cx - 6.5 * k, cy + 7 * k, 4.5 * k, 3.6 * k, fill=colour, stroke=INK, sw=sw,
                     extra=f'transform="rotate(-20 {f(cx - 6.5 * k)} {f(cy + 7 * k)})"'),
             ellipse(cx + 5.5 * k, cy + 5 * k, 4.5 * k, 3.6 * k, fill=colour, stroke=INK, sw=sw,
                     extra=f'transform="rotate(-20 {f(cx + 5.5 * k)} {f(cy + 5 * k)})"')]
    return items


def camera(cx, cy, s, body=BLUE):
    k = s / 40
    return [rect(cx - 8 * k, cy - 15 * k, 16 * k, 7 * k, r=2 * k, fill=GREY, stroke=INK, sw=2),
            rect(cx - 18 * k, cy - 10 * k, 36 * k, 25 * k, r=6 * k, fill=body, stroke=INK, sw=2.2),
            circle(cx, cy + 2.5 * k, 9.5 * k, fill=WHITE, stroke=INK, sw=2),
            circle(cx, cy + 2.5 * k, 5.5 * k, fill=INK),
            circle(cx - 1.8 * k, cy + 0.7 * k, 1.8 * k, fill=WHITE),
            circle(cx + 13 * k, cy - 5.5 * k, 2.2 * k, fill=YELLOW, stroke=INK, sw=1.2)]


def framed_picture(x, y, w, h, sw=2):
    """A little landscape picture in a frame."""
    return [rect(x, y, w, h, r=3, fill=SKY, stroke=INK, sw=sw),
            circle(x + w * 0.72, y + h * 0.32, h * 0.15, fill=YELLOW),
            path(f"M{f(x + 1)},{f(y + h - 1)} L{f(x + w * 0.35)},{f(y + h * 0.45)} L{f(x + w * 0.55)},{f(y + h * 0.72)} "
                 f"L{f(x + w * 0.7)},{f(y + h * 0.58)} L{f(x + w - 1)},{f(y + h - 1)} Z", fill=GREEN),
            rect(x, y, w, h, r=3, stroke=INK, sw=sw)]


def lightbulb(cx, cy, s, glass=YELLOW, sw=2.2):
    k = s / 32
    return [path(f"M{f(cx - 5 * k)},{f(cy + 7 * k)} Q{f(cx - 5 * k)},{f(cy + 2 * k)} {f(cx - 8 * k)},{f(cy - 1 * k)} "
                 f"A{f(10 * k)},{f(10 * k)} 0 1 1 {f(cx + 8 * k)},{f(cy - 1 * k)} "
                 f"Q{f(cx + 5 * k)},{f(cy + 2 * k)} {f(cx + 5 * k)},{f(cy + 7 * k)} Z", fill=glass, stroke=INK, sw=sw),
            rect(cx - 5 * k, cy + 7 * k, 10 * k, 7 * k, r=2 * k, fill=GREY, stroke=INK, sw=sw),
            line(cx - 4 * k, cy + 10.5 * k, cx + 4 * k, cy + 10.5 * k, stroke=INK, sw=1.2),
            path(arc_path(cx, cy - 6 * k, 6 * k, 200, 260), stroke=WHITE, sw=2.2 * k)]


# ---------------------------------------------------------------------------------------------
# Writing page icons (32 x 32)


def speaker20():
    items = [rect(1.5, 1.5, 29, 29, r=8, fill=YELLOW, stroke=INK, sw=2)]
    items += speaker(15, 16, 22, colour=ORANGE, waves=2, sw=1.7)
    return svg(32, 32, items, "262 speaker20Up: speak the writing")


def copy20():
    items = [card(3, 2, 18, 22, WHITE, sw=2)]
    for i in range(2):
        items.append(line(7, 8 + i * 5, 9, 8 + i * 5, stroke=SKY, sw=2))
    items.append(card(11, 8, 18, 22, YELLOW_LIGHT, sw=2))
    for i in range(3):
        items.append(line(15, 14 + i * 5, 25, 14 + i * 5, stroke=BLUE, sw=2))
    return svg(32, 32, items, "265 copy20Up: copy")


def paste20():
    items = [rect(3, 5, 22, 25, r=4, fill=ORANGE, stroke=INK, sw=2),
             rect(9, 2, 10, 6, r=2, fill=GREY, stroke=INK, sw=1.8),
             card(12, 11, 17, 19, WHITE, sw=2)]
    for i in range(3):
        items.append(line(16, 17 + i * 4.5, 25, 17 + i * 4.5, stroke=BLUE, sw=2))
    return svg(32, 32, items, "267 paste20Up: paste")


# ---------------------------------------------------------------------------------------------
# Music keyboard slider marks


def keyboard_megaphone():
    return svg(24, 24, megaphone(12, 12, 22, colour=RED, sw=1.6), "268 keyboardMegaphoneUp: loud")


def music_note_mark():
    return svg(24, 24, music_note(12.5, 12, 22, colour=PURPLE, sw=1.5), "270 musicNoteUp: the instrument")


def megaphone_small():
    return svg(16, 16, megaphone(8, 8, 14, colour=ORANGE, sw=1.2), "273 megaphoneSmallUp: quiet")


# ---------------------------------------------------------------------------------------------
# Dictionary look-up button


def binoculars():
    items = [rect(10, 7, 12, 10, r=3, fill=GREY, stroke=INK, sw=1.8)]
    for cx in (9, 23):
        items += [rect(cx - 6, 5, 12, 12, r=4, fill=PURPLE, stroke=INK, sw=1.8),
                  circle(cx, 21, 8, fill=PURPLE_DARK, stroke=INK, sw=1.8),
                  circle(cx, 21, 5, fill="#dff4ff", stroke=INK, sw=1.5),
                  path(arc_path(cx, 21, 3, 200, 260), stroke=WHITE, sw=1.5)]
    return svg(32, 32, items, "274 binocularsUp: look the word up")


# ---------------------------------------------------------------------------------------------
# Clear, cut, camera, gallery and take-picture buttons


def not_button():
    items = round_button(60, RED, sw=3)
    items += [line(20, 20, 40, 40, stroke=INK, sw=11), line(40, 20, 20, 40, stroke=INK, sw=11),
              line(20, 20, 40, 40, stroke=WHITE, sw=6.5), line(40, 20, 20, 40, stroke=WHITE, sw=6.5)]
    return svg(60, 60, items, "276 notUp: no / clear all")


def scissors_button():
    items = round_button(60, TEAL, sw=3)
    blades = [path("M20,18 L42,36", stroke=INK, sw=7), path("M20,42 L42,24", stroke=INK, sw=7),
              path("M20,18 L42,36", stroke=GREY, sw=3.5), path("M20,42 L42,24", stroke=GREY, sw=3.5),
              circle(17, 16, 6.5, fill=RED, stroke=INK, sw=2.2), circle(17, 16, 2.6, fill=TEAL, stroke=INK, sw=1.5),
              circle(17, 44, 6.5, fill=RED, stroke=INK, sw=2.2), circle(17, 44, 2.6, fill=TEAL, stroke=INK, sw=1.5),
              circle(31, 30, 2, fill=INK)]
    items.append(group(blades, "rotate(0)"))
    for x, y in [(46, 42), (42, 47), (48, 48)]:
        items.append(circle(x, y, 1.6, fill=WHITE))
    return svg(60, 60, items, "278 scissorsUp: cut out the chosen shape")


def camera_button():
    items = round_button(48, ORANGE, sw=2.5)
    items += camera(24, 25, 30, body=BLUE)
    return svg(48, 48, items, "286 cameraBut48: the camera")


def gallery_button():
    items = round_button(48, PURPLE, sw=2.5)
    items += [card(10, 10, 22, 18, WHITE, rot=-10, sw=1.8)]
    items += framed_picture(15, 16, 24, 19, sw=1.8)
    return svg(48, 48, items, "368 GalleryUp: the picture library")


def take_picture_button():
    items = round_button(48, RED, sw=2.5)
    items += [circle(24, 24, 13, fill=WHITE, stroke=INK, sw=2.2), circle(24, 24, 8, fill=RED_DARK, stroke=INK, sw=1.8),
              circle(21.5, 21.5, 2.2, fill=WHITE)]
    for a in (0, 90, 180, 270):
        x, y = 24 + 17.5 * math.cos(math.radians(a + 45)), 24 + 17.5 * math.sin(math.radians(a + 45))
        items.append(poly(star_points(x, y, 3.5, 1.4, n=4), fill=YELLOW, stroke=INK, sw=1))
    return svg(48, 48, items, "371 takePicUp: take the picture")


# ---------------------------------------------------------------------------------------------
# Sticky notes (the pad 466 x 464 encloses the title, the text and the four buttons)


def notes_backdrop():
    w, h = 466, 464
    items = [rect(10, 14, w - 16, h - 18, r=20, fill="#000000", extra='fill-opacity="0.18"'),
             rect(4, 6, w - 12, h - 12, r=20, fill=YELLOW_LIGHT, stroke=INK, sw=3),
             path(f"M4,44 V26 Q4,6 24,6 H{w - 28} Q{w - 8},6 {w - 8},26 V44 Z", fill=YELLOW, stroke=INK, sw=3)]
    # Rings binding the pad, the title's place, and ruled lines behind the text area.
    for i in range(8):
        x = 40 + i * 55
        items += [rect(x - 4, 0, 8, 18, r=4, fill=GREY, stroke=INK, sw=2)]
    items.append(rect(112, 22, 318, 33, r=8, fill=WHITE, stroke=INK, sw=2))
    items.append(rect(34, 64, 398, 342, r=8, fill=WHITE, stroke=INK, sw=2))
    for i in range(1, 14):
        items.append(line(40, 64 + i * 24, 426, 64 + i * 24, stroke=SKY, sw=1.2))
    items.append(line(56, 68, 56, 402, stroke=PINK, sw=1.5))
    # A sunny corner at the bottom, between the arrows and the counter and the buttons.
    for sx, sy, sr, colour in [(20, 430, 6, PINK), (450, 70, 5, ORANGE), (452, 300, 4, PINK)]:
        items.append(poly(star_points(sx, sy, sr, sr * 0.45), fill=colour, stroke=INK, sw=1.2))
    return svg(w, h, items, "287 notesBackdropUp: the note pad")


def notes_add():
    items = round_button(48, GREEN, sw=2.5)
    items += [rect(12, 12, 22, 24, r=3, fill=YELLOW_LIGHT, stroke=INK, sw=1.8),
              line(16, 19, 29, 19, stroke=SKY, sw=1.6), line(16, 24, 26, 24, stroke=SKY, sw=1.6),
              circle(32, 32, 8, fill=WHITE, stroke=INK, sw=1.8),
              line(32, 27.5, 32, 36.5, stroke=GREEN_DARK, sw=3), line(27.5, 32, 36.5, 32, stroke=GREEN_DARK, sw=3)]
    return svg(48, 48, items, "289 notesAddUp: a new note")


def notes_delete():
    # The same round outline as the new-note button: both share one mask.
    items = round_button(48, RED, sw=2.5)
    items += [rect(12, 12, 22, 24, r=3, fill=YELLOW_LIGHT, stroke=INK, sw=1.8),
              line(16, 19, 29, 19, stroke=SKY, sw=1.6), line(16, 24, 26, 24, stroke=SKY, sw=1.6),
              circle(32, 32, 8, fill=WHITE, stroke=INK, sw=1.8),
              line(28.5, 28.5, 35.5, 35.5, stroke=RED_DARK, sw=3), line(35.5, 28.5, 28.5, 35.5, stroke=RED_DARK, sw=3)]
    return svg(48, 48, items, "291 notesDeleteUp: throw the note away")


def arrow_button(right):
    items = round_button(32, BLUE, sw=2)
    body = [arrow_right(16.5, 16, 20, colour=WHITE, sw=1.8)]
    items.append(group(body, None if right else "translate(32,0) scale(-1,1)"))
    name = "292 rtArrowUp: the next note" if right else "295 leftArrowUp: the note before"
    return svg(32, 32, items, name)


# ---------------------------------------------------------------------------------------------
# Drawer pages: open and erase buttons, preview frames


def trash_button():
    items = round_button(60, PINK, sw=3)
    items += [rect(20, 22, 20, 24, r=4, fill=GREY, stroke=INK, sw=2.4),
              line(26, 27, 26, 41, stroke=INK, sw=2), line(30, 27, 30, 41, stroke=INK, sw=2),
              line(34, 27, 34, 41, stroke=INK, sw=2),
              rect(16, 16, 28, 6, r=3, fill=GREY, stroke=INK, sw=2.4),
              rect(26, 12, 8, 5, r=2, fill=GREY, stroke=INK, sw=2)]
    return svg(60, 60, items, "296 trashUp: erase the file")


def load_button():
    items = round_button(60, GREEN, sw=3)
    items += [path("M13,22 V42 Q13,45 16,45 H44 Q47,45 47,42 V26 Q47,23 44,23 H30 L26,18 H16 Q13,18 13,22 Z",
                   fill=ORANGE, stroke=INK, sw=2.4),
              path("M13,45 L19,30 H50 L44,45 Z", fill=YELLOW, stroke=INK, sw=2.4),
              poly([(30, 8), (39, 18), (34, 18), (34, 27), (26, 27), (26, 18), (21, 18)], fill=WHITE, stroke=INK,
                   sw=2)]
    return svg(60, 60, items, "299 loadButUp: open the file")


# Frame canvases and the preview openings inside them (canvas-local pixels), and the width at
# the left of the picture that lies over the file list and stays clear.
DRAWER_FRAMES = {
    "paintFrameUp": (399, 328, 61, 62, 277, 201, 34),
    "drawFrameUp": (395, 314, 42, 20, 318, 237, 34),
    "writingsFrmUp": (391, 432, 135, 37, 223, 286, 0),
}


def drawer_frame(name, colour, colour_light, gems, stem_title):
    w, h, hx, hy, hw, hh, keep_clear = DRAWER_FRAMES[name]
    # Each side as wide as the picture allows, up to 24; the left side stops short of the list.
    left = min(24, hx - keep_clear - 2)
    top = min(24, hy - 2)
    right = min(24, w - hx - hw - 2)
    bottom = min(24, h - hy - hh - 2)
    ox, oy, ox1, oy1 = hx - left, hy - top, hx + hw + right, hy + hh + bottom
    rr = 14
    outer = (f"M{f(ox + rr)},{f(oy)} H{f(ox1 - rr)} Q{f(ox1)},{f(oy)} {f(ox1)},{f(oy + rr)} "
             f"V{f(oy1 - rr)} Q{f(ox1)},{f(oy1)} {f(ox1 - rr)},{f(oy1)} H{f(ox + rr)} "
             f"Q{f(ox)},{f(oy1)} {f(ox)},{f(oy1 - rr)} V{f(oy + rr)} Q{f(ox)},{f(oy)} {f(ox + rr)},{f(oy)} Z")
    hole = f"M{hx},{hy} V{hy + hh} H{hx + hw} V{hy} Z"
    # The frame's inner edges carry no stroke that reaches into the opening.
    items = [path(outer + " " + hole, fill=colour, extra='fill-rule="evenodd"'),
             path(outer, stroke=INK, sw=2.5)]
    lip = 5
    lip_outline = f"M{f(hx - lip)},{f(hy - lip)} H{f(hx + hw + lip)} V{f(hy + hh + lip)} H{f(hx - lip)} Z"
    items += [path(lip_outline + " " + hole, fill=colour_light, extra='fill-rule="evenodd"'),
              path(lip_outline, stroke=INK, sw=1.6),
              path(f"M{f(hx - 0.8)},{f(hy - 0.8)} H{f(hx + hw + 0.8)} V{f(hy + hh + 0.8)} H{f(hx - 0.8)} Z",
                   stroke=INK, sw=1.6)]
    # Round gems along the wide sides of the frame.
    spots = []
    for side, width in (("top", top), ("bottom", bottom), ("left", left), ("right", right)):
        if width < 14:
            continue
        m = (width + lip) / 2
        if side in ("top", "bottom"):
            n = max(3, int((ox1 - ox) / 55))
            y = oy + m if side == "top" else oy1 - m
            spots += [(ox + rr + (i + 0.5) / n * (ox1 - ox - 2 * rr), y) for i in range(n)]
        else:
            n = max(2, int((oy1 - oy) / 55))
            x = ox + m if side == "left" else ox1 - m
            spots += [(x, oy + rr + 10 + (i + 0.5) / n * (oy1 - oy - 2 * rr - 20)) for i in range(n)]
    for i, (sx, sy) in enumerate(spots):
        items.append(circle(sx, sy, 4.5, fill=gems[i % len(gems)], stroke=INK, sw=1.2))
    return svg(w, h, items, stem_title)


# ---------------------------------------------------------------------------------------------
# Flashcards


def flashcard_go():
    w, h = 139, 74
    items = pill_button(w, h, GREEN, sw=3)
    items += [card(22, 16, 40, 30, YELLOW_LIGHT, rot=-10), card(30, 22, 40, 30, WHITE, rot=6)]
    items += question_mark(50, 37, 22, RED, 3.5)
    items += [circle(103, 37, 20, fill=WHITE, stroke=INK, sw=2.5),
              poly([(97, 26), (97, 48), (115, 37)], fill=GREEN_DARK, stroke=INK, sw=2)]
    return svg(w, h, items, "327 flashcardGoButUp: start the quiz")


def flashcard_review():
    items = round_button(60, TEAL, sw=3)
    for i, colour in enumerate([YELLOW_LIGHT, WHITE]):
        items.append(card(14 + i * 4, 14 + i * 4, 26, 20, colour, sw=2))
    items += [line(22, 26, 38, 26, stroke=BLUE, sw=2), line(22, 31, 34, 31, stroke=BLUE, sw=2),
              line(37, 38, 46, 47, stroke=INK, sw=7), line(37, 38, 46, 47, stroke=ORANGE, sw=4),
              circle(33, 34, 8, fill="#dff4ff", stroke=INK, sw=2.4)]
    return svg(60, 60, items, "329 flashcardReviewUp: look at the cards")


def next_button():
    w, h = 144, 51
    items = pill_button(w, h, BLUE, sw=3)
    items += [card(22, 11, 34, 28, WHITE, rot=-6),
              line(33, 25, 45, 25, stroke=GREEN_DARK, sw=4), line(39, 19, 39, 31, stroke=GREEN_DARK, sw=4)]
    items.append(arrow_right(98, 25.5, 44, colour=YELLOW, sw=2.4))
    return svg(w, h, items, "330 nextButUp: add the card")


def flash_back_to_main():
    items = round_button(48, ORANGE, sw=2.5)
    items += [path("M33,31 Q36,16 22,15", stroke=INK, sw=7), path("M33,31 Q36,16 22,15", stroke=WHITE, sw=3.6),
              poly([(13, 15), (23, 7.5), (23, 22.5)], fill=WHITE, stroke=INK, sw=1.8),
              card(13, 27, 16, 12, YELLOW_LIGHT, sw=1.6)]
    return svg(48, 48, items, "332 flashcardsBackToMainUp: back")


def flash_quiz_next():
    w, h = 157, 51
    items = pill_button(w, h, PURPLE, sw=3)
    items += [circle(42, 25.5, 16, fill=WHITE, stroke=INK, sw=2.4)]
    items += tick(42, 25.5, 22, GREEN_DARK, 4.2)
    items.append(arrow_right(108, 25.5, 46, colour=YELLOW, sw=2.4))
    return svg(w, h, items, "335 flashQuizQNextUp: check the answer, then the next card")


def flash_correct():
    items = [circle(16, 16, 14, fill=GREEN, stroke=INK, sw=2)]
    items += tick(16, 16.5, 18, WHITE, 3.6)
    return svg(32, 32, items, "339 flashcardCorrectAnswerUp: right")


def flash_edit():
    items = round_button(48, YELLOW, sw=2.5)
    items += [card(10, 14, 24, 20, WHITE, sw=1.8), line(14, 21, 28, 21, stroke=SKY, sw=1.6),
              line(14, 26, 24, 26, stroke=SKY, sw=1.6),
              pencil(23, 31, 24, -45, body=ORANGE, width=6.5, sw=1.5)]
    return svg(48, 48, items, "340 flashcardsEditQsUp: make cards")


def answer_icon():
    items = [path("M6,8 Q6,4 10,4 H38 Q42,4 42,8 V30 Q42,34 38,34 H20 L11,43 L13,34 H10 Q6,34 6,30 Z", fill=GREEN,
                  stroke=INK, sw=2.2)]
    items += lightbulb(24, 19, 26, glass=YELLOW, sw=1.8)
    return svg(48, 48, items, "322 answerUp: the answer")


def question_icon():
    items = [path("M6,8 Q6,4 10,4 H38 Q42,4 42,8 V30 Q42,34 38,34 H35 L37,43 L28,34 H10 Q6,34 6,30 Z", fill=BLUE,
                  stroke=INK, sw=2.2)]
    items += question_mark(24, 18.5, 22, WHITE, 3.6)
    return svg(48, 48, items, "323 flashcardQuestionIconUp: the question")


# ---------------------------------------------------------------------------------------------
# Save dialogs' disk picture (177 x 107, on the dialogs' red)

SAVE_DIALOG_RED = "#ff0006"


def save_disk_icon():
    w, h = 177, 107
    items = [rect(0, 0, w, h, fill=SAVE_DIALOG_RED),
             rect(6, 6, w - 12, h - 12, r=18, fill=YELLOW_LIGHT, stroke=INK, sw=3)]
    items += floppy(68, 56, 66)
    items += [poly([(118, 22), (134, 22), (134, 46), (146, 46), (126, 68), (106, 46), (118, 46)], fill=GREEN,
                   stroke=INK, sw=2.5)]
    for sx, sy, sr, colour in [(26, 26, 7, ORANGE), (148, 84, 6, PINK), (28, 84, 5, BLUE)]:
        items.append(poly(star_points(sx, sy, sr, sr * 0.45), fill=colour, stroke=INK, sw=1.4))
    return svg(w, h, items, "342 saveAsDialogDiskIconUp: keep it on the computer")


# ---------------------------------------------------------------------------------------------
# The analogue clock's face (128 x 128, centre 64, 64; the clock control draws the hands)


def clock_face():
    c = 64
    items = [circle(c, c, 61.5, fill=ORANGE, stroke=INK, sw=3),
             circle(c, c, 53, fill=CREAM, stroke=INK, sw=2),
             path(arc_path(c, c, 57.5, 200, 250), stroke=WHITE, sw=3, extra='stroke-opacity="0.6"')]
    colours = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, RED, ORANGE, GREEN, BLUE]
    for m in range(60):
        if m % 5:
            a = math.radians(m * 6 - 90)
            items.append(circle(c + 48 * math.cos(a), c + 48 * math.sin(a), 1.1, fill=GREY))
    for hour in range(12):
        a = math.radians(hour * 30 - 90)
        x, y = c + 44 * math.cos(a), c + 44 * math.sin(a)
        if hour == 0:
            # Twelve o'clock is a star, so the face always shows which way is up.
            items.append(poly(star_points(x, y + 1, 9.5, 4.3), fill=YELLOW, stroke=INK, sw=1.6))
            continue
        big = hour % 3 == 0
        items.append(circle(x, y, 6.5 if big else 4.6, fill=colours[hour], stroke=INK, sw=1.6))
        if big:
            items.append(circle(x - 1.8, y - 1.8, 1.6, fill=WHITE, extra='fill-opacity="0.8"'))
    return svg(128, 128, items, "308 ClockPic: the clock face")


# ---------------------------------------------------------------------------------------------
# Masks derived from the pictures: (mask stem, picture stem, grey)

MASKS = [
    ("263-speaker20Mask", "262-speaker20Up", "#000000"),
    ("264-copy20Mask", "265-copy20Up", "#000000"),
    ("266-paste20Mask", "267-paste20Up", "#000000"),
    ("269-keyboardMegaphoneMask", "268-keyboardMegaphoneUp", "#000000"),
    ("271-musicNoteMask", "270-musicNoteUp", "#000000"),
    ("272-megaphoneSmallMask", "273-megaphoneSmallUp", "#000000"),
    ("275-binocularsMask", "274-binocularsUp", "#000000"),
    ("277-notMask", "276-notUp", "#000000"),
    ("279-scissorsMask", "278-scissorsUp", "#000000"),
    ("285-cameraBut48Mask", "286-cameraBut48", "#000000"),
    ("288-notesBackMask", "287-notesBackdropUp", "#000000"),
    ("290-notesAddMask", "289-notesAddUp", "#000000"),
    ("293-rtArrowMask", "292-rtArrowUp", "#000000"),
    ("294-leftArrowMask", "295-leftArrowUp", "#000000"),
    ("297-trashMask", "296-trashUp", "#000000"),
    ("298-loadMask", "299-loadButUp", "#000000"),
    ("300-paintFrameMask", "301-paintFrameUp", "#000000"),
    ("302-drawFrameMask", "303-drawFrameUp", "#000000"),
    ("304-writingsFrmMask", "305-writingsFrmUp", "#000000"),
    ("309-ClockMask", "308-ClockPic", "#000000"),
    ("320-answerMask", "322-answerUp", "#000000"),
    # The field icons without the focus show faded: a light grey lets about a quarter through.
    ("321-answerMaskDisabled", "322-answerUp", "#c0c0c0"),
    ("325-flashcardQuestionIconMask", "323-flashcardQuestionIconUp", "#000000"),
    ("324-flashcardQuestionIconMaskDisabled", "323-flashcardQuestionIconUp", "#c0c0c0"),
    ("326-flashcardGoButMask", "327-flashcardGoButUp", "#000000"),
    ("328-flashcardReviewMask", "329-flashcardReviewUp", "#000000"),
    ("331-nextButMask", "330-nextButUp", "#000000"),
    ("333-flashcardsBackToMainMask", "332-flashcardsBackToMainUp", "#000000"),
    ("334-flashQuizQNextMask", "335-flashQuizQNextUp", "#000000"),
    ("338-flashcardCorrectAnswerMask", "339-flashcardCorrectAnswerUp", "#000000"),
    ("341-flashcardsEditQsMask", "340-flashcardsEditQsUp", "#000000"),
    ("369-GalleryMask", "368-GalleryUp", "#000000"),
    ("370-takePicMask", "371-takePicUp", "#000000"),
]


def drawings():
    out = {
        "262-speaker20Up": speaker20(),
        "265-copy20Up": copy20(),
        "267-paste20Up": paste20(),
        "268-keyboardMegaphoneUp": keyboard_megaphone(),
        "270-musicNoteUp": music_note_mark(),
        "273-megaphoneSmallUp": megaphone_small(),
        "274-binocularsUp": binoculars(),
        "276-notUp": not_button(),
        "278-scissorsUp": scissors_button(),
        "286-cameraBut48": camera_button(),
        "287-notesBackdropUp": notes_backdrop(),
        "289-notesAddUp": notes_add(),
        "291-notesDeleteUp": notes_delete(),
        "292-rtArrowUp": arrow_button(True),
        "295-leftArrowUp": arrow_button(False),
        "296-trashUp": trash_button(),
        "299-loadButUp": load_button(),
        "301-paintFrameUp": drawer_frame("paintFrameUp", PINK, "#ffc2d4", [RED, YELLOW, BLUE, GREEN, PURPLE],
                                         "301 paintFrameUp: the frame around a painting's preview"),
        "303-drawFrameUp": drawer_frame("drawFrameUp", GREEN, "#b5ecc5", [RED, YELLOW, BLUE, PURPLE, WHITE],
                                        "303 drawFrameUp: the frame around a drawing's preview"),
        "305-writingsFrmUp": drawer_frame("writingsFrmUp", YELLOW, YELLOW_LIGHT, [RED, BLUE, GREEN, PURPLE, ORANGE],
                                          "305 writingsFrmUp: the frame around a writing's preview"),
        "308-ClockPic": clock_face(),
        "322-answerUp": answer_icon(),
        "323-flashcardQuestionIconUp": question_icon(),
        "327-flashcardGoButUp": flashcard_go(),
        "329-flashcardReviewUp": flashcard_review(),
        "330-nextButUp": next_button(),
        "332-flashcardsBackToMainUp": flash_back_to_main(),
        "335-flashQuizQNextUp": flash_quiz_next(),
        "339-flashcardCorrectAnswerUp": flash_correct(),
        "340-flashcardsEditQsUp": flash_edit(),
        "342-saveAsDialogDiskIconUp": save_disk_icon(),
        "368-GalleryUp": gallery_button(),
        "371-takePicUp": take_picture_button(),
    }
    return out
