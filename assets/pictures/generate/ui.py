"""Interface pieces, HUD icons, the map and the layouts' objects.

Run from this folder: python3 ui.py [name ...]; it writes ../NAME.svg.
The interface follows ui_panel and ui_button: a night-violet plate with a
lavender rim, a violet face over a darker base for what can be pressed.
"""
import math
import sys

from art import INK, Pieces, Svg, c, lift, mix, sink, star_path

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add
RIM = "#cfc6ff"


def plate(s, x, y, w, h, rx, face="#3a3066", deep="#1b1736", rim=RIM, op=0.97):
    s.rect(x + 4, y + 8, w - 4, h - 6, "#15122a", rx=rx, line=False, op=0.4, grad=False)
    s.rect(x, y, w, h, s.vgrad((face, op), (deep, op)), rx=rx, line=rim)


def knob(s, x, y, w, h, rx, top="#9b88ff", bottom="#5a46d6", base="#382982"):
    """A pressable face: a darker base under a lit face, as ui_button draws it."""
    s.rect(x, y + 8, w, h - 8, base, rx=rx, grad=False)
    s.rect(x, y, w, h - 8, s.vgrad(top, bottom), rx=rx)
    s.path("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        x + rx, y + 6, x + w - rx, y + 6, x + w - 8, y + 6, x + w - 8, y + rx * 0.7,
        x + 8, y + rx * 0.7 + 6, x + 8, y + 6, x + rx, y + 6), "white", line=False, op=0.22, grad=False)


# --- HUD buttons ------------------------------------------------------------

def round_button(s, top="#9b88ff", bottom="#5a46d6", base="#382982"):
    s.circle(64, 70, 56, base, grad=False)
    s.circle(64, 62, 56, s.vgrad(top, bottom))
    s.path("M 24 44 Q 40 14 80 12 Q 60 24 30 56 Z", "white", line=False, op=0.25, grad=False)


@piece(128, 128, "the missions button: a scroll with a tick")
def hud_missions(s):
    round_button(s)
    s.rect(38, 30, 52, 64, "cream", rx=6)
    s.rect(32, 24, 64, 14, "paper", rx=7)
    s.rect(32, 86, 64, 14, "paper", rx=7)
    for y in (50, 62, 74):
        s.line(48, y, 80, y, "ink", 4, op=0.5)
    s.path("M 72 74 L 82 86 L 102 58", None, width=10)
    s.stroke_path("M 72 74 L 82 86 L 102 58", "lime", 6)


@piece(128, 128, "the map button: a folded map with a pin")
def hud_map(s):
    round_button(s, "#5fd6c4", "#24a89a", "#1a6f66")
    s.poly([(28, 40), (50, 32), (78, 40), (100, 32), (100, 88), (78, 96), (50, 88), (28, 96)], "cream")
    s.line(50, 32, 50, 88, "ink", 3, op=0.5)
    s.line(78, 40, 78, 96, "ink", 3, op=0.5)
    s.stroke_path("M 34 80 Q 50 60 64 72 Q 76 82 92 56", "crimson", 4)
    s.path("M 76 20 Q 96 20 96 40 Q 96 54 76 70 Q 56 54 56 40 Q 56 20 76 20 Z", "crimson")
    s.circle(76, 40, 7, "white", line=False, grad=False)


@piece(128, 128, "the inventory button: a backpack")
def hud_inventory(s):
    round_button(s, "#f6b070", "#e07a3c", "#9a4a22")
    s.rect(34, 34, 60, 66, "leather", rx=16)
    s.path("M 46 36 Q 46 18 64 18 Q 82 18 82 36", None, width=6)
    s.rect(42, 62, 44, 28, "#9a5e3a", rx=8)
    s.rect(58, 58, 12, 12, "gold", rx=3)
    s.line(44, 46, 84, 46, "ink", 3, op=0.4)


@piece(32, 32, "the badge of news: a red dot")
def ui_badge_new(s):
    s.stroke = 3
    s.circle(16, 16, 13, "blood")
    s.circle(12, 11, 4, "white", line=False, op=0.7, grad=False)


@piece(56, 56, "the hint marker over a place to tap")
def ui_hint(s):
    s.glow(28, 28, 28, "amber", 0.7)
    s.stroke = 3
    s.circle(28, 28, 13, "#ffd27a")
    s.poly(star_path(28, 28, 8, 3.5, 4, -90), "white", line=False, grad=False)


def nav_plate(s, left):
    knob(s, 4, 4, s.w - 8, s.h - 8, 26, "#6f86c9", "#3d4f8f", "#243a73")
    # the arrow keeps to the end of the plate, clear of the label the game centres on it
    ax = 28 if left else s.w - 28
    ay = (s.h - 8) / 2
    d = -1 if left else 1
    s.circle(ax, ay, 15, "white", line=False, op=0.2, grad=False)
    s.poly([(ax + 9 * d, ay), (ax - 5 * d, ay - 10), (ax - 5 * d, ay + 10)], "white")


@piece(240, 72, "a way out of a room, pointing left (the label is drawn by the game)")
def ui_nav_left(s):
    nav_plate(s, True)


@piece(240, 72, "a way out of a room, pointing right (the label is drawn by the game)")
def ui_nav_right(s):
    nav_plate(s, False)


# Long names of places (in Portuguese above all) need a longer plate: the
# label spans the whole object, so the object keeps the plate's own shape
# (400x64) and the text at its largest still ends short of the arrow.
@piece(400, 64, "a way out with a long name, pointing left (the label is drawn by the game)")
def ui_nav_left_wide(s):
    nav_plate(s, True)


@piece(400, 64, "a way out with a long name, pointing right (the label is drawn by the game)")
def ui_nav_right_wide(s):
    nav_plate(s, False)


# --- hero icon ----------------------------------------------------------------

@piece(128, 128, "the frame behind the hero's portrait")
def hud_hero_frame(s):
    s.circle(66, 70, 58, "#15122a", line=False, op=0.4, grad=False)
    s.circle(64, 64, 58, s.vgrad("#4a3f78", "#1b1736"), line=RIM)
    s.circle(64, 64, 50, None, line="gold")
    for a in (45, 135, 225, 315):
        x, y = 64 + 54 * math.cos(math.radians(a)), 64 + 54 * math.sin(math.radians(a))
        s.poly([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], "gold", line=True)


def face_from(s, portrait, cx, cy, scale):
    """The head of a portrait, moved and scaled into this canvas (what falls outside is cut by it)."""
    text = open(OUT + portrait, encoding="utf-8").read()
    start = text.index(">", text.index("<svg")) + 1
    end = text.rindex("</svg>")
    body = text[start:end].replace('id="', 'id="f_').replace("url(#", "url(#f_")
    s.raw('<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
        64, 64, scale, -cx, -cy, body))


def round_face(name, portrait, top, bottom):
    """A hero's face cut round, written as a PNG: SDL_image's SVG reader has no clipping, so the
    cut is made here by rsvg-convert from an SVG that clips."""
    import subprocess
    s = Svg(256, 256, "Velgrad HUD face of %s (source of %s.png)." % (portrait, name))
    s.raw('<clipPath id="round"><circle cx="128" cy="128" r="120"/></clipPath>')
    s.raw('<g clip-path="url(#round)">')
    s.rect(0, 0, 256, 256, s.vgrad(top, bottom), line=False)
    s.begin("scale(2)")
    face_from(s, portrait, 256, 268, 0.37)
    s.end()
    s.raw("</g>")
    src = "/tmp/%s_src.svg" % name
    s.save(src)
    subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", src, "-o", OUT + name + ".png"], check=True)


def faces():
    round_face("hud_portrait_tarvik", "char_tarvik.svg", "#8fd3ff", "#3d7fd9")
    round_face("hud_portrait_voviz", "char_voviz.svg", "#9dff5e", "#2f6b3a")


def bar(s, top, bottom, shine=True):
    s.stroke = 3
    s.rect(2, 2, s.w - 4, s.h - 4, s.vgrad(top, bottom), rx=(s.h - 4) / 2, line=True)
    if shine:
        s.rect(10, 5, s.w - 20, (s.h - 4) * 0.3, "white", rx=(s.h - 4) * 0.15, line=False, op=0.35, grad=False)


@piece(320, 28, "the empty groove of a bar")
def ui_bar_bg(s):
    bar(s, "#15122a", "#2f2752", shine=False)


@piece(320, 28, "the health bar's fill in its healthy green (the game's flashes tint it)")
def ui_bar_hp(s):
    bar(s, "#b8f59a", "#4f9a3c")


@piece(320, 28, "the experience bar's fill")
def ui_bar_exp(s):
    bar(s, "#b3f6ff", "#3d7fd9")


@piece(320, 28, "a rating bar's fill on the hero sheet")
def ui_bar_stat(s):
    bar(s, "#ffe0a0", "#e0a630")


@piece(64, 64, "the repair button: a wrench")
def ui_repair(s):
    s.stroke = 3
    s.circle(32, 35, 28, "#1a6f66", grad=False)
    s.circle(32, 31, 28, s.vgrad("#5fd6c4", "#24a89a"))
    s.begin("rotate(45 32 31)")
    s.rect(27, 24, 10, 30, "steel", rx=4)
    s.path("M 22 12 Q 22 4 32 4 Q 42 4 42 12 L 42 22 L 36 26 L 28 26 L 22 22 Z M 29 6 L 29 16 L 35 16 L 35 6 Z",
           "steel")
    s.end()
    s.circle(48, 48, 9, "blood")
    s.line(48, 43, 48, 53, "white", 3)
    s.line(43, 48, 53, 48, "white", 3)


# --- inventory and mission panel ------------------------------------------------

def cell(s, top, bottom, rim):
    s.rect(8, 12, 148, 146, "#15122a", rx=22, line=False, op=0.4, grad=False)
    s.rect(4, 4, 150, 150, s.vgrad(top, bottom), rx=22, line=True)
    s.rect(14, 14, 130, 130, None, rx=16, line=rim)
    s.path("M 26 10 L 134 10 Q 148 10 148 26 L 148 34 Q 80 26 10 36 L 10 26 Q 10 10 26 10 Z", "white", line=False,
           op=0.18, grad=False)


@piece(160, 160, "an inventory cell of class C")
def ui_cell_gray(s):
    cell(s, "#9a98ac", "#5a5870", "#c8c6d8")


@piece(160, 160, "an inventory cell of class B")
def ui_cell_green(s):
    cell(s, "#7fd46a", "#2f6b3a", "#c8ffb0")


@piece(160, 160, "an inventory cell of class A")
def ui_cell_blue(s):
    cell(s, "#6fb4ff", "#243a73", "#b3e0ff")


@piece(160, 160, "an inventory cell of class S")
def ui_cell_purple(s):
    cell(s, "#c48cff", "#4a2a78", "#ecd4ff")


@piece(48, 32, "the plate under an item's count")
def ui_count_frame(s):
    s.stroke = 3
    s.rect(2, 2, 44, 28, s.vgrad("#3a3066", "#1b1736"), rx=12, line=RIM)


def entry_bar(s, face, deep, rim, glow=None):
    s.rect(8, 14, 988, 122, "#15122a", rx=30, line=False, op=0.4, grad=False)
    s.rect(4, 4, 988, 124, s.vgrad(face, deep), rx=30, line=rim)
    s.rect(24, 20, 108, 100, "#15122a", rx=20, line=False, op=0.35, grad=False)
    s.path("M 40 10 L 960 10 Q 984 10 984 30 L 984 36 Q 500 28 12 40 L 12 30 Q 12 10 40 10 Z", "white", line=False,
           op=0.08, grad=False)
    if glow:
        s.rect(960, 30, 18, 80, glow, rx=9, line=False, grad=False)


@piece(340, 236, "a save slot's card: a well for the picture, a dark band for its words")
def ui_slot(s):
    plate(s, 4, 4, 328, 224, 26)
    # the picture's well, behind the thumbnail the game puts in it
    s.rect(52, 8, 236, 136, "#15122a", rx=8, line=False, op=0.5, grad=False)
    # the band for the number, the date, the hero and the place
    s.rect(16, 146, 304, 76, "#15122a", rx=14, line=False, op=0.45, grad=False)
    s.path("M 34 10 L 306 10 Q 324 10 324 26 L 324 30 Q 170 22 12 34 L 12 26 Q 12 10 34 10 Z",
           "#fffaf0", line=False, op=0.08, grad=False)


@piece(1000, 140, "a mission's entry in the mission panel")
def ui_mission_entry(s):
    entry_bar(s, "#3a3066", "#231d45", RIM)


@piece(1000, 140, "the tracked mission's entry in the mission panel")
def ui_mission_entry_selected(s):
    entry_bar(s, "#5a46d6", "#2f2390", "#ffd27a", glow="amber")


@piece(1000, 40, "the line before the secondary missions")
def ui_separator(s):
    # the middle stays free for the panel's "secondary missions" label
    for x0, x1 in ((40, 300), (700, 960)):
        s.rect(x0, 18, x1 - x0, 4, RIM, rx=2, line=False, op=0.5, grad=False)
    for x in (300, 700):
        s.poly([(x, 10), (x + 10, 20), (x, 30), (x - 10, 20)], "gold")
    s.circle(40, 20, 5, "gold", line=False, grad=False)
    s.circle(960, 20, 5, "gold", line=False, grad=False)


@piece(256, 256, "the badge behind a class letter (the letter is drawn by the game)")
def ui_class_badge(s):
    s.glow(128, 128, 128, "amber", 0.4)
    pts = star_path(128, 132, 112, 92, 8, -90)
    s.poly([(x + 4, y + 8) for x, y in pts], "#15122a", line=False, op=0.4, grad=False)
    s.poly(pts, "gold")
    s.circle(128, 132, 74, s.vgrad("#5a46d6", "#2f2390"), line=True)
    s.circle(128, 132, 62, None, line=RIM)


@piece(96, 96, "the lock over a class not reached yet: a dark plate that covers the whole tile")
def ui_lock(s):
    s.rect(2, 2, 92, 92, s.vgrad("#3a3066", "#15122a"), rx=20, line=RIM)
    s.path("M 32 46 L 32 36 Q 32 18 48 18 Q 64 18 64 36 L 64 46", None, width=12)
    s.stroke_path("M 32 46 L 32 36 Q 32 18 48 18 Q 64 18 64 36 L 64 46", "steel", 6)
    s.rect(22, 44, 52, 38, "gold", rx=9)
    s.circle(48, 60, 6, "ink", line=False, grad=False)
    s.rect(45.5, 62, 5, 11, "ink", rx=2, line=False, grad=False)


# --- mission icons -------------------------------------------------------------

def medal(s, face, deep):
    s.circle(66, 70, 58, "#15122a", line=False, op=0.35, grad=False)
    s.circle(64, 64, 58, s.vgrad(face, deep), line=True)
    s.circle(64, 64, 48, None, line=RIM)


@piece(128, 128, "icon of Voviz's main missions")
def mission_voviz(s):
    medal(s, "#6b7a8f", "#2f3342")
    s.path("M 40 96 Q 36 52 64 40 Q 92 52 88 96 Z", "coal")
    s.circle(64, 58, 20, "peach")
    s.path("M 42 56 Q 44 32 64 30 Q 86 30 86 56 Q 74 44 60 46 Q 50 48 42 56 Z", "raven")
    s.stroke_path("M 70 34 Q 76 40 80 50", "lime", 4)
    s.circle(57, 60, 3, "amber", line=False, grad=False)
    s.circle(71, 60, 3, "amber", line=False, grad=False)
    s.line(50, 82, 78, 82, "lime", 4)


@piece(128, 128, "icon of Tarvik's main missions")
def mission_tarvik(s):
    medal(s, "#6fa8ff", "#243a73")
    s.path("M 40 96 Q 36 52 64 40 Q 92 52 88 96 Z", "azure")
    s.line(58, 44, 52, 96, "orange", 5)
    s.circle(64, 58, 20, "peach")
    s.poly([(40, 54), (44, 28), (54, 40), (62, 22), (70, 38), (82, 26), (88, 54), (64, 44)], "chestnut")
    s.circle(57, 62, 3, "ink", line=False, grad=False)
    s.circle(71, 62, 3, "ink", line=False, grad=False)


@piece(128, 128, "icon of the Kepler synchronisation")
def mission_kepler(s):
    medal(s, "#4a3f78", "#15122a")
    s.glow(64, 64, 44, "cyan", 0.6)
    s.ellipse(64, 64, 38, 14, None, line="cyan")
    s.begin("rotate(60 64 64)")
    s.ellipse(64, 64, 38, 14, None, line="violet")
    s.end()
    s.begin("rotate(-60 64 64)")
    s.ellipse(64, 64, 38, 14, None, line="magenta")
    s.end()
    s.circle(64, 64, 9, "white")


@piece(128, 128, "icon of the laboratory gate")
def mission_gate(s):
    medal(s, "#9ee6c4", "#24a89a")
    s.rect(34, 44, 60, 50, "white", rx=4)
    s.path("M 34 44 Q 64 14 94 44 Z", "sky")
    s.rect(54, 62, 20, 32, "azure", rx=2)
    s.rect(70, 70, 30, 20, "gold", rx=4)
    s.rect(74, 74, 10, 6, "ink", line=False, grad=False)


@piece(128, 128, "icon of the hungry creature")
def mission_hunger(s):
    medal(s, "#7f7a96", "#2f2752")
    s.path("M 30 78 Q 40 40 64 42 Q 90 42 98 78 Z", "#1a1530", grad=False)
    s.circle(54, 62, 5, "lime", line=False, grad=False)
    s.circle(74, 62, 5, "lime", line=False, grad=False)
    s.path("M 36 90 Q 64 76 92 90 Q 64 100 36 90 Z", "sky")
    s.poly([(88, 90), (100, 82), (100, 98)], "sky")


@piece(128, 128, "icon of the fist fights")
def mission_fight(s):
    medal(s, "#e0627a", "#7a1f3a")
    s.rect(36, 44, 56, 44, "white", rx=16)
    for x in (44, 58, 72):
        s.line(x, 46, x, 60, "ink", 3, op=0.5)
    s.rect(30, 62, 26, 24, "white", rx=10)
    s.rect(42, 86, 40, 16, "crimson", rx=4)


@piece(128, 128, "icon of the samurai's chest")
def mission_chest(s):
    medal(s, "#c99a6e", "#7b4a2e")
    chest_shape(s, 30, 42, 68, 52)


@piece(128, 128, "icon of the recruit's test")
def mission_recruit(s):
    medal(s, "#9aa85a", "#4f5a22")
    s.poly(star_path(64, 64, 34, 15), "gold")
    s.circle(64, 64, 8, "crimson", line=False, grad=False)


@piece(128, 128, "icon of the pirate's compass")
def mission_compass(s):
    medal(s, "#5fd6c4", "#1a6f66")
    compass_shape(s, 64, 64, 38)


@piece(128, 128, "icon of the spider queen")
def mission_spider(s):
    medal(s, "#a98be0", "#2f2752")
    spider_shape(s, 64, 70, 0.9)


# --- shared shapes for icons and objects ---------------------------------------

def chest_shape(s, x, y, w, h):
    s.rect(x, y + h * 0.35, w, h * 0.65, "leather", rx=4)
    s.path("M %s %s L %s %s Q %s %s %s %s Z" % (x, y + h * 0.38, x, y + h * 0.2, x + w / 2, y - h * 0.2, x + w,
                                             y + h * 0.2) + " L %s %s Z" % (x + w, y + h * 0.38), "#9a5e3a")
    s.rect(x + w * 0.12, y + h * 0.05, w * 0.1, h * 0.95, "gold", rx=2)
    s.rect(x + w * 0.78, y + h * 0.05, w * 0.1, h * 0.95, "gold", rx=2)
    s.rect(x + w * 0.4, y + h * 0.3, w * 0.2, h * 0.28, "gold", rx=3)
    s.circle(x + w * 0.5, y + h * 0.42, w * 0.03, "ink", line=False, grad=False)


def compass_shape(s, cx, cy, r):
    s.circle(cx, cy, r, "gold")
    s.circle(cx, cy, r * 0.78, "cream")
    for a in range(0, 360, 45):
        x1, y1 = cx + r * 0.62 * math.cos(math.radians(a)), cy + r * 0.62 * math.sin(math.radians(a))
        x2, y2 = cx + r * 0.74 * math.cos(math.radians(a)), cy + r * 0.74 * math.sin(math.radians(a))
        s.line(x1, y1, x2, y2, "ink", 3, op=0.6)
    s.poly([(cx + r * 0.5, cy - r * 0.5), (cx + r * 0.1, cy + r * 0.1), (cx - r * 0.1, cy - r * 0.1)], "crimson")
    s.poly([(cx - r * 0.5, cy + r * 0.5), (cx + r * 0.1, cy + r * 0.1), (cx - r * 0.1, cy - r * 0.1)], "steel")
    s.circle(cx, cy, r * 0.08, "ink", line=False, grad=False)
    s.rect(cx - r * 0.15, cy - r * 1.18, r * 0.3, r * 0.22, "gold", rx=3)


def spider_shape(s, cx, cy, k):
    for side in (-1, 1):
        for i, a in enumerate((-40, -10, 20, 50)):
            x1 = cx + side * 14 * k
            y1 = cy + (i - 1.5) * 6 * k
            x2 = cx + side * 44 * k
            y2 = cy + a * 0.6 * k - 18 * k
            x3 = cx + side * 54 * k
            y3 = cy + a * 0.9 * k + 10 * k
            s.cord("M %s %s Q %s %s %s %s L %s %s" % (x1, y1, (x1 + x2) / 2, y2 - 12 * k, x2, y2, x3, y3), "plum",
                   max(3, 5 * k))
    s.ellipse(cx, cy + 14 * k, 24 * k, 28 * k, "plum")
    s.circle(cx, cy - 14 * k, 16 * k, "#4a2a60")
    s.poly(star_path(cx, cy + 16 * k, 10 * k, 4 * k, 4, 0), "blood", line=False, grad=False)
    for dx in (-6, 6):
        s.circle(cx + dx * k, cy - 16 * k, 4 * k, "lime", line=False, grad=False)
    s.poly([(cx - 12 * k, cy - 28 * k), (cx - 8 * k, cy - 40 * k), (cx - 2 * k, cy - 28 * k), (cx + 2 * k, cy - 28 * k),
            (cx + 8 * k, cy - 40 * k), (cx + 12 * k, cy - 28 * k)], "gold")


# --- map -------------------------------------------------------------------------

@piece(128, 128, "a lit place on the map: a glowing medallion over the painted place")
def map_place(s):
    s.glow(64, 64, 64, "amber", 0.55)
    s.circle(64, 64, 48, None, line="#ffd27a")
    s.circle(64, 64, 52, None, line=INK)
    s.stroke_path("M 30 40 A 40 40 0 0 1 64 22", "white", 4, op=0.8)


@piece(160, 160, "the ring marking where the player is on the map")
def map_focus(s):
    s.glow(80, 80, 80, "cyan", 0.5)
    s.circle(80, 80, 64, None, line=INK)
    s.stroke_path("M 80 16 A 64 64 0 1 1 79.9 16", "cyan", 8)
    for a in (0, 90, 180, 270):
        x, y = 80 + 68 * math.cos(math.radians(a)), 80 + 68 * math.sin(math.radians(a))
        s.circle(x, y, 8, "cyan")


@piece(96, 96, "the pin marking the mission goal on the map")
def map_goal(s):
    s.shadow(48, 90, 16, 5, 0.35)
    s.line(48, 40, 48, 88, "ink", 6)
    s.poly([(50, 8), (90, 22), (50, 38)], "crimson")
    s.poly(star_path(62, 23, 8, 3.5), "gold", line=False, grad=False)
    s.circle(48, 8, 6, "gold")


def main(names):
    if not names or "faces" in names:
        faces()
        names = [n for n in names if n != "faces"]
    PIECES.write(names, "interface piece")


if __name__ == "__main__":
    main(sys.argv[1:])
