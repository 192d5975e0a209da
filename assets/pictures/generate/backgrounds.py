"""The location backgrounds drawn by script (1280x720 each).

Run from this folder: python3 backgrounds.py [name ...]; it writes ../bg_NAME.svg.
Clickable things (doors, the stove, the computer) are drawn here and the
layouts put their buttons over them, so what a player taps is always where
it looks to be.
"""
import math
import random
import sys

from art import (INK, P, Svg, bg, bush, c, cloud, door, floor_planks, house, lamp, lift, mix, peaks,
                 pine, ridge, road, rock, sink, sky, star_path, stars, tree, vignette, wall_paper, window)

OUT = "../"
SCENES = {}


def scene(fn):
    SCENES[fn.__name__] = fn
    return fn


# --- shared interior pieces -------------------------------------------------

def skirting(s, y, col="cream"):
    s.rect(-10, y - 18, s.w + 20, 22, col, line=True)


def picture_frame(s, x, y, w, h, inner="sky", hill="grass"):
    s.rect(x, y, w, h, "gold", rx=4)
    s.rect(x + 10, y + 10, w - 20, h - 20, inner, line=False)
    s.poly([(x + 10, y + h - 10), (x + w * 0.4, y + h * 0.45), (x + w * 0.7, y + h - 10)], hill, line=False,
           grad=False)
    s.circle(x + w * 0.72, y + h * 0.32, 10, "amber", line=False, grad=False)


def outdoor_window(s, x, y, w, h, night=False):
    s.rect(x - 14, y - 14, w + 28, h + 28, "cream", rx=6)
    sk = s.vgrad("#26204a", "#4a3f78") if night else s.vgrad("#7cc4f0", "#ffe0bd")
    s.rect(x, y, w, h, sk, line=True)
    if night:
        s.circle(x + w * 0.7, y + h * 0.3, 18, "cream", line=False, grad=False)
        s.circle(x + w * 0.7 + 8, y + h * 0.3 - 4, 16, "#26204a", line=False, grad=False)
    else:
        s.circle(x + w * 0.25, y + h * 0.35, 14, "white", line=False, op=0.9, grad=False)
        s.circle(x + w * 0.25 + 18, y + h * 0.35 - 6, 18, "white", line=False, op=0.9, grad=False)
    for i in range(4):
        bx = x + 10 + i * (w - 20) / 4
        hh = h * (0.3 + 0.12 * ((i * 7) % 3))
        s.rect(bx, y + h - hh, (w - 20) / 4 - 6, hh, "#b3a9dc" if not night else "#2f2752", line=False)
    s.line(x + w / 2, y, x + w / 2, y + h, "cream", 8)
    s.line(x, y + h / 2, x + w, y + h / 2, "cream", 8)
    s.rect(x - 24, y + h + 10, w + 48, 16, "cream", rx=4)


# --- the scenes -------------------------------------------------------------

@scene
def start(s):
    """Title screen: night over the roofs of Velgrad, the portal glowing far away."""
    sky(s, "#15122a", "#2f2752", "#6b3a8c", "#f0803c")
    stars(s, 90, 3, 380)
    s.glow(640, 330, 330, "violet", 0.45, 1.0, 0.75)
    s.glow(640, 330, 150, "cyan", 0.5)
    s.ellipse(640, 330, 70, 96, "#dff9ff", line=False, op=0.85, grad=False)
    s.ellipse(640, 330, 46, 66, "white", line=False, op=0.9, grad=False)
    ridge(s, 480, 70, "#4a3f78", 11, step=120)
    ridge(s, 540, 60, "#2f2752", 12, step=90)
    rnd = random.Random(5)
    x = -20
    while x < 1300:
        w = rnd.choice([70, 90, 110, 130])
        h = rnd.choice([120, 160, 200, 260, 300])
        if 520 < x < 760:
            h = min(h, 130)
        s.rect(x, 720 - h, w, h, "#1d1838", line=False, grad=False)
        for wy in range(720 - h + 20, 700, 34):
            for wx in range(int(x) + 12, int(x + w) - 16, 26):
                if rnd.random() < 0.35:
                    s.rect(wx, wy, 12, 16, "amber", line=False, op=rnd.uniform(0.5, 0.95), grad=False)
        if rnd.random() < 0.4:
            s.poly([(x, 720 - h), (x + w / 2, 720 - h - 40), (x + w, 720 - h)], "#1d1838", line=False, grad=False)
        x += w + rnd.choice([0, 6, 12])
    s.rect(0, 650, 1280, 70, s.vgrad(("#15122a", 0), ("#15122a", 0.9)), line=False)


@scene
def home_kitchen(s):
    """The heroes' kitchen: stove on the left, table in the middle, fridge and window on the right."""
    wall_paper(s, 520, "#f2dcc0", stripe="#e0a630")
    # tiles behind the counter
    for yy in range(300, 420, 30):
        for xx in range(150, 640, 40):
            s.rect(xx + (20 if (yy // 30) % 2 else 0), yy, 38, 28, "#e8f4f0", line=False, op=0.7, grad=False)
    s.line(150, 300, 660, 300, "ink", 3, op=0.3)
    outdoor_window(s, 760, 130, 240, 170)
    # upper cupboards
    for i in range(3):
        s.rect(170 + i * 150, 110, 140, 150, "teal", rx=8)
        s.rect(182 + i * 150, 122, 116, 126, "teal", rx=6)
        s.circle(290 + i * 150 - (104 if i % 2 else 0), 230, 6, "gold")
    # shelf with jars
    s.rect(1060, 200, 170, 14, "leather", rx=4)
    for i, col in enumerate(["orange", "mint", "crimson", "mustard"]):
        s.rect(1070 + i * 40, 150, 30, 50, col, rx=8)
        s.rect(1068 + i * 40, 142, 34, 12, "cream", rx=4)
    floor_planks(s, 520, "#a0724f")
    # counter with stove
    s.rect(140, 420, 520, 180, "cream", rx=6)
    s.rect(130, 404, 540, 24, "paper", rx=6)
    # the oven under the hob, so the stove reads as one thing to tap
    s.rect(172, 440, 236, 150, "#dfe7f2", rx=8)
    for i in range(4):
        s.circle(208 + i * 54, 460, 9, "coal")
        s.line(208 + i * 54, 452, 208 + i * 54, 460, "white", 3, op=0.8)
    s.rect(196, 482, 188, 14, "steel", rx=6)
    s.rect(200, 506, 180, 70, "coal", rx=10)
    s.glow(290, 546, 90, "amber", 0.35, 1.0, 0.45)
    s.stroke_path("M 214 520 L 244 520", "white", 5, op=0.35)
    s.rect(500, 450, 150, 130, "cream", rx=6)
    s.rect(558, 470, 34, 8, "steel", rx=4)
    # stove top and pot
    s.rect(180, 388, 220, 22, "coal", rx=4)
    s.ellipse(240, 386, 46, 10, "slate", line=True)
    s.ellipse(340, 386, 46, 10, "slate", line=True)
    s.rect(300, 320, 84, 64, "crimson", rx=10)
    s.rect(290, 316, 104, 16, "crimson", rx=8)
    s.rect(330, 300, 24, 14, "coal", rx=5)
    for i in range(3):
        s.stroke_path("M %d 292 q -12 -20 0 -40 q 12 -20 0 -40" % (316 + i * 26), "white", 6, op=0.55)
    # fridge
    s.rect(1040, 260, 170, 340, "#dfe7f2", rx=16)
    s.line(1040, 380, 1210, 380, "ink", 4)
    s.rect(1060, 300, 12, 56, "steel", rx=5)
    s.rect(1060, 400, 12, 80, "steel", rx=5)
    s.rect(1120, 300, 40, 40, "mustard", rx=4)
    s.circle(1150, 420, 14, "rose")
    # table and chairs
    s.shadow(830, 640, 220, 22, 0.25)
    s.rect(650, 470, 360, 26, "#b57a4c", rx=8)
    s.rect(676, 494, 20, 140, "#8a5a36", rx=6)
    s.rect(964, 494, 20, 140, "#8a5a36", rx=6)
    s.ellipse(770, 462, 40, 10, "white")
    s.rect(880, 420, 44, 44, "white", rx=8)
    s.rect(888, 430, 28, 14, "orange", rx=5, line=False)
    s.circle(810, 440, 22, "orange")
    s.circle(838, 448, 18, "lime")
    vignette(s, 0.25)


@scene
def home_hallway(s):
    """The hallway: the front door, a coat rack, the computer desk and doors to the rooms."""
    wall_paper(s, 540, "#c9d9e8", stripe="#8fd3ff")
    floor_planks(s, 540, "#8a6446")
    skirting(s, 542)
    # door to the bedroom (left) and kitchen (right)
    # the kitchen door stays clear of the display's buttons on the right edge
    for x, label in [(120, "bed"), (950, "kit")]:
        s.rect(x - 14, 166, 188, 380, "cream", rx=6)
        s.rect(x, 180, 160, 362, "#b98a5e", rx=4)
        s.rect(x + 18, 206, 124, 140, "#c99a6e", rx=4)
        s.rect(x + 18, 370, 124, 150, "#c99a6e", rx=4)
        s.circle(x + 140 if label == "bed" else x + 22, 380, 8, "gold")
        # a round plaque on each door says which room is behind it
        s.circle(x + 80, 276, 38, "cream")
        if label == "bed":
            s.path("M %d 254 A 24 24 0 1 0 %d 298 A 18 18 0 1 1 %d 254 Z" % (x + 86, x + 86, x + 86), "navy")
            s.poly(star_path(x + 98, 262, 9, 4), "gold", line=False, grad=False)
        else:
            s.rect(x + 60, 268, 40, 30, "crimson", rx=8)
            s.path("M %d 274 q 14 2 0 16" % (x + 100), None)
            for i in range(2):
                s.stroke_path("M %d 262 q -6 -8 0 -16" % (x + 72 + i * 16), "slate", 4, op=0.8)
    # front door in the middle, with a mat
    s.rect(520, 120, 240, 430, "cream", rx=8)
    s.rect(540, 140, 200, 404, "navy", rx=6)
    s.rect(566, 166, 148, 150, "#2f4a8a", rx=4)
    s.rect(580, 180, 120, 122, "sky", line=False, op=0.5)
    s.rect(566, 340, 148, 180, "#2f4a8a", rx=4)
    s.circle(718, 360, 9, "gold")
    s.ellipse(640, 580, 150, 26, "crimson")
    s.ellipse(640, 580, 110, 16, "wine", line=False)
    # coat rack between front door and bedroom door
    s.rect(376, 130, 14, 420, "leather", rx=5)
    s.rect(336, 540, 94, 14, "leather", rx=5)
    s.path("M 383 180 L 350 150 M 383 180 L 416 150", None)
    s.path("M 340 190 Q 326 260 344 330 L 380 330 Q 392 260 372 190 Z", "azure")
    s.path("M 392 200 Q 420 270 408 320 L 438 320 Q 446 260 420 196 Z", "olive")
    # computer desk, right of the door: monitor and keyboard on top, the
    # tower on the floor beneath, all inside the computer's button
    s.shadow(852, 600, 110, 14, 0.25)
    s.rect(772, 420, 166, 22, "#a0724f", rx=6)
    s.rect(784, 440, 16, 150, "#7b4a2e", rx=5)
    s.rect(910, 440, 16, 150, "#7b4a2e", rx=5)
    s.rect(788, 296, 134, 104, "coal", rx=10)
    s.rect(800, 308, 110, 80, "#1e3a5a", rx=4, line=False)
    s.glow(855, 348, 100, "cyan", 0.3)
    s.line(812, 326, 870, 326, "cyan", 4, op=0.8)
    s.line(812, 346, 892, 346, "cyan", 4, op=0.6)
    s.line(812, 366, 852, 366, "lime", 4, op=0.7)
    s.rect(842, 400, 26, 20, "coal", rx=3)
    s.rect(800, 408, 110, 12, "slate", rx=4)
    s.rect(828, 500, 44, 86, "coal", rx=6)
    s.circle(850, 516, 5, "lime", line=False, grad=False)
    s.line(838, 540, 862, 540, "slate", 3)
    # lamp on the ceiling
    s.line(640, 0, 640, 50, "ink", 4)
    s.path("M 600 80 Q 640 40 680 80 Z", "mustard")
    s.glow(640, 90, 160, "amber", 0.35)
    vignette(s, 0.25)


@scene
def waterfall(s):
    """Waterfall Kelly: a fall between mossy cliffs into a pool, a fishing spot on the rocks."""
    sky(s, "#7cc4f0", "#b9e2f7", "#ffe0bd", h=420)
    cloud(s, 180, 90, 0.8)
    cloud(s, 980, 70, 0.7)
    ridge(s, 360, 60, "#a9b6dc", 21, step=120)
    ridge(s, 410, 50, "#86a7b8", 22, step=100)
    # cliffs
    s.path("M -20 720 L -20 150 Q 120 120 250 160 Q 420 140 500 190 L 520 720 Z", "#6f7d6a")
    s.path("M 1300 720 L 1300 140 Q 1150 120 1000 170 Q 860 150 780 200 L 760 720 Z", "#6f7d6a")
    for x, y, k in [(60, 200, 1.2), (330, 190, 1.0), (1180, 190, 1.2), (900, 200, 1.0)]:
        bush(s, x, y, k, "moss")
    # the fall
    s.rect(500, 180, 280, 330, s.vgrad("#d8f4ff", "#8fd3ff", "#5bb8e8"), line=True)
    rnd = random.Random(4)
    for i in range(14):
        x = 515 + i * 19
        s.line(x, 190 + rnd.uniform(0, 40), x, 500 - rnd.uniform(0, 40), "white", 5, op=0.6)
    s.glow(640, 520, 260, "white", 0.7, 1.0, 0.35)
    # pool
    s.ellipse(640, 600, 520, 110, s.vgrad("#8fd3ff", "#3d7fd9"), line=True)
    for x, y, w in [(420, 580, 90), (760, 620, 120), (600, 650, 70), (900, 600, 60)]:
        s.line(x, y, x + w, y, "white", 4, op=0.6)
    # foam
    for i in range(9):
        s.circle(520 + i * 30, 512 + (i % 2) * 8, 22, "white", line=False, op=0.9, grad=False)
    # rocks in front with the fishing spot
    rock(s, 230, 680, 1.6, "steel")
    rock(s, 1060, 690, 1.9, "#7f8aa0")
    rock(s, 330, 700, 0.9, "#7f8aa0")
    bush(s, 120, 700, 1.2, "grass")
    bush(s, 1200, 700, 1.0, "grass")
    # reeds
    for x in [150, 175, 1130, 1160, 1185]:
        s.stroke_path("M %d 720 Q %d 640 %d 590" % (x, x - 6, x + 8), "forest", 6)


@scene
def vigiriya(s):
    """Vigiriya district: the laundry on the left, the supermarket on the right, the road back to Velgrad."""
    sky(s, "#8cc9f0", "#c8e6f5", "#ffe6c4", h=460)
    cloud(s, 520, 80, 0.7)
    cloud(s, 1060, 120, 0.55)
    ridge(s, 330, 40, "#c2b8dd", 31, step=140)
    for x, h in [(40, 250), (200, 310), (980, 280), (1160, 240)]:
        s.rect(x, 460 - h, 130, h, "#b3a9dc", line=False, grad=False)
    # laundry
    house(s, 150, 520, 360, 260, "#9ee6c4", "teal", rows=1, cols=3, roof_kind="flat")
    s.rect(190, 400, 280, 120, "white", rx=6)
    for i in range(3):
        s.circle(240 + i * 90, 460, 34, "steel")
        s.circle(240 + i * 90, 460, 22, "sky")
        s.stroke_path("M %d 456 q 10 -10 20 0" % (226 + i * 90), "white", 4)
    s.rect(210, 226, 240, 40, "crimson", rx=10)
    for i in (0, 1, 3, 4):
        s.circle(236 + i * 48, 246, 8, "white", line=False, grad=False)
    # a shirt on the sign, so the laundry reads without words
    s.path("M 316 232 L 344 232 L 358 242 L 352 252 L 346 248 L 346 262 L 314 262 L 314 248 L 308 252 "
           "L 302 242 Z", "white", grad=False, width=3)
    # washing line
    s.stroke_path("M 520 300 Q 600 330 680 300", "ink", 3)
    for x, col in [(546, "rose"), (590, "mustard"), (636, "azure")]:
        s.rect(x, 310, 30, 40, col, rx=4)
    # supermarket
    house(s, 760, 520, 420, 300, "#f4ead8", "orange", rows=0, cols=4, roof_kind="flat")
    for x in (790, 1080):
        window(s, x, 300, 56, 46)
    s.rect(780, 360, 380, 24, "orange", rx=6)
    for i in range(8):
        s.rect(780 + i * 47.5, 360, 24, 24, "white", line=False, op=0.8, grad=False)
    s.rect(880, 400, 180, 120, "sky", rx=4)
    s.line(970, 400, 970, 520, "ink", 4)
    s.rect(850, 240, 240, 50, "mustard", rx=12)
    # a shopping cart on the sign
    s.stroke_path("M 938 250 L 948 250 L 956 274 L 990 274 L 998 256 L 951 256", "white", 5)
    s.circle(960, 282, 4, "white", line=False, grad=False)
    s.circle(986, 282, 4, "white", line=False, grad=False)
    for i in range(3):
        s.rect(1100 - i * 12, 470 + i * 2, 50, 36, "steel", rx=6)
    # pavement and road
    s.rect(-10, 520, 1300, 50, "#d9d0c0", line=True)
    road(s, 570)
    lamp(s, 620, 520)
    tree(s, 100, 540, 0.9)
    # arrow sign to Velgrad
    s.rect(600, 600, 12, 110, "coal", rx=4)
    s.poly([(540, 600), (680, 600), (700, 624), (680, 648), (540, 648)], "azure")


@scene
def supermarket(s):
    """Inside the supermarket: the grocery counter on the left, the juice shelf on the right, the exit behind."""
    wall_paper(s, 500, "#eef0e8", stripe="#9ee6c4")
    floor = s.vgrad("#e8ddc8", "#b9ab96")
    s.rect(-10, 500, 1300, 230, floor, line=False)
    for i in range(0, 1300, 80):
        s.line(i, 500, i - 200 + (i - 640) * 0.6, 720, "ink", 2, op=0.15)
    s.line(-10, 560, 1290, 560, "ink", 2, op=0.15)
    s.line(-10, 640, 1290, 640, "ink", 2, op=0.15)
    # ceiling lights hang low, clear of the hero's card and the place's name along the top
    for x in [440, 840]:
        s.line(x - 60, -10, x - 60, 100, "ink", 3)
        s.line(x + 60, -10, x + 60, 100, "ink", 3)
        s.rect(x - 90, 96, 180, 16, "white", rx=8)
        s.glow(x, 116, 160, "white", 0.5, 1.0, 0.5)
    # exit door at the back
    s.rect(560, 190, 160, 310, "cream", rx=6)
    s.rect(574, 204, 62, 296, "sky", line=True)
    s.rect(644, 204, 62, 296, "sky", line=True)
    s.rect(600, 150, 80, 30, "grass", rx=6)
    s.poly([(620, 165), (640, 155), (640, 175)], "white", line=False, grad=False)
    s.rect(640, 161, 20, 8, "white", line=False, grad=False)
    # grocery counter
    s.rect(120, 380, 380, 150, "teal", rx=8)
    s.rect(110, 366, 400, 22, "paper", rx=6)
    s.rect(150, 410, 320, 90, "#1f8c80", rx=6)
    for i, col in enumerate(["orange", "crimson", "lime", "mustard", "rose"]):
        s.circle(180 + i * 60, 346, 22, col)
    s.rect(400, 300, 70, 60, "coal", rx=6)
    s.rect(410, 310, 50, 24, "lime", rx=3, line=False)
    s.rect(130, 170, 360, 100, "white", rx=10)
    for i, col in enumerate(["crimson", "orange", "grass"]):
        s.rect(160 + i * 110, 195, 80, 50, col, rx=8)
    # juice shelf
    s.rect(820, 170, 360, 360, "#d6c4a8", rx=8)
    for r in range(4):
        y = 250 + r * 80
        s.rect(830, y, 340, 12, "leather", rx=3)
        for q in range(7):
            col = ["orange", "crimson", "lime", "mustard", "rose", "mint", "amber"][(q + r * 3) % 7]
            s.rect(842 + q * 46, y - 56, 34, 56, col, rx=6)
            s.rect(850 + q * 46, y - 66, 18, 12, "white", rx=3)
    s.rect(900, 130, 200, 40, "orange", rx=10)
    # basket on the floor
    s.rect(600, 600, 100, 60, "crimson", rx=8)
    s.path("M 610 600 Q 650 560 690 600", None)
    vignette(s, 0.2)


@scene
def cave(s):
    """Spider Grotto: a cave mouth in a cliff at dusk, webs in the corners, the path on to Kagiyar."""
    sky(s, "#2f2752", "#6b3a8c", "#f0a070", h=430)
    stars(s, 30, 8, 200)
    ridge(s, 380, 80, "#4a3f78", 41, step=110)
    s.path("M -20 720 L -20 120 Q 200 60 420 110 Q 640 40 860 100 Q 1080 50 1300 130 L 1300 720 Z", "#5a5570")
    for x, y, w in [(120, 260, 160), (980, 240, 200), (300, 420, 120), (900, 430, 140)]:
        s.path("M %d %d q %d -30 %d 0" % (x, y, w / 2, w), None, width=3)
    # the mouth
    s.path("M 420 600 Q 400 300 640 250 Q 880 300 860 600 Z", "#1a1530", grad=False)
    s.glow(640, 470, 180, "amber", 0.12, 1.0, 0.8)
    for i in range(7):
        x = 460 + i * 58
        s.poly([(x, 262 + abs(3 - i) * 14), (x + 16, 330 + (i % 3) * 18), (x + 32, 262 + abs(3 - i) * 14)],
               "#8e8aa0")
    # big round eyes deep inside, sad rather than fierce: the starving thing
    s.glow(640, 452, 80, "amber", 0.3)
    for dx in (-26, 26):
        s.circle(640 + dx, 452, 15, "amber", line=False, grad=False)
        s.circle(640 + dx, 455, 8, "#1a1530", line=False, grad=False)
        s.circle(636 + dx, 447, 3.5, "white", line=False, grad=False)
    s.stroke_path("M 606 426 Q 614 420 628 428 M 674 426 Q 666 420 652 428", "amber", 4, op=0.6)
    # webs in the corners
    for cx, cy, sx in [(0, 0, 1), (1280, 0, -1)]:
        for r in (90, 150, 210):
            s.stroke_path("M %d %d Q %d %d %d %d" % (cx + sx * r, cy, cx + sx * r * 0.7, cy + r * 0.7, cx, cy + r),
                          "white", 3, op=0.5)
        for a in (10, 40, 70):
            import math as m
            s.line(cx, cy, cx + sx * 240 * m.cos(m.radians(a)), cy + 240 * m.sin(m.radians(a)), "white", 3, op=0.5)
    # ground and path
    s.rect(-10, 600, 1300, 130, s.vgrad("#6d6479", "#3b3350"), line=False)
    s.path("M 560 600 Q 620 660 520 730 L 760 730 Q 700 660 720 600 Z", "#8a7f80", line=False, grad=False)
    # what it has licked clean: an empty bowl and fish bones by the mouth
    s.path("M 470 592 L 546 592 Q 542 620 508 622 Q 474 620 470 592 Z", "leather")
    s.ellipse(508, 592, 38, 7, "#3a2a24", grad=False)
    s.stroke_path("M 752 600 L 812 592", "paper", 4)
    for x in (764, 776, 788, 800):
        s.stroke_path("M %d 588 L %d 604" % (x, x + 2), "paper", 3)
    s.poly([(812, 592), (826, 582), (826, 602)], "paper")
    rock(s, 300, 640, 1.4, "#7f7a96")
    rock(s, 1080, 660, 1.5, "#7f7a96")
    s.rect(920, 520, 12, 110, "leather", rx=4)
    s.poly([(880, 520), (1020, 520), (1040, 544), (1020, 568), (880, 568)], "sand")
    for x in [180, 1180]:
        s.stroke_path("M %d 720 Q %d 650 %d 610" % (x, x + 10, x - 6), "olive", 6)


@scene
def predatory_path(s):
    """The Predatory Path: a dark forest road, an abandoned house on the left, a locked home on the right."""
    sky(s, "#3a4a6e", "#7d7fa8", "#e8b59a", h=440)
    ridge(s, 360, 70, "#4f5c7a", 51, step=90)
    for i, x in enumerate(range(-40, 1320, 70)):
        pine(s, x, 430 + (i % 3) * 12, 0.9 + (i % 2) * 0.2, "#2f4a3e")
    s.rect(-10, 430, 1300, 300, s.vgrad("#556b45", "#2f3d2b"), line=False)
    # the road
    s.path("M 520 730 Q 600 560 620 430 L 660 430 Q 700 560 800 730 Z", "#9a8a70", line=False, grad=False)
    # abandoned house (left)
    house(s, 150, 560, 300, 220, "#8a7f74", "#5a4a44", rows=1, cols=2)
    s.rect(262, 460, 76, 100, "#3a2f2a", rx=4)
    for x1, y1, x2, y2 in [(262, 470, 338, 550), (338, 470, 262, 550)]:
        s.line(x1, y1, x2, y2, "leather", 10)
    s.path("M 180 340 L 240 400", None)
    s.poly([(360, 330), (420, 330), (400, 300)], "#5a4a44")
    # locked home (right), tidier, with a lantern
    house(s, 850, 560, 300, 240, "#c9a46a", "wine", rows=1, cols=2, lit=True)
    door(s, 970, 460, 60, 100, "leather")
    s.rect(990, 490, 20, 26, "steel", rx=4)
    s.path("M 992 490 Q 1000 476 1008 490", None, width=4)
    lamp(s, 1190, 580, 200)
    # fog
    s.glow(640, 600, 500, "white", 0.25, 1.0, 0.25)
    for x in [80, 560, 1220]:
        bush(s, x, 720, 1.3, "#3f5e36")
    vignette(s, 0.35)


@scene
def etale(s):
    """City of Etale: the tall Guardhall building in the middle, the highway turning off on the right."""
    sky(s, "#5fa8e6", "#a8d8f2", "#ffe6c4", h=520)
    cloud(s, 160, 110, 0.8)
    cloud(s, 1040, 80, 0.6)
    for x, h in [(20, 260), (150, 320), (1000, 300), (1140, 260)]:
        s.rect(x, 520 - h, 120, h, "#b3a9dc", line=False, grad=False)
    # Guardhall tower
    # its top stays below the place's name, so his shield is seen
    s.rect(480, 160, 320, 360, "steel", rx=6)
    s.rect(520, 120, 240, 50, "navy", rx=6)
    guardhall_shield(s, 640, 132, 0.75)
    for r in range(4):
        for q in range(4):
            s.rect(505 + q * 74, 196 + r * 54, 50, 36, "sky", rx=3)
            s.line(512 + q * 74, 204 + r * 54, 524 + q * 74, 200 + r * 54, "white", 3, op=0.8)
    s.rect(580, 430, 120, 90, "navy", rx=4)
    s.line(640, 434, 640, 520, "ink", 4)
    s.rect(560, 410, 160, 20, "gold", rx=6)
    # side houses
    house(s, 170, 520, 240, 190, "#f2cc8f", "crimson", rows=1, cols=2, door_col="navy")
    house(s, 860, 520, 200, 170, "#e07a5f", "#8f5251", rows=1, cols=2)
    s.rect(-10, 520, 1300, 50, "#d9d0c0")
    road(s, 570)
    # highway ramp on the right, its sign kept inside the part every window shows
    s.path("M 980 570 L 1300 450 L 1300 520 L 1060 600 Z", "slate")
    s.rect(1014, 454, 10, 110, "coal", rx=3)
    s.rect(950, 400, 150, 54, "forest", rx=8)
    s.poly([(1070, 412), (1092, 427), (1070, 442)], "white", line=False, grad=False)
    s.rect(970, 422, 80, 10, "white", rx=4, line=False, grad=False)
    lamp(s, 440, 520)
    lamp(s, 820, 520)
    tree(s, 120, 540, 0.8)


@scene
def north(s):
    """Castle of the Ages in the snowy north, a great rock in front where silicon glitters."""
    sky(s, "#7aa8d8", "#c8dcf0", "#f4ead8", h=480)
    peaks(s, 420, "#a9b6dc", [(120, 220, 200), (420, 260, 220), (900, 240, 240), (1200, 200, 180)], snow="white")
    ridge(s, 460, 50, "#cfd8ea", 61, step=100)
    # castle
    cx = 880
    for x, w, h in [(cx - 180, 80, 260), (cx + 100, 80, 260)]:
        s.rect(x, 470 - h, w, h, "#8e8aa0")
        for i in range(4):
            s.rect(x - 6 + i * 24, 470 - h - 22, 16, 24, "#8e8aa0", rx=2)
        s.poly([(x - 10, 470 - h - 22), (x + w / 2, 470 - h - 100), (x + w + 10, 470 - h - 22)], "wine")
        s.rect(x + 28, 470 - h + 50, 24, 40, "#2b2140", rx=10, grad=False)
    s.rect(cx - 100, 280, 200, 190, "#a09cb0")
    for i in range(8):
        s.rect(cx - 106 + i * 26, 258, 18, 26, "#a09cb0", rx=2)
    door(s, cx - 45, 350, 90, 120, "#3a2f2a", arch=True)
    s.line(cx - 45, 380, cx + 45, 380, "coal", 6)
    s.line(cx - 45, 420, cx + 45, 420, "coal", 6)
    s.rect(cx - 6, 170, 8, 90, "coal")
    s.poly([(cx + 2, 172), (cx + 60, 190), (cx + 2, 208)], "crimson")
    # snow ground
    s.rect(-10, 470, 1300, 260, s.vgrad("#ffffff", "#d6dcef"), line=False)
    # the rock with silicon crystals
    s.path("M 170 640 L 210 470 L 330 420 L 450 480 L 500 640 Z", "#7f7a96")
    s.path("M 330 420 L 350 560 L 450 480", None)
    for x, y, k in [(260, 520, 1.0), (400, 560, 0.8), (300, 600, 0.7)]:
        s.poly([(x, y), (x + 12 * k, y - 40 * k), (x + 24 * k, y)], "sky")
        s.poly([(x + 14 * k, y), (x + 28 * k, y - 28 * k), (x + 38 * k, y)], "cyan")
        s.glow(x + 16 * k, y - 16 * k, 40 * k, "cyan", 0.4)
    s.path("M 200 480 Q 260 440 330 420 Q 400 440 440 470 Q 380 470 330 450 Q 260 460 200 480 Z", "white",
           line=False, grad=False)
    for x in [60, 620, 1220]:
        pine(s, x, 700, 0.9, "forest", snow="white")
    # falling snow
    import random as R
    rr = R.Random(9)
    for _ in range(70):
        s.circle(rr.uniform(0, 1280), rr.uniform(0, 700), rr.choice([2, 3, 4]), "white", line=False, op=0.8, grad=False)


@scene
def dump(s):
    """The Dead City: a ruined street with a great rubbish heap in the middle."""
    sky(s, "#8a8fa8", "#c9c1b8", "#e8c9a0", h=450)
    s.glow(640, 420, 520, "amber", 0.25, 1.0, 0.35)
    for i, (x, w, h) in enumerate([(20, 140, 300), (180, 110, 240), (950, 150, 320), (1120, 130, 260)]):
        s.rect(x, 450 - h, w, h, "#8e8aa0")
        s.poly([(x, 450 - h), (x + w * 0.4, 450 - h + 30), (x + w * 0.7, 450 - h - 10), (x + w, 450 - h + 20),
                (x + w, 450 - h + 40), (x, 450 - h + 40)], "#a09cb0")
        for r in range(3):
            for q in range(2):
                s.rect(x + 20 + q * (w / 2), 450 - h + 70 + r * 70, 36, 44, "#3a3450", rx=3)
    s.rect(-10, 450, 1300, 280, s.vgrad("#b09a80", "#6f6050"), line=False)
    # a broken fence between the ruins, leaning
    for i, x in enumerate(range(330, 940, 46)):
        lean = (-6, 4, -2, 8, 0, -8, 5, -3, 6, -5, 2, -7, 4, 0)[i % 14]
        s.poly([(x, 452), (x + 30, 452), (x + 30 + lean, 372 + (i % 3) * 10), (x + lean, 380 + (i % 3) * 10)],
               "#8a7866", grad=False)
    s.line(320, 400, 950, 410, "#6f6050", 8)
    # cracks and a puddle in the old road
    for d in ("M 100 520 l 40 20 l -10 30 l 50 24", "M 960 500 l -30 30 l 20 24 l -40 30",
              "M 1100 600 l 40 -20 l 30 24", "M 300 690 l 30 -24 l 40 10"):
        s.stroke_path(d, "ink", 3, op=0.35)
    s.ellipse(1000, 690, 90, 16, "#8fa8c8", line=False, op=0.7, grad=False)
    s.line(960, 688, 1010, 688, "white", 3, op=0.6)
    # a pile of tyres by the left ruin
    for x, y in [(300, 600), (340, 600), (320, 576)]:
        s.ellipse(x, y, 26, 12, "coal")
        s.ellipse(x, y, 10, 4, "slate", line=False, grad=False)
    # rubbish heap
    s.path("M 380 620 Q 420 420 640 380 Q 860 420 900 620 Z", "#7b6a58")
    for x, y, w, h, col, rot in [(480, 480, 80, 50, "steel", -15), (600, 420, 70, 60, "crimson", 10),
                                 (700, 470, 90, 40, "teal", 20), (540, 560, 100, 40, "mustard", -5),
                                 (760, 560, 70, 50, "azure", 8), (640, 520, 60, 60, "olive", -20)]:
        s.begin("rotate(%d %d %d)" % (rot, x + w / 2, y + h / 2))
        s.rect(x, y, w, h, col, rx=6)
        s.end()
    s.circle(520, 430, 30, "coal")
    s.circle(520, 430, 14, "slate")
    s.rect(700, 380, 14, 90, "steel", rx=4)
    # trash bin (the search spot) next to the heap
    s.rect(950, 500, 110, 140, "forest", rx=10)
    s.rect(940, 486, 130, 24, "#3f7a4a", rx=8)
    for x in (975, 1005, 1035):
        s.line(x, 520, x, 620, "ink", 4, op=0.5)
    # flies
    for x, y in [(620, 350), (660, 330), (700, 356)]:
        s.circle(x, y, 4, "ink", line=False, grad=False)
    s.rect(-10, 650, 1300, 80, s.vgrad(("#2b2140", 0), ("#2b2140", 0.35)), line=False)
    rock(s, 200, 680, 1.2, "#8e8aa0")


def highway(s, far):
    sky(s, "#6fb4ea", "#b9e2f7", "#ffd9b0", h=460)
    cloud(s, 240, 100, 0.7)
    cloud(s, 900, 70, 0.9)
    ridge(s, 420, 60, "#a9b6dc", 71 + far, step=140)
    if far:
        for x, h in [(840, 240), (960, 300), (1080, 200)]:
            s.rect(x, 460 - h, 100, h, "#c2b8dd", line=False, grad=False)
            for wy in range(460 - h + 20, 440, 40):
                s.rect(x + 20, wy, 60, 16, "#e4e0ee", line=False, grad=False)
    else:
        ridge(s, 460, 40, "#8fb08a", 72, step=120)
    s.rect(-10, 460, 1300, 270, s.vgrad("#8fbf6a", "#5a8a48"), line=False)
    # a far line of trees on the horizon, no outline (it is scenery far away)
    rr = random.Random(40 + far)
    for x in range(-20, 1300, 34):
        if 560 < x < 720:
            continue
        s.circle(x, 462 - rr.uniform(0, 10), rr.uniform(14, 22), "#6f9a58", line=False, grad=False)
    # telegraph poles with their wires along the left side
    poles = [(120, 330, 1.0), (330, 400, 0.6), (460, 436, 0.35)]
    for x, top, k in poles:
        s.rect(x - 5 * k, top, 10 * k, 300 * k, "leather", rx=3 * k, line=k > 0.5)
        s.rect(x - 26 * k, top + 12 * k, 52 * k, 8 * k, "leather", rx=3 * k, line=k > 0.5)
    for (x0, t0, k0), (x1, t1, k1) in zip(poles, poles[1:]):
        s.stroke_path("M %s %s Q %s %s %s %s" % (x0 - 22 * k0, t0 + 14 * k0, (x0 + x1) / 2, t1 + 30 * k1,
                                                  x1 - 22 * k1, t1 + 14 * k1), "ink", 2, op=0.6)
        s.stroke_path("M %s %s Q %s %s %s %s" % (x0 + 22 * k0, t0 + 14 * k0, (x0 + x1) / 2, t1 + 30 * k1,
                                                  x1 + 22 * k1, t1 + 14 * k1), "ink", 2, op=0.6)
    if far:
        # the town's gate where the highway ends
        s.rect(560, 380, 20, 90, "#a09cb0")
        s.rect(700, 380, 20, 90, "#a09cb0")
        s.path("M 550 392 Q 640 330 730 392 L 730 404 Q 640 346 550 404 Z", "wine")
        s.circle(640, 358, 10, "gold")
        for x, col in [(520, "#e07a5f"), (770, "#f2cc8f"), (820, "#9ee6c4")]:
            s.rect(x - 24, 420, 48, 42, col, rx=2, line=False, grad=False)
            s.poly([(x - 30, 422), (x, 400), (x + 30, 422)], "#8f5251", line=False, grad=False)
    # flowers in the grass
    for x, y, col in [(90, 680, "rose"), (140, 700, "gold"), (330, 660, "white"), (980, 650, "gold"),
                      (1040, 690, "rose"), (1210, 700, "white"), (60, 560, "gold"), (1230, 560, "rose")]:
        s.circle(x, y, 6, col, line=False, grad=False)
        s.circle(x, y, 2.5, "amber", line=False, grad=False)
    # road in perspective
    s.path("M 200 730 L 600 460 L 680 460 L 1180 730 Z", "slate")
    for i in range(6):
        t0, t1 = i / 6, (i + 0.5) / 6
        y0, y1 = 460 + 270 * t0 ** 1.5, 460 + 270 * t1 ** 1.5
        w0, w1 = 4 + 8 * t0, 4 + 8 * t1
        s.poly([(640 - w0, y0), (640 + w0, y0), (640 + w1, y1), (640 - w1, y1)], "white", line=False, grad=False)
    # guard rail
    s.stroke_path("M 160 650 L 580 470", "steel", 10)
    s.stroke_path("M 1220 650 L 700 470", "steel", 10)
    # sign
    s.rect(260, 330, 14, 220, "coal", rx=4)
    s.rect(180, 300, 180, 70, "forest" if not far else "azure", rx=10)
    if far:
        s.rect(196, 318, 100, 12, "white", rx=5, line=False, grad=False)
        s.rect(196, 340, 70, 12, "white", rx=5, line=False, grad=False)
        s.poly([(320, 318), (340, 335), (320, 352)], "white", line=False, grad=False)
    else:
        # the near end's sign points back, the way to Etale
        s.rect(244, 318, 100, 12, "white", rx=5, line=False, grad=False)
        s.rect(274, 340, 70, 12, "white", rx=5, line=False, grad=False)
        s.poly([(220, 318), (200, 335), (220, 352)], "white", line=False, grad=False)
    for x in [80, 1200]:
        tree(s, x, 620, 0.8)
    bush(s, 1000, 560, 0.7, "forest")


@scene
def highway_a(s):
    """Highway A: the near end of the highway out of town, where the driver waits."""
    highway(s, 0)
    s.rect(980, 420, 220, 130, "cream", rx=8)
    s.rect(960, 400, 260, 30, "crimson", rx=8)
    s.rect(1010, 450, 70, 60, "sky", rx=4)
    s.rect(1110, 450, 60, 100, "leather", rx=4)


@scene
def highway_b(s):
    """Highway B: the far end of the highway in the neighbouring town, the road into Zedorarar."""
    highway(s, 1)


@scene
def zedorarar(s):
    """Zedorarar: a quiet town square with the house whose window the pebble should reach."""
    sky(s, "#f0a070", "#f7c8a0", "#fff0d8", h=500)
    s.glow(1000, 180, 200, "amber", 0.5)
    s.circle(1000, 180, 60, "#fff0d0", line=False, grad=False)
    ridge(s, 420, 50, "#d8a890", 81, step=130)
    house(s, 60, 520, 220, 240, "#f2cc8f", "teal", rows=2, cols=2)
    house(s, 960, 520, 240, 220, "#a9b6dc", "navy", rows=2, cols=2, door_col="wine")
    # the house with the window (middle)
    house(s, 420, 560, 440, 330, "#f4ead8", "crimson", rows=2, cols=3, door_col="leather", shutters="teal")
    s.rect(590, 200, 100, 110, "cream", rx=6)
    s.rect(600, 210, 80, 90, "amber", rx=4, line=False)
    s.glow(640, 255, 110, "amber", 0.45)
    s.rect(580, 308, 120, 14, "teal", rx=4)
    for x in range(596, 690, 22):
        s.circle(x, 304, 9, "rose")
    s.rect(-10, 560, 1300, 170, s.vgrad("#e8ddc8", "#b9ab96"), line=False)
    for r in range(3):
        for q in range(0, 1300, 90):
            s.rect(q + (45 if r % 2 else 0), 580 + r * 46, 80, 38, "#d6c8b0", rx=6, line=False, grad=False)
    s.line(-10, 560, 1290, 560, "ink", 4)
    lamp(s, 340, 580)
    lamp(s, 920, 580)
    for x, y in [(260, 640), (620, 660), (700, 650)]:
        s.ellipse(x, y, 10, 7, "ash")


@scene
def bar_loc(s):
    """Feline District at night: the street in front of the Big Gulp bar, its neon sign and door."""
    sky(s, "#15122a", "#2f2752", "#4a3f78", h=530)
    stars(s, 40, 12, 200)
    for x, h in [(-20, 330), (120, 260), (1010, 300), (1150, 360)]:
        s.rect(x, 480 - h, 150, h, "#2a2448", line=False, grad=False)
        for wy in range(480 - h + 30, 460, 44):
            s.rect(x + 30, wy, 28, 20, "amber", line=False, op=0.6, grad=False)
            s.rect(x + 90, wy, 28, 20, "amber", line=False, op=0.35, grad=False)
    s.rect(-10, 470, 1300, 60, "#241f3e", line=False)
    # the bar building
    s.rect(300, 160, 680, 360, "#6b3a44")
    for r in range(9):
        for q in range(12):
            s.rect(300 + q * 57 + (28 if r % 2 else 0), 170 + r * 38, 50, 30, "#5a2f3a", rx=4, line=False,
                   op=0.7, grad=False)
    s.rect(290, 150, 700, 24, "coal", rx=6)
    # neon sign
    s.glow(640, 230, 260, "magenta", 0.45, 1.0, 0.45)
    s.rect(460, 195, 360, 80, "#2b2140", rx=40, grad=False)
    s.stroke_path("M 490 235 Q 490 210 520 210 L 760 210 Q 790 210 790 235 Q 790 260 760 260 L 520 260 "
                  "Q 490 260 490 235 Z", "magenta", 8)
    s.rect(612, 218, 50, 36, "amber", rx=5, line=False, grad=False)
    s.stroke_path("M 662 226 Q 680 226 680 236 Q 680 246 662 246", "amber", 6)
    s.circle(620, 216, 8, "white", line=False, grad=False)
    s.circle(636, 213, 10, "white", line=False, grad=False)
    s.circle(653, 216, 8, "white", line=False, grad=False)
    for x in (626, 637, 648):
        s.line(x, 228, x, 246, "#c97f1c", 3)
    for x in (548, 732):
        s.poly(__import__("art").star_path(x, 235, 12, 5), "cyan", line=False, grad=False)
    # door
    s.rect(570, 330, 140, 190, "cream", rx=6)
    s.rect(584, 344, 112, 176, "wine", rx=4)
    s.circle(680, 430, 7, "gold")
    s.glow(640, 520, 200, "amber", 0.4, 1.0, 0.4)
    for x in (380, 800):
        s.rect(x, 320, 110, 110, "#2b2140", rx=6)
        s.rect(x + 10, 330, 90, 90, "amber", rx=4, line=False, op=0.8)
        s.glow(x + 55, 375, 90, "amber", 0.35)
    s.rect(-10, 520, 1300, 40, "#4a4560")
    road(s, 560, "#2f3342")
    lamp(s, 240, 540)
    lamp(s, 1060, 540)
    # cat on the bin
    s.rect(900, 460, 60, 60, "slate", rx=6)
    s.ellipse(930, 448, 20, 14, "raven")
    s.poly([(916, 440), (920, 424), (928, 438)], "raven")
    s.poly([(932, 438), (940, 424), (944, 440)], "raven")
    s.circle(924, 446, 3, "lime", line=False, grad=False)
    s.circle(936, 446, 3, "lime", line=False, grad=False)


@scene
def bar_fight(s):
    """The ring of the bar: ropes, corner posts and lamps above, the crowd in the dark around it."""
    s.rect(0, 0, 1280, 720, s.vgrad("#1c1530", "#3a2440"), line=False)
    for x in (320, 640, 960):
        s.line(x, 0, x, 70, "ink", 4)
        s.path("M %d 110 Q %d 60 %d 110 Z" % (x - 60, x, x + 60), "coal")
        s.glow(x, 260, 300, "amber", 0.35, 1.0, 0.9)
    # crowd silhouettes
    import random as R
    rr = R.Random(3)
    for x in range(-20, 1320, 48):
        y = 430 + rr.uniform(-20, 10)
        s.circle(x, y, 24, "#2b2140", line=False, grad=False)
        s.rect(x - 30, y + 16, 60, 120, "#2b2140", rx=20, line=False, grad=False)
    # ring floor
    s.poly([(120, 560), (1160, 560), (1260, 720), (20, 720)], "#3d5a99")
    s.poly([(120, 560), (1160, 560), (1170, 580), (110, 580)], "white")
    s.ellipse(640, 640, 180, 40, "white", line=False, op=0.25, grad=False)
    # posts and ropes
    for x, col in [(170, "crimson"), (1110, "azure")]:
        s.rect(x - 16, 300, 32, 270, "steel", rx=6)
        s.rect(x - 22, 290, 44, 30, col, rx=6)
    for y, col in [(360, "crimson"), (420, "white"), (480, "azure")]:
        s.line(170, y, 1110, y, "ink", 12)
        s.line(170, y, 1110, y, col, 6)
    # the corner's stool, bucket and towel, and the bell the fights start by
    s.rect(196, 520, 60, 14, "leather", rx=4)
    for x in (204, 246):
        s.rect(x - 4, 532, 8, 36, "leather")
    s.path("M 1060 520 L 1100 520 L 1094 566 L 1066 566 Z", "steel")
    s.ellipse(1080, 520, 20, 5, "sky", grad=False)
    s.path("M 1040 416 L 1072 416 L 1068 470 L 1044 462 Z", "white")
    s.line(186, 326, 226, 326, "steel", 8)
    s.path("M 208 330 Q 208 304 226 304 Q 244 304 244 330 L 250 346 L 202 346 Z", "gold")
    s.circle(226, 352, 6, "coal", line=False, grad=False)
    s.glow(640, 380, 400, "white", 0.12, 1.0, 0.5)


@scene
def predatory_home(s):
    """The abandoned house inside: a samurai's room with paper walls, a box with a note and the stubborn chest."""
    wall_paper(s, 520, "#e8ddc8")
    for x in range(100, 1200, 180):
        s.rect(x, 90, 160, 380, "#fff6e0", rx=2)
        s.line(x + 80, 90, x + 80, 470, "leather", 5)
        for y in range(150, 470, 80):
            s.line(x, y, x + 160, y, "leather", 5)
    s.rect(60, 70, 1160, 24, "leather", rx=4)
    s.rect(60, 470, 1160, 24, "leather", rx=4)
    # tatami floor
    s.rect(-10, 494, 1300, 240, s.vgrad("#c9b77a", "#8a7a48"), line=False)
    for x in range(-40, 1300, 220):
        s.line(x, 494, x - 80, 730, "ink", 3, op=0.3)
    # katana stand on the back wall, left of the lantern's light
    s.rect(150, 330, 200, 16, "wine", rx=6)
    s.rect(170, 346, 14, 50, "wine", rx=4)
    s.rect(316, 346, 14, 50, "wine", rx=4)
    s.stroke_path("M 140 318 Q 250 300 370 314", "ink", 10)
    s.stroke_path("M 140 318 Q 250 300 370 314", "silver", 5)
    s.rect(130, 310, 40, 14, "raven", rx=4)
    # hanging scroll
    s.rect(880, 120, 110, 220, "cream", rx=4)
    s.rect(870, 112, 130, 14, "leather", rx=6)
    s.circle(935, 200, 30, "crimson", line=False, grad=False, op=0.8)
    # paper lantern
    s.line(300, 0, 300, 110, "ink", 4)
    s.ellipse(300, 160, 46, 60, "crimson")
    s.glow(300, 160, 140, "amber", 0.4)
    # the low table right beside the chest, where the little box with the
    # samurai's note waits (the chest itself is the layout's own object)
    s.shadow(620, 628, 150, 14, 0.22)
    s.rect(500, 540, 240, 24, "leather", rx=6)
    s.rect(518, 562, 18, 64, "leather", rx=4)
    s.rect(704, 562, 18, 64, "leather", rx=4)
    s.rect(550, 480, 140, 64, "#b57a4c", rx=6)
    s.rect(542, 470, 156, 20, "#c99a6e", rx=6)
    s.circle(620, 480, 7, "gold")
    # the note tucked under the lid, a corner turned up
    s.poly([(584, 490), (664, 486), (668, 532), (588, 536)], "paper")
    s.poly([(652, 486), (664, 486), (666, 500)], "cream", grad=False)
    s.line(596, 504, 648, 502, "ink", 3)
    s.line(596, 514, 652, 512, "ink", 3)
    s.line(596, 524, 632, 523, "ink", 3)
    s.shadow(910, 656, 160, 20, 0.25)
    vignette(s, 0.3)


@scene
def shinava(s):
    """Outskirts of Shinava: a military post by the fields, the command house on the right."""
    sky(s, "#8cc9f0", "#c8e6f5", "#fff0d0", h=470)
    cloud(s, 300, 100, 0.8)
    ridge(s, 400, 50, "#a9c6a0", 91, step=130)
    ridge(s, 450, 40, "#86b070", 92, step=100)
    s.rect(-10, 470, 1300, 260, s.vgrad("#a8cf70", "#6f9a48"), line=False)
    # fields
    for i in range(5):
        s.stroke_path("M -10 %d Q 400 %d 1290 %d" % (500 + i * 40, 480 + i * 40, 520 + i * 44), "#8fb858", 8)
    # watchtower left
    s.rect(160, 220, 16, 280, "leather")
    s.rect(280, 220, 16, 280, "leather")
    s.line(168, 300, 288, 420, "leather", 8)
    s.line(288, 300, 168, 420, "leather", 8)
    s.rect(140, 180, 176, 60, "#9a6a44", rx=4)
    s.poly([(130, 182), (228, 120), (326, 182)], "olive")
    # command house
    house(s, 760, 540, 380, 260, "#c9a46a", "olive", rows=1, cols=3, door_col="navy", roof_kind="flat")
    s.rect(880, 230, 8, 70, "coal")
    s.rect(888, 232, 70, 44, "navy", rx=3)
    s.poly(__import__("art").star_path(923, 254, 14, 6), "gold", line=False, grad=False)
    # fence and sandbags
    for x in range(380, 740, 60):
        s.rect(x, 470, 12, 80, "#9a6a44", rx=3)
    s.line(370, 490, 740, 490, "#9a6a44", 8)
    s.line(370, 520, 740, 520, "#9a6a44", 8)
    for i in range(5):
        s.ellipse(420 + i * 60, 600, 34, 18, "sand")
    tree(s, 80, 560, 0.9)
    tree(s, 1220, 580, 0.8)


@scene
def kagiyar(s):
    """Kagiyar village: wooden houses on stilts, the ruler's great house in the middle."""
    sky(s, "#6fb4ea", "#b9e2f7", "#f4ead8", h=470)
    cloud(s, 1000, 110, 0.7)
    peaks(s, 420, "#9ab0c8", [(200, 200, 220), (700, 240, 260), (1150, 190, 200)])
    ridge(s, 460, 50, "#6f9a60", 101, step=110)
    s.rect(-10, 480, 1300, 250, s.vgrad("#8fbf6a", "#4f7a3c"), line=False)
    for x, w in [(90, 200), (990, 200)]:
        for px in (x + 20, x + w - 30):
            s.rect(px, 420, 14, 120, "leather")
        s.rect(x, 300, w, 130, "#b57a4c")
        for i in range(5):
            s.line(x, 320 + i * 24, x + w, 320 + i * 24, "ink", 2, op=0.3)
        s.poly([(x - 24, 304), (x + w / 2, 220), (x + w + 24, 304)], "#8a6a3a")
        s.rect(x + w / 2 - 24, 360, 48, 70, "#5a3a2a", rx=4)
    # the ruler's house stands on stilts like the rest, higher than theirs
    for px in (486, 560, 720, 790):
        s.rect(px - 7, 500, 14, 62, "leather")
    s.line(486, 556, 560, 508, "leather", 6)
    s.line(720, 508, 790, 556, "leather", 6)
    s.rect(470, 480, 340, 30, "leather", rx=4)
    # the ladder up to his door
    for x in (604, 676):
        s.rect(x - 5, 506, 10, 70, "#8a5a2a", rx=3)
    for y in (522, 542, 562):
        s.line(604, y, 676, y, "#8a5a2a", 6)
    s.rect(480, 280, 320, 200, "#c99a6e")
    for i in range(7):
        s.line(480, 300 + i * 26, 800, 300 + i * 26, "ink", 2, op=0.3)
    s.poly([(440, 286), (640, 150), (840, 286)], "#8a5a2a")
    s.poly([(600, 178), (640, 120), (680, 178)], "gold")
    s.rect(600, 360, 80, 120, "#5a3a2a", rx=6)
    for x in (520, 720):
        s.rect(x, 320, 50, 50, "amber", rx=4)
        s.glow(x + 25, 345, 70, "amber", 0.35)
    for x, side in ((490, -1), (790, 1)):
        s.rect(x - 6, 230, 12, 250, "crimson", rx=4)
        s.poly([(x, 236), (x + side * 52, 250), (x, 266)], "teal")
        s.circle(x, 226, 7, "gold")
    # path down to the cave
    s.path("M 560 730 Q 620 640 620 570 L 660 570 Q 680 640 760 730 Z", "#c9a46a", line=False, grad=False)
    for x in [340, 940, 1180]:
        bush(s, x, 640, 1.1, "grass")


# What the day bedroom's window and lamp look like after dark: the same
# shapes recoloured, so the two pictures stay one room when the day one changes.
BEDROOM_AFTER_DARK = [
    ('stop-color="#7cc4f0" stop-opacity="1"/><stop offset="100%" stop-color="#ffe0bd"',
     'stop-color="#1c1840" stop-opacity="1"/><stop offset="100%" stop-color="#4a3a80"'),
    ('fill="#b3a9dc"/>', 'fill="#2a2450"/>'),
    ('rx="3" fill="#e8e4f6"/>', 'rx="3" fill="#ffb347"/>'),
    ('rx="3" fill="#8f86c0"/>', 'rx="3" fill="#3a3468"/>'),
    ('fill="#fffaf0" fill-opacity="0.92"/>', 'fill="#fffaf0" fill-opacity="0"/>'),
    ('fill="#fffaf0" fill-opacity="0.8"/>', 'fill="#fffaf0" fill-opacity="0"/>'),
]
# The glass between the curtains (the veil's hole must not reach the curtains,
# or they show a lighter strip).
BEDROOM_WINDOW = (482, 102, 316, 256)


@scene
def home_bedroom_night(s):
    """The heroes' bedroom at night (the picture of the night sequence): the
    day room under a dark veil, the city lit in the window, the bedside lamp on."""
    body = night_of("../bg_home_bedroom.svg")
    for day, night in BEDROOM_AFTER_DARK:
        body = body.replace(day, night)
    s.raw(body)
    wx, wy, ww, wh = BEDROOM_WINDOW
    # The veil spares the window, which gets a lighter one of its own, so the
    # night sky stays the brightest thing in the room.
    s.raw('<path d="M0 0 H1280 V720 H0 Z M%d %d H%d V%d H%d Z" fill="#15122a" fill-opacity="0.66" '
          'fill-rule="evenodd"/>' % (wx, wy, wx + ww, wy + wh, wx))
    s.rect(wx, wy, ww, wh, "#15122a", line=False, op=0.18, grad=False)
    rnd = random.Random(27)
    for _ in range(26):
        x, y = rnd.uniform(wx + 30, wx + ww - 30), rnd.uniform(wy + 10, wy + 110)
        s.circle(x, y, rnd.choice([1.4, 1.8, 2.4]), "white", line=False, grad=False, op=0.9)
    s.glow(740, 148, 70, "cream", 0.35)
    s.circle(740, 148, 22, "#fbe7c6", line=False, grad=False)
    s.circle(750, 142, 19, "#3a3070", line=False, grad=False)
    # the cool light from the window falls on the rug
    s.raw('<path d="M470 392 L790 392 L900 690 L380 690 Z" fill="#8fd3ff" fill-opacity="0.07"/>')
    # the bedside lamp: a warm pool on the wall, the nightstand and the pillow
    s.glow(860, 400, 210, "amber", 0.42)
    s.glow(860, 400, 70, "amber", 0.6)
    s.path("M826 420 L894 420 L880 380 L840 380 Z", "#ffe3a3")


@scene
def tobas_drive(s):
    """The drive with Tobas: Tobas at the wheel of his car racing along the highway at sunset."""
    sky(s, "#f0803c", "#f7b48a", "#ffe0bd", h=420)
    s.circle(640, 380, 110, "#fff0d0", line=False, op=0.9, grad=False)
    ridge(s, 400, 60, "#b0789a", 111, step=120)
    ridge(s, 430, 40, "#8a5a7a", 112, step=90)
    s.rect(-10, 420, 1300, 310, s.vgrad("#5a4a6a", "#2f2752"), line=False)
    s.rect(-10, 470, 1300, 150, "slate")
    for x in range(-40, 1300, 180):
        s.rect(x, 540, 100, 10, "white", rx=5, line=False, grad=False)
    for i, y in enumerate([470, 500, 590]):
        s.line(0, y + 20, 380, y + 20, "white", 4, op=0.5)
    car(s, 640, 600, 1.5, driver=True)


def guardhall_shield(s, x, y, k=1.0):
    """Guardhall's sign: a gold shield with a white star, on his banners and his building."""
    s.path("M %s %s L %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        x - 34 * k, y - 40 * k, x + 34 * k, y - 40 * k, x + 34 * k, y + 2 * k,
        x + 30 * k, y + 30 * k, x, y + 46 * k, x - 30 * k, y + 30 * k, x - 34 * k, y + 2 * k), "gold")
    s.poly(star_path(x, y, 20 * k, 9 * k), "white", line=False, grad=False)


def seated(s, x, top, skin, hair, coat, lead=False):
    """One of Guardhall's people behind the table: chair back, shoulders, head; the table hides the rest."""
    s.rect(x - 44, top - 110, 88, 130, "crimson" if lead else "wine", rx=14)
    s.path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        x - 46, top + 10, x - 44, top - 52, x, top - 56, x + 44, top - 52, x + 46, top + 10, x, top + 14),
        coat)
    s.poly([(x - 12, top - 54), (x, top - 30), (x + 12, top - 54)], "white", grad=False)
    if lead:
        s.circle(x - 22, top - 30, 7, "gold", grad=False)
    s.circle(x, top - 82, 26, skin)
    s.path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        x - 27, top - 84, x - 26, top - 116, x, top - 114, x + 26, top - 116, x + 27, top - 84,
        x, top - 100, x - 27, top - 84), hair)
    s.ellipse(x - 10, top - 78, 3, 4, "ink", line=False, grad=False)
    s.ellipse(x + 10, top - 78, 3, 4, "ink", line=False, grad=False)
    s.ellipse(x + 12, top - 66, 7, 4, "ink", line=False, op=0.12, grad=False)


@scene
def headquarters(s):
    """Guardhall's headquarters: his people at the long table under the map screen and his banners."""
    wall_paper(s, 500, "#3a4470", stripe="navy")
    s.rect(340, 70, 600, 290, "coal", rx=12)
    s.rect(360, 90, 560, 250, "#1e3a5a", rx=6, line=False)
    s.glow(640, 215, 340, "cyan", 0.3, 1.0, 0.6)
    for gx in range(400, 900, 80):
        s.line(gx, 96, gx, 334, "cyan", 2, op=0.15)
    for gy in range(130, 330, 60):
        s.line(366, gy, 914, gy, "cyan", 2, op=0.15)
    route = "M 420 290 Q 500 170 600 220 Q 700 270 780 150 L 860 180"
    s.stroke_path(route, "cyan", 4)
    for x, y in [(600, 220), (780, 150)]:
        s.circle(x, y, 12, "magenta", line=False, grad=False)
        s.glow(x, y, 40, "magenta", 0.5)
    for x in (120, 1040):
        s.rect(x, 90, 120, 330, "navy", rx=6)
        s.path("M %s 420 L %s 460 L %s 436 L %s 460 L %s 420 Z" % (x, x, x + 60, x + 120, x + 120), "navy")
        guardhall_shield(s, x + 60, 190, 1.1)
        s.rect(x + 20, 300, 80, 10, "gold", rx=4, line=False, grad=False)
        s.rect(x + 20, 330, 80, 10, "gold", rx=4, line=False, grad=False)
    s.rect(-10, 500, 1300, 230, s.vgrad("#4a3f78", "#2f2752"), line=False)
    s.shadow(640, 664, 500, 40, 0.35)
    people = [(400, "peach", "chestnut", "navy"), (520, "tan", "raven", "slate"),
              (640, "porcelain", "silver", "navy"), (760, "umber", "ember", "slate"),
              (880, "peach", "sand", "navy")]
    for x, skin, hair, coat in people:
        seated(s, x, 500, skin, hair, coat, lead=(x == 640))
    s.path("M 200 648 L 310 496 L 970 496 L 1080 648 Z", "#7b4a2e")
    s.path("M 200 648 L 1080 648 L 1080 668 L 200 668 Z", "leather")
    for x in [400, 520, 640, 760, 880]:
        s.poly([(x - 34, 536), (x + 30, 532), (x + 36, 560), (x - 30, 566)], "paper", grad=False)
        s.line(x - 22, 546, x + 20, 543, "slate", 3, op=0.5)
    for x in [460, 700, 820]:
        s.rect(x - 10, 574, 22, 30, "sky", rx=4, op=0.8)
        s.line(x - 4, 580, x - 4, 596, "white", 3, op=0.8)


def car(s, x, y, k=1.0, driver=False):
    s.shadow(x, y + 6 * k, 200 * k, 16 * k, 0.35)
    s.path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        x - 190 * k, y - 10 * k, x - 190 * k, y - 60 * k, x - 120 * k, y - 70 * k,
        x - 70 * k, y - 120 * k, x, y - 130 * k, x + 80 * k, y - 110 * k,
        x + 150 * k, y - 70 * k, x + 200 * k, y - 60 * k, x + 200 * k, y - 10 * k), "crimson")
    s.path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
        x - 60 * k, y - 74 * k, x - 40 * k, y - 112 * k, x, y - 120 * k, x + 60 * k, y - 104 * k,
        x + 110 * k, y - 74 * k), "sky")
    if driver:
        # Tobas at the wheel: red hair and the sunglasses of his portrait
        hx, hy = x + 54 * k, y - 84 * k
        s.circle(hx, hy, 15 * k, "peach")
        s.path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            hx - 16 * k, hy - 2 * k, hx - 14 * k, hy - 30 * k, hx + 6 * k, hy - 28 * k,
            hx + 18 * k, hy - 20 * k, hx - 16 * k, hy - 2 * k), "ember")
        s.rect(hx - 2 * k, hy - 6 * k, 18 * k, 7 * k, "plum", rx=3 * k)
        s.line(x + 78 * k, y - 86 * k, x + 86 * k, y - 76 * k, "ink", 6)
        s.line(x - 24 * k, y - 96 * k, x - 10 * k, y - 106 * k, "white", 4, op=0.7)
    s.line(x + 20 * k, y - 116 * k, x + 20 * k, y - 74 * k, "ink", 4)
    s.rect(x + 160 * k, y - 50 * k, 30 * k, 14 * k, "amber", rx=5 * k)
    s.glow(x + 220 * k, y - 40 * k, 80 * k, "amber", 0.45)
    for wx in (x - 110 * k, x + 120 * k):
        s.circle(wx, y - 4 * k, 36 * k, "coal")
        s.circle(wx, y - 4 * k, 16 * k, "steel")
    s.stroke_path("M %s %s L %s %s" % (x - 150 * k, y - 50 * k, x + 140 * k, y - 50 * k), "white", 5 * k, op=0.4)


def night_of(path):
    """The body of another picture, so a night version draws the same room under a dark veil."""
    text = open(path, encoding="utf-8").read()
    start = text.index(">", text.index("<svg")) + 1
    end = text.rindex("</svg>")
    return text[start:end].replace('id="', 'id="n_').replace("url(#", "url(#n_")


def main(names):
    for name in names or SCENES:
        s = bg("Velgrad background: %s." % (SCENES[name].__doc__ or name).strip())
        SCENES[name](s)
        s.save(OUT + "bg_%s.svg" % name)
        print("bg_%s.svg" % name)


if __name__ == "__main__":
    main(sys.argv[1:])
