"""The clicker fight's opponents: a full figure and a round face icon for each.

Run from this folder: python3 enemies.py [slug ...]; it writes ../enemy_SLUG.svg
(512x768, the figure on a transparent ground, the face near x 256, y 265) and
../enemy_SLUG_icon.svg (256x256, the same face in a round frame).

The fight shows the figure over a dimmed location and tints it when struck,
so every figure stands in a soft glow of its own colour and keeps light,
readable masses. Opponents who already have a portrait (Vesk, the mantis)
reuse it, so the player meets the same face in the story and in the ring.
Each head is drawn around (0, 0) by one function; the figure puts it at the
portrait's face point, the icon scales it into the frame.
"""
import math
import re
import sys

from art import INK, Svg, c, lift, mix, sink

OUT = "../"
FACE = (256, 265)
ENEMIES = {}


def enemy(slug, what, aura):
    def wrap(fn):
        ENEMIES[slug] = (what, aura, fn)
        return fn
    return wrap


# --- shared pieces ----------------------------------------------------------------

def aura(s, col):
    """The glow the figure stands in, so it reads on a dark, dimmed place."""
    s.glow(256, 420, 300, col, 0.32, 0.85, 1.15)
    s.glow(256, 300, 150, col, 0.22)


def head_shape(s, skin, w=76, top=-125, chin=92, jaw=1.0):
    """A portrait head, the same outline the cast's portraits use."""
    d = ("M 0 %s C %s %s %s %s %s -20 C %s 22 %s 52 20 %s C 11 %s -11 %s -20 %s "
         "C %s 52 %s 22 %s -20 C %s %s %s %s 0 %s Z" % (
             top, w * 0.62, top, w, top * 0.62, w, w * jaw, (w - 12) * jaw, chin - 4, chin + 6, chin + 6, chin - 4,
             -(w - 12) * jaw, -w * jaw, -w, -w, top * 0.62, -w * 0.62, top, top))
    s.path(d, skin)
    s.path("M %s -40 C %s 10 %s 60 22.8 %s C %s 60 %s 10 %s -40 Z" % (
        w - 6, w - 4, w * 0.7, chin, w * 0.55, w * 0.72, w - 6), INK, line=False, op=0.1, grad=False)


def ears(s, skin, x=77, y=8):
    for side in (-1, 1):
        s.ellipse(side * x, y, 14, 22, skin)
        s.stroke_path("M %s -2 Q %s 8 %s 19" % (side * (x + 4), side * (x + 9), side * (x + 2)), sink(skin, 0.3), 3)


def eyes(s, iris, x=35, y=0, rx=17, ry=13, angry=True, brow="ink"):
    for side in (-1, 1):
        s.ellipse(side * x, y, rx, ry, "white", grad=False)
        s.circle(side * x + side * -1, y + 1, ry * 0.85, iris)
        s.circle(side * x + side * -1, y + 1, ry * 0.42, INK, line=False, grad=False)
        s.circle(side * x - 4, y - 4, ry * 0.26, "white", line=False, grad=False)
        if angry:
            # brows pulled down to the nose: the stare of a fighter
            s.stroke_path("M %s %s Q %s %s %s %s" % (side * 14, y - ry - 2, side * x, y - ry - 14, side * (x + 22),
                                                     y - ry - 18), c(brow), 9)


def lid(s, skin, x=35, y=0, rx=17, ry=13):
    """An upper lid in the skin colour over the eye's top, sloping to the nose."""
    for side in (-1, 1):
        s.path("M %s %s L %s %s L %s %s L %s %s Z" % (
            side * (x - rx - 3), y - ry - 3, side * (x + rx + 3), y - ry - 3, side * (x + rx + 3), y - ry * 0.55,
            side * (x - rx - 3), y - ry * 0.05), skin, line=False, grad=False)
        s.stroke_path("M %s %s L %s %s" % (side * (x - rx + 1), y - ry * 0.1, side * (x + rx + 1), y - ry * 0.6),
                      INK, 4)


def nose(s, skin):
    s.stroke_path("M 2 4 L 9 28 Q 10 36 0 37", sink(skin, 0.35), 4)


def fist(s, x, y, skin, wrap=None, k=1.0, flip=False):
    """A clenched fist seen from the front, knuckles up, optionally taped."""
    s.begin("translate(%s %s) scale(%s %s)" % (x, y, -k if flip else k, k))
    s.rect(-34, -30, 68, 60, skin, rx=22)
    for i in range(3):
        s.stroke_path("M %s -30 L %s -6" % (-17 + 17 * i, -17 + 17 * i), sink(skin, 0.4), 3)
    s.path("M -34 6 Q -10 -4 14 10 Q 10 28 -20 30 Q -34 26 -34 6 Z", skin)
    if wrap:
        s.rect(-36, 10, 72, 24, wrap, rx=8)
        s.line(-30, 22, 30, 22, sink(wrap, 0.3), 3)
    s.path("M -24 -24 Q -10 -28 4 -24", None, line="white", width=4)
    s.end()


def arm(s, d, col, width):
    s.cord(d, s.shade(col) if not col.startswith("url") else col, width)


def torso(s, col, top=395, w=150, bottom=772):
    s.path("M %s %s C %s 650 %s 580 %s 460 C %s 417 %s %s 202 %s L 310 %s C %s %s %s 417 %s 460 "
           "C %s 580 %s 650 %s %s Z" % (
               256 - w + 10, bottom, 256 - w + 10, 256 - w, 256 - w, 256 - w, 256 - w + 40, top + 10, top, top,
               256 + w - 40, top + 10, 256 + w, 256 + w, 256 + w, 256 + w - 10, 256 + w - 10, bottom), col)
    s.path("M %s %s C %s 580 %s 650 %s %s L %s %s C %s 640 %s 560 %s 470 Z" % (
        256 + w - 30, top + 30, 256 + w, 256 + w - 10, 256 + w - 10, bottom, 256 + w - 50, bottom, 256 + w - 46,
        256 + w - 36, 256 + w - 40), INK, line=False, op=0.12, grad=False)


def neck(s, skin):
    s.path("M 225 300 L 225 420 Q 256 434 287 420 L 287 300 Z", skin)
    s.path("M 227 340 Q 256 390 285 340 L 285 384 Q 256 420 227 384 Z", INK, line=False, op=0.25, grad=False)


def mouth_snarl(s, y=58, w=22):
    s.path("M %s %s Q 0 %s %s %s Q %s %s 0 %s Q %s %s %s %s Z" % (
        -w, y, y - 8, w, y, w * 0.6, y + 14, y + 16, -w * 0.6, y + 14, -w, y), "#6b2237", grad=False)
    s.path("M %s %s Q 0 %s %s %s L %s %s Q 0 %s %s %s Z" % (
        -w + 4, y - 1, y - 7, w - 4, y - 1, w - 6, y + 4, y + 1, -w + 6, y + 4), "white", line=False, grad=False)


def head_at_face(s, head):
    """The head at the portrait's face point and scale (the cast's heads are drawn 1.15 times larger than
    their own units), its outline kept at 4 px on the canvas."""
    k = 1.12
    s.begin("translate(%s %s) scale(%s)" % (FACE[0], FACE[1], k))
    s.stroke = 4 / k
    head(s)
    s.stroke = 4
    s.end()


# --- the portal's guardian ------------------------------------------------------

def rune(s, x, y, k=1.0):
    s.stroke_path("M %s %s L %s %s L %s %s M %s %s L %s %s" % (
        x - 8 * k, y - 10 * k, x, y + 10 * k, x + 8 * k, y - 10 * k, x - 6 * k, y, x + 6 * k, y), "cyan", 4)


def portal_head(s):
    stone = "#7a6fb8"
    for side in (-1, 1):
        s.poly([(side * 50, -100), (side * 118, -196), (side * 96, -86)], "violet")
        s.poly([(side * 100, -150), (side * 118, -196), (side * 106, -130)], "white", line=False, op=0.45,
               grad=False)
    s.path("M -92 -40 L -70 -118 L 0 -140 L 70 -118 L 92 -40 L 76 50 L 30 100 L -30 100 L -76 50 Z", stone)
    s.path("M 92 -40 L 76 50 L 30 100 L 10 100 L 60 40 L 70 -60 Z", INK, line=False, op=0.18, grad=False)
    s.path("M -60 -110 L 0 -128 L 40 -116 L -30 -100 Z", "white", line=False, op=0.25, grad=False)
    s.stroke_path("M 0 -128 L 0 -90 M -40 60 L -20 80 M 50 -80 L 66 -40", sink(stone, 0.35), 4)
    # the eyes are slits of the portal's light behind the stone
    s.glow(0, -6, 110, "cyan", 0.35, 1.0, 0.55)
    for side in (-1, 1):
        s.path("M %s -20 L %s -24 L %s 4 L %s 8 Z" % (side * 16, side * 66, side * 60, side * 20), "#b8fbff")
        s.circle(side * 40, -8, 7, "white", line=False, grad=False)
    s.path("M -38 52 L 38 52 L 30 72 L -30 72 Z", "night", grad=False)
    for x in (-24, -8, 8, 24):
        s.poly([(x - 6, 52), (x, 62), (x + 6, 52)], "cyan", line=False, grad=False)
    rune(s, 0, -100, 0.8)


@enemy("portal", "the portal's guardian: a stone colossus of the wasteland, lit from inside by the portal's "
                 "cyan light, violet crystal horns", "cyan")
def portal(s):
    stone, deep = "#7a6fb8", "#4a3f78"
    aura(s, "cyan")
    s.glow(256, 560, 200, "violet", 0.3)
    # shoulders of stacked slabs
    s.path("M 96 772 L 84 520 L 120 420 L 200 380 L 312 380 L 392 420 L 428 520 L 416 772 Z", deep)
    s.path("M 160 772 L 170 520 L 256 470 L 342 520 L 352 772 Z", stone)
    s.stroke_path("M 256 470 L 256 772 M 180 600 L 332 600 M 186 690 L 326 690", sink(stone, 0.35), 4)
    s.glow(256, 560, 70, "cyan", 0.6)
    s.circle(256, 560, 26, "#b8fbff")
    s.poly([(256, 540), (270, 560), (256, 580), (242, 560)], "white", line=False, grad=False)
    for x, y in ((200, 520), (312, 520), (200, 650), (312, 650)):
        rune(s, x, y, 0.9)
    # arms: boulders on either side, the fists of cracked rock raised
    for side in (-1, 1):
        x0 = 256 + side * 150
        s.path("M %s 410 L %s 400 L %s 470 L %s 620 L %s 640 L %s 540 Z" % (
            x0 - side * 30, x0 + side * 60, x0 + side * 96, x0 + side * 70, x0 - side * 10, x0 - side * 30), stone)
        s.path("M %s 400 L %s 470 L %s 620 L %s 600 Z" % (x0 + side * 60, x0 + side * 96, x0 + side * 70,
                                                        x0 + side * 60), INK, line=False, op=0.2, grad=False)
        s.poly([(x0 - side * 40, 600), (x0 + side * 74, 596), (x0 + side * 84, 690), (x0 + side * 20, 720),
                (x0 - side * 44, 684)], deep)
        s.stroke_path("M %s 620 L %s 660 L %s 700" % (x0, x0 + side * 24, x0 + side * 12), "cyan", 4)
        s.poly([(x0 + side * 10, 400), (x0 + side * 40, 340), (x0 + side * 58, 404)], "violet")
        s.poly([(x0 + side * 60, 420), (x0 + side * 100, 372), (x0 + side * 92, 438)], "violet")
    # a collar of rubble under the head
    s.path("M 180 400 L 256 380 L 332 400 L 312 440 L 200 440 Z", deep)
    head_at_face(s, portal_head)
    for x, y, r in ((120, 300, 5), (410, 260, 4), (380, 200, 3), (140, 210, 3)):
        s.circle(x, y, r, "cyan", line=False, grad=False)


# --- the flower monster ------------------------------------------------------------

def petal(s, a, length, width, col, dist=70):
    s.begin("rotate(%s)" % a)
    s.path("M 0 %s Q %s %s 0 %s Q %s %s 0 %s Z" % (-dist + 20, width, -dist - length * 0.5, -dist - length,
                                                   -width, -dist - length * 0.5, -dist + 20), col)
    s.stroke_path("M 0 %s L 0 %s" % (-dist, -dist - length * 0.7), sink(c(col), 0.3), 3)
    s.end()


def flower_head(s):
    for i in range(10):
        petal(s, i * 36 + 18, 96, 44, "wine", 64)
    for i in range(10):
        petal(s, i * 36, 84, 40, "magenta", 60)
    s.circle(0, 0, 86, "mustard")
    s.circle(-30, -40, 12, "white", line=False, op=0.3, grad=False)
    for i in range(14):
        a = math.radians(i * 360 / 14)
        s.circle(68 * math.cos(a), 68 * math.sin(a), 5, sink("mustard", 0.3), line=False, grad=False)
    # a wide maw full of thorny teeth
    s.path("M -58 6 Q 0 -6 58 6 Q 52 66 0 72 Q -52 66 -58 6 Z", "#6b2237", grad=False)
    s.path("M -30 56 Q 0 42 30 56 Q 18 70 0 70 Q -18 70 -30 56 Z", "#e2687a", line=False, grad=False)
    for i in range(7):
        x = -48 + i * 16
        s.poly([(x - 7, 4), (x, 24), (x + 7, 4)], "cream")
    for i in range(5):
        x = -32 + i * 16
        s.poly([(x - 6, 66), (x, 50), (x + 6, 66)], "cream")
    for side in (-1, 1):
        s.ellipse(side * 30, -34, 14, 17, "white", grad=False)
        s.circle(side * 28, -31, 9, "lime")
        s.circle(side * 28, -31, 4, INK, line=False, grad=False)
        s.stroke_path("M %s -58 L %s -48" % (side * 14, side * 46), INK, 6)


@enemy("flower", "the flower monster of the predator's home: a man-eating bloom with magenta petals, a toothed maw "
                 "in a mustard heart, a thorny stem and leaf arms", "magenta")
def flower(s):
    aura(s, "magenta")
    # roots and the stem
    for dx in (-110, -50, 40, 100):
        s.cord("M %s 772 Q %s 700 256 620" % (256 + dx * 1.6, 256 + dx), s.shade("forest"), 26)
    s.path("M 206 772 Q 210 560 236 360 L 276 360 Q 302 560 306 772 Z", "grass")
    s.path("M 276 360 Q 302 560 306 772 L 286 772 Q 280 560 262 360 Z", INK, line=False, op=0.15, grad=False)
    for y, side in ((460, -1), (540, 1), (640, -1)):
        s.poly([(256 + side * 30, y), (256 + side * 48, y - 26), (256 + side * 40, y + 4)], "cream")
    # leaf arms reaching out with vine claws
    for side in (-1, 1):
        s.cord("M 256 480 Q %s 430 %s 330" % (256 + side * 120, 256 + side * 170), s.shade("grass"), 22)
        s.path("M %s 330 Q %s 250 %s 190 Q %s 260 %s 330 Z" % (
            256 + side * 170, 256 + side * 230, 256 + side * 200, 256 + side * 140, 256 + side * 170), "grass")
        s.stroke_path("M %s 320 Q %s 260 %s 200" % (256 + side * 172, 256 + side * 192, 256 + side * 198),
                      "forest", 4)
        s.path("M 256 560 Q %s 560 %s 470 Q %s 600 256 600 Z" % (256 + side * 120, 256 + side * 200,
                                                                256 + side * 150), "moss")
        s.stroke_path("M 262 580 Q %s 570 %s 490" % (256 + side * 110, 256 + side * 180), "forest", 3)
        for k in range(3):
            x = 256 + side * (150 + k * 24)
            s.cord("M %s 200 Q %s 170 %s 150" % (x, x + side * 10, x + side * 24), s.shade("forest"), 8)
    head_at_face(s, flower_head)
    for x, y in ((130, 420), (380, 400), (400, 560)):
        s.circle(x, y, 5, "rose", line=False, op=0.8, grad=False)


# --- the bar's fist fighters -------------------------------------------------------

def sourface_head(s):
    skin = "#d9b56c"
    ears(s, skin)
    head_shape(s, skin, w=80, top=-118, chin=96, jaw=1.06)
    s.path("M -80 -30 C -86 -110 -40 -126 0 -126 C 40 -126 86 -110 80 -30 Q 60 -80 0 -84 Q -60 -80 -80 -30 Z",
           "#5e5a3a")
    s.rect(-86, -72, 172, 24, "mustard", rx=8)
    s.stroke_path("M 80 -60 Q 118 -64 128 -30", INK, 16)
    s.stroke_path("M 80 -60 Q 118 -64 128 -30", c("mustard"), 8)
    eyes(s, "olive", y=4, rx=15, ry=10)
    lid(s, skin, y=4, rx=15, ry=10)
    # the sour pucker: one cheek pulled up, lips squeezed into a knot
    s.stroke_path("M -30 -30 Q -34 -42 -50 -38", INK, 7)
    s.stroke_path("M -46 26 Q -36 40 -24 36", sink(skin, 0.35), 4)
    s.stroke_path("M 46 26 Q 36 40 24 36", sink(skin, 0.35), 4)
    nose(s, skin)
    s.path("M -14 62 Q 0 50 14 62 Q 10 74 0 72 Q -10 74 -14 62 Z", "#a8473f")
    s.stroke_path("M -6 62 L 6 62", INK, 3)
    s.circle(-40, 50, 11, "#ff7d8a", line=False, op=0.3, grad=False)
    s.circle(40, 50, 11, "#ff7d8a", line=False, op=0.3, grad=False)
    s.stroke_path("M 56 -10 L 48 18", "crimson", 4)


@enemy("sourface", "Sour Face, the bar's first fist fighter: a stocky brawler with a lemon-sour grimace, a mustard "
                   "headband, an olive vest and taped fists", "amber")
def sourface(s):
    skin = "#d9b56c"
    aura(s, "amber")
    torso(s, "forest", w=168)
    s.path("M 206 400 L 256 470 L 306 400 L 320 772 L 192 772 Z", "paper")
    s.path("M 226 520 Q 256 540 286 520", None, line=sink("paper", 0.3), width=4)
    s.path("M 120 700 L 392 700 L 392 740 L 120 740 Z", "leather")
    s.rect(236, 696, 40, 48, "gold", rx=6)
    neck(s, skin)
    # arms folded across the chest: he is not impressed by anyone
    arm(s, "M 118 450 L 128 600", skin, 64)
    arm(s, "M 394 450 L 384 600", skin, 64)
    s.ellipse(392, 560, 26, 30, skin)
    s.rect(362, 540, 30, 40, "cream", rx=8)
    arm(s, "M 130 604 L 350 560", skin, 60)
    s.ellipse(120, 572, 26, 30, skin)
    s.rect(120, 556, 30, 40, "cream", rx=8)
    arm(s, "M 382 612 L 162 572", skin, 60)
    s.stroke_path("M 190 590 Q 250 600 330 596", sink(skin, 0.3), 4)
    head_at_face(s, sourface_head)


def bramson_head(s):
    skin = "umber"
    ears(s, c(skin))
    head_shape(s, skin, w=82, top=-120, chin=90, jaw=1.08)
    s.path("M -40 -112 Q 0 -124 40 -112 Q 0 -100 -40 -112 Z", "white", line=False, op=0.3, grad=False)
    # the great beard is the first thing the crowd sees
    s.path("M -82 -6 Q -86 70 -40 120 Q 0 150 40 120 Q 86 70 82 -6 Q 70 40 40 44 Q 0 30 -40 44 Q -70 40 -82 -6 Z",
           "raven")
    s.stroke_path("M -40 80 Q -30 104 -10 116 M 40 80 Q 30 104 10 116 M 0 90 L 0 126", "#5a4a66", 4)
    eyes(s, "chestnut", y=-6, rx=15, ry=11)
    lid(s, c(skin), y=-6, rx=15, ry=11)
    nose(s, c(skin))
    s.path("M -36 44 Q 0 28 36 44 Q 18 40 0 46 Q -18 40 -36 44 Z", "raven")
    mouth_snarl(s, y=58, w=20)
    s.stroke_path("M 40 -52 L 58 -30", "#e8b090", 4)


@enemy("bramson", "Bramson, the bar's second fighter: a broad bald bruiser with a full raven beard, a navy vest, a "
                  "leather belt with a brass buckle and white wraps", "azure")
def bramson(s):
    skin = "umber"
    aura(s, "azure")
    torso(s, "umber", w=176)
    s.path("M 140 460 Q 150 410 200 400 L 230 400 L 240 772 L 128 772 Z", "navy")
    s.path("M 372 460 Q 362 410 312 400 L 282 400 L 272 772 L 384 772 Z", "navy")
    s.stroke_path("M 212 520 Q 256 550 300 520", sink(c(skin), 0.35), 4)
    s.rect(112, 690, 288, 56, "leather", rx=10)
    s.rect(222, 684, 68, 68, "gold", rx=10)
    s.rect(238, 700, 36, 36, "leather", rx=6)
    neck(s, c(skin))
    # the left fist low in front, the right drawn back by the cheek, ready to swing
    arm(s, "M 106 450 Q 66 600 170 600", c(skin), 70)
    fist(s, 178, 580, c(skin), wrap="white", k=1.25)
    arm(s, "M 406 450 L 440 570", c(skin), 70)
    arm(s, "M 440 570 L 372 486", c(skin), 64)
    fist(s, 366, 474, c(skin), wrap="white", k=1.25, flip=True)
    head_at_face(s, bramson_head)


def galvor_head(s):
    skin = "peach"
    ears(s, c(skin))
    head_shape(s, skin, w=70, top=-122, chin=94, jaw=0.96)
    # a tall ember crest over shaven sides
    s.path("M -26 -110 L -34 -190 L -10 -150 L 0 -214 L 14 -152 L 34 -196 L 30 -110 Q 0 -126 -26 -110 Z", "ember")
    s.path("M -20 -130 L -26 -176 L -8 -144 Z", "white", line=False, op=0.35, grad=False)
    for side in (-1, 1):
        s.path("M %s -100 Q %s -70 %s -30 L %s -40 Q %s -80 %s -104 Z" % (
            side * 30, side * 62, side * 70, side * 64, side * 54, side * 28), "#c9a08a", line=False, op=0.6,
            grad=False)
    eyes(s, "teal", y=0, rx=15, ry=11)
    lid(s, c(skin), y=0, rx=15, ry=11)
    s.stroke_path("M 44 -30 L 30 30", "crimson", 4)
    nose(s, c(skin))
    mouth_snarl(s, y=58, w=24)
    s.path("M -30 40 Q 0 32 30 40 Q 26 48 0 46 Q -26 48 -30 40 Z", "ember")
    s.stroke_path("M 60 10 L 64 26", "gold", 6)


@enemy("galvor", "Galvor, the bar's third fighter: a lean scarred brawler with an ember crest, a teal tank top, "
                 "tattooed arms and steel knuckles", "teal")
def galvor(s):
    skin = "peach"
    aura(s, "teal")
    torso(s, "teal", w=150)
    s.path("M 176 420 Q 256 470 336 420 L 330 460 Q 256 500 182 460 Z", c(skin))
    s.stroke_path("M 200 560 L 312 560 M 210 640 L 302 640", sink("teal", 0.3), 4)
    s.poly([(256, 560), (280, 600), (256, 640), (232, 600)], "white", line=False, op=0.35, grad=False)
    neck(s, c(skin))
    for side, flip in ((-1, False), (1, True)):
        # upper arm and forearm as two strokes: one thick stroke folding back on itself draws spikes
        arm(s, "M %s 440 L %s 570" % (256 + side * 128, 256 + side * 176), c(skin), 64)
        arm(s, "M %s 570 L %s 440" % (256 + side * 176, 256 + side * 122), c(skin), 58)
        s.stroke_path("M %s 470 Q %s 500 %s 530" % (256 + side * 140, 256 + side * 156, 256 + side * 160),
                      "navy", 6)
        fist(s, 256 + side * 120, 420, c(skin), k=1.25, flip=flip)
        s.rect(256 + side * 120 - 44, 378, 88, 20, "steel", rx=8)
        for i in range(3):
            s.circle(256 + side * 120 - 26 + 26 * i, 388, 6, "silver", line=False, grad=False)
    head_at_face(s, galvor_head)


def lorbin_head(s):
    skin = "tan"
    ears(s, c(skin))
    head_shape(s, skin, w=74, top=-124, chin=92)
    s.path("M -80 -10 C -92 -110 -44 -150 0 -150 C 44 -150 92 -110 80 -10 Q 74 -70 40 -84 Q 0 -70 -30 -92 "
           "Q -70 -80 -80 -10 Z", "gold")
    s.stroke_path("M -20 -138 Q 10 -120 40 -84 M 10 -146 Q 50 -120 62 -70", sink("gold", 0.3), 4)
    s.cord("M 70 -60 Q 120 -40 110 40", s.shade("gold"), 20)
    s.rect(-86, -66, 172, 20, "crimson", rx=8)
    eyes(s, "azure", y=2, rx=16, ry=12)
    lid(s, c(skin), y=2, rx=16, ry=12)
    nose(s, c(skin))
    # the champion smirks
    s.stroke_path("M -22 60 Q 6 70 28 52", INK, 5)
    s.stroke_path("M 28 52 L 32 46", INK, 4)
    s.stroke_path("M -52 -30 L -40 -16", "crimson", 4)


@enemy("lorbin", "Lorbin, the bar's champion: golden hair and a crimson headband, a crimson cape over bare "
                 "shoulders, the gold champion's belt and crimson gloves", "gold")
def lorbin(s):
    skin = "tan"
    aura(s, "gold")
    s.path("M 60 772 Q 70 520 130 420 L 382 420 Q 442 520 452 772 Z", "wine")
    torso(s, c(skin), w=156)
    s.stroke_path("M 200 480 Q 226 500 252 484 M 260 484 Q 286 500 312 480 M 256 520 L 256 640", sink(c(skin), 0.3),
                  4)
    for side in (-1, 1):
        s.path("M %s 470 Q %s 520 %s 520 Q %s 500 %s 470 Z" % (256 + side * 8, 256 + side * 40, 256 + side * 90,
                                                             256 + side * 110, 256 + side * 100), INK, line=False,
               op=0.1, grad=False)
    for y in (560, 610):
        s.stroke_path("M 226 %s Q 256 %s 286 %s" % (y, y + 8, y), sink(c(skin), 0.25), 4)
    s.path("M 110 430 Q 180 380 230 400 L 200 470 Q 150 450 110 430 Z", "crimson")
    s.path("M 402 430 Q 332 380 282 400 L 312 470 Q 362 450 402 430 Z", "crimson")
    s.rect(114, 676, 284, 70, "gold", rx=14)
    s.ellipse(256, 711, 52, 40, "crimson")
    s.ellipse(256, 711, 30, 22, "gold")
    for x in (150, 190, 322, 362):
        s.circle(x, 711, 8, "white", line=True, grad=False)
    neck(s, c(skin))
    for side, flip in ((-1, False), (1, True)):
        arm(s, "M %s 450 Q %s 560 %s 500" % (256 + side * 140, 256 + side * 190, 256 + side * 110), c(skin), 58)
        s.begin("translate(%s 470)" % (256 + side * 110))
        s.ellipse(0, 0, 52, 56, "crimson")
        s.path("M %s -20 Q %s -40 %s -10" % (-side * 40, -side * 60, -side * 40), "crimson")
        s.rect(-40, 40, 80, 30, "white", rx=10)
        s.path("M -26 -30 Q -6 -44 16 -34", None, line="white", width=5)
        s.end()
    head_at_face(s, lorbin_head)


# --- Zarvox, the monster behind the locked door ------------------------------------------

def zarvox_head(s):
    skin = "olive"
    for side in (-1, 1):
        s.path("M %s -60 Q %s -140 %s -200 Q %s -130 %s -40 Z" % (side * 60, side * 110, side * 150, side * 116,
                                                                 side * 92), "cream")
        s.stroke_path("M %s -80 L %s -92 M %s -120 L %s -128" % (side * 88, side * 110, side * 104, side * 124),
                      sink("cream", 0.3), 4)
    for side in (-1, 1):
        s.poly([(side * 84, -10), (side * 128, -30), (side * 90, 30)], lift(skin, 0.1))
    s.path("M -96 -20 Q -100 -120 0 -128 Q 100 -120 96 -20 Q 100 60 60 100 Q 0 130 -60 100 Q -100 60 -96 -20 Z", skin)
    s.path("M -60 -110 Q 0 -124 50 -110 Q 0 -100 -60 -110 Z", "white", line=False, op=0.25, grad=False)
    s.path("M 96 -20 Q 100 60 60 100 Q 40 110 30 112 Q 80 60 84 -30 Z", INK, line=False, op=0.18, grad=False)
    # a heavy brow ridge over burning eyes
    s.path("M -88 -40 Q -40 -70 0 -44 Q 40 -70 88 -40 L 80 -20 Q 40 -44 0 -24 Q -40 -44 -80 -20 Z",
           sink(skin, 0.15))
    for side in (-1, 1):
        s.glow(side * 40, -6, 34, "blood", 0.5)
        s.ellipse(side * 40, -8, 20, 13, "blood")
        s.ellipse(side * 40, -8, 5, 11, INK, line=False, grad=False)
        s.circle(side * 40 - 8, -13, 4, "white", line=False, grad=False)
    s.path("M -14 14 L 0 30 L 14 14", None, line=sink(skin, 0.4), width=4)
    s.circle(-8, 26, 4, INK, line=False, op=0.6, grad=False)
    s.circle(8, 26, 4, INK, line=False, op=0.6, grad=False)
    s.path("M -56 54 Q 0 40 56 54 Q 46 98 0 100 Q -46 98 -56 54 Z", "#6b2237", grad=False)
    for i in range(6):
        x = -44 + i * 17.6
        s.poly([(x - 7, 50), (x, 68), (x + 7, 50)], "cream")
    for side in (-1, 1):
        s.poly([(side * 40, 96), (side * 32, 64), (side * 24, 96)], "cream")
    s.stroke_path("M -70 -60 L -50 30", "#4e5a26", 4)


@enemy("zarvox", "Zarvox, the monster behind the locked door of the predators' path: an olive brute with curved "
                 "cream horns, blood-red eyes, tusks, a fur mantle and iron cuffs", "blood")
def zarvox(s):
    skin = "olive"
    aura(s, "blood")
    torso(s, skin, top=380, w=190)
    s.stroke_path("M 200 480 Q 228 500 254 486 M 258 486 Q 284 500 312 480 M 256 520 L 256 660", sink(skin, 0.3),
                  4)
    for y in (570, 626):
        s.stroke_path("M 222 %s Q 256 %s 290 %s" % (y, y + 8, y), sink(skin, 0.3), 4)
    # a shaggy mantle of fur over the shoulders
    pts = []
    for i in range(15):
        x = 70 + i * 26
        pts.append("L %s %s L %s %s" % (x + 13, 470 + (i % 2) * 16, x + 26, 440))
    s.path("M 70 440 Q 100 360 256 356 Q 412 360 442 440 " + " ".join(reversed([p for p in pts])).replace(
        "L 446 440", "L 442 440") + " Z", "leather")
    s.path("M 100 420 Q 140 380 256 376 Q 372 380 412 420", None, line=lift("leather", 0.3), width=4)
    s.rect(150, 690, 212, 60, "leather", rx=10)
    s.circle(256, 720, 22, "steel")
    for side in (-1, 1):
        arm(s, "M %s 470 Q %s 600 %s 640" % (256 + side * 170, 256 + side * 210, 256 + side * 150), skin, 80)
        s.rect(256 + side * 164 - 48, 560, 96, 40, "slate", rx=10)
        for i in range(3):
            s.circle(256 + side * 164 - 30 + 30 * i, 580, 6, "steel", line=False, grad=False)
        s.begin("translate(%s 660)" % (256 + side * 150))
        s.ellipse(0, 0, 54, 46, skin)
        for i in range(4):
            x = -36 + i * 24
            s.poly([(x - 8, 36), (x, 62), (x + 8, 36)], "cream")
        s.end()
    head_at_face(s, zarvox_head)


# --- the spider queen ------------------------------------------------------------------

def spider_head(s):
    body = "plum"
    s.path("M -100 10 Q -110 -100 0 -110 Q 110 -100 100 10 Q 90 90 0 100 Q -90 90 -100 10 Z", body)
    s.path("M -60 -96 Q 0 -110 50 -96 Q 0 -84 -60 -96 Z", "white", line=False, op=0.25, grad=False)
    s.path("M 100 10 Q 90 90 0 100 Q 70 70 84 0 Z", INK, line=False, op=0.2, grad=False)
    # the crown of the queen
    s.path("M -66 -96 L -80 -170 L -40 -130 L -20 -190 L 0 -136 L 20 -190 L 40 -130 L 80 -170 L 66 -96 "
           "Q 0 -116 -66 -96 Z", "gold")
    for x, y in ((-20, -176), (20, -176), (0, -124)):
        s.circle(x, y, 8, "magenta")
    s.circle(-80, -170, 7, "gold")
    s.circle(80, -170, 7, "gold")
    # eight eyes: two great ones, six small
    for side in (-1, 1):
        s.glow(side * 34, -10, 40, "blood", 0.4)
        s.ellipse(side * 34, -12, 22, 24, "blood")
        s.circle(side * 28, -20, 7, "white", line=False, grad=False)
        s.circle(side * 64, -40, 10, "blood")
        s.circle(side * 14, -52, 9, "blood")
        s.circle(side * 70, 6, 8, "blood")
        s.circle(side * 62, -43, 3, "white", line=False, grad=False)
        s.circle(side * 12, -55, 3, "white", line=False, grad=False)
    s.path("M -40 -60 Q -20 -70 -6 -64 M 40 -60 Q 20 -70 6 -64", None, line="magenta", width=4)
    # fangs dripping with venom
    for side in (-1, 1):
        s.path("M %s 40 Q %s 90 %s 120 Q %s 96 %s 48 Z" % (side * 12, side * 40, side * 18, side * 6, side * 4),
               "wine")
        s.poly([(side * 18, 110), (side * 24, 136), (side * 12, 118)], "cream")
    s.circle(20, 146, 6, "lime")


@enemy("spider", "the Spider Queen of the Spider Grotto: a giant plum spider with magenta markings, eight blood-red "
                 "eyes, venom fangs and a golden crown, the legs raised to strike", "violet")
def spider(s):
    body = "plum"
    aura(s, "violet")
    # eight legs: four on each side, jointed, arched up and out
    legs = [(250, (150, 130), (236, 400)), (330, (210, 300), (250, 620)), (400, (190, 470), (214, 760)),
            (290, (200, 210), (252, 500))]
    for side in (-1, 1):
        for y0, (kx, ky), (fx, fy) in legs:
            x0, knee, foot = 256 + side * 70, 256 + side * kx, 256 + side * fx
            # each segment on its own: a thick stroke bent sharply draws spikes in the reader
            s.cord("M %s %s L %s %s" % (x0, y0 + 40, knee, ky), s.shade("raven"), 30)
            s.cord("M %s %s L %s %s" % (knee, ky, foot, fy), s.shade("raven"), 24)
            s.stroke_path("M %s %s L %s %s" % (knee, ky + 20, foot - side * 4, fy - 30), "magenta", 4, op=0.7)
            s.circle(knee, ky, 20, "plum")
            s.poly([(foot - 10, fy - 10), (foot + side * 6, fy + 22), (foot + 10, fy - 6)], "cream")
    # the abdomen behind, striped with magenta
    s.ellipse(256, 600, 170, 150, body)
    for i, w in enumerate((120, 100, 70)):
        s.path("M %s %s Q 256 %s %s %s" % (256 - w, 560 + i * 50, 590 + i * 50, 256 + w, 560 + i * 50), None,
               line="magenta", width=10)
    s.path("M 226 640 L 256 600 L 286 640 L 256 700 Z", "blood")
    s.circle(200, 500, 24, "white", line=False, op=0.25, grad=False)
    # the chest and the front claws held up
    s.ellipse(256, 420, 110, 90, body)
    s.path("M 206 380 L 256 450 L 306 380", None, line="magenta", width=6)
    for side in (-1, 1):
        s.cord("M %s 420 Q %s 380 %s 300" % (256 + side * 80, 256 + side * 160, 256 + side * 120), s.shade("raven"),
               22)
        s.poly([(256 + side * 120, 300), (256 + side * 100, 230), (256 + side * 136, 296)], "cream")
    head_at_face(s, spider_head)


# --- the pirate's ghost -----------------------------------------------------------------

GHOST = "#9ee6c4"


def pirate_ghost_head(s):
    ghost = GHOST
    head_shape(s, ghost, w=72, top=-116, chin=92)
    # a long ghostly beard
    s.path("M -70 10 Q -74 90 -30 140 Q 0 180 30 140 Q 74 90 70 10 Q 50 54 20 50 Q 0 40 -20 50 Q -50 54 -70 10 Z",
           "#c8f5e4")
    s.stroke_path("M -30 80 Q -20 110 -6 130 M 30 80 Q 20 110 6 130", mix(ghost, INK, 0.3), 4)
    # the tricorn with its skull
    s.path("M -140 -80 Q -80 -120 0 -118 Q 80 -120 140 -80 Q 120 -150 60 -176 Q 0 -200 -60 -176 Q -120 -150 "
           "-140 -80 Z", "coal")
    s.path("M -140 -80 Q 0 -130 140 -80 Q 80 -96 0 -94 Q -80 -96 -140 -80 Z", "gold")
    s.path("M -100 -150 Q -40 -184 20 -180", None, line=lift("coal", 0.4), width=4)
    s.circle(0, -146, 18, "white")
    s.rect(-10, -134, 20, 10, "white", rx=3)
    s.circle(-7, -148, 5, INK, line=False, grad=False)
    s.circle(7, -148, 5, INK, line=False, grad=False)
    s.stroke_path("M -22 -124 L 22 -112 M 22 -124 L -22 -112", "white", 5)
    # hollow eyes that glow
    for side in (-1, 1):
        s.ellipse(side * 32, -10, 19, 15, "#1a4a48", grad=False)
        s.glow(side * 32, -10, 26, "cyan", 0.8)
        s.circle(side * 32, -10, 6, "white", line=False, grad=False)
        s.stroke_path("M %s -38 Q %s -44 %s -30" % (side * 12, side * 34, side * 56), INK, 7)
    s.path("M -28 54 Q 0 40 28 54 Q 20 72 0 74 Q -20 72 -28 54 Z", "#1a4a48", grad=False)
    s.path("M -34 42 Q -20 30 0 38 Q 20 30 34 42 Q 20 46 0 44 Q -20 46 -34 42 Z", "#c8f5e4")
    s.stroke_path("M 2 4 L 9 26 Q 10 32 0 34", mix(ghost, INK, 0.35), 4)


@enemy("pirate_ghost", "the pirate's ghost of the north's castle: a translucent mint spectre in a tricorn with a "
                       "skull, a long beard, a captain's coat and a rusty cutlass, fading into a wisp", "cyan")
def pirate_ghost(s):
    aura(s, "cyan")
    s.glow(256, 500, 240, "mint", 0.3, 1.0, 1.2)
    # the coat melts into a wisp instead of legs
    s.path("M 120 420 Q 200 390 256 390 Q 312 390 392 420 Q 420 560 380 640 Q 340 700 300 690 Q 280 740 236 760 "
           "Q 250 700 210 690 Q 160 690 140 640 Q 100 560 120 420 Z", s.vgrad(("#4fb3a0", 0.9), ("#2f7d8a", 0.85),
                                                                          ("#2f7d8a", 0.15)))
    s.path("M 206 400 L 256 500 L 306 400 Q 296 560 256 600 Q 216 560 206 400 Z", s.vgrad(("#e8fff5", 0.85),
                                                                                         ("#9ee6c4", 0.3)))
    s.path("M 120 420 Q 200 390 256 390 Q 312 390 392 420 Q 420 560 380 640 Q 340 700 300 690 Q 280 740 236 760 "
           "Q 250 700 210 690 Q 160 690 140 640 Q 100 560 120 420 Z", None, line=True)
    for y in (460, 520):
        s.circle(232, y, 8, "gold")
        s.circle(280, y, 8, "gold")
    # a captain's epaulettes, still gold after a hundred years
    for side in (-1, 1):
        x = 256 + side * 104
        for i in range(5):
            s.line(x - 24 + i * 12, 424, x - 26 + i * 13, 448, "gold", 5)
        s.ellipse(x, 420, 34, 14, "gold")
    s.cord("M 140 600 Q 256 640 372 600", s.shade("wine"), 18)
    # the cutlass raised in the right hand, a lantern-less left hand open
    s.cord("M 372 440 Q 440 480 420 330", s.vgrad(("#4fb3a0", 0.95), ("#2f7d8a", 0.9)), 40)
    s.begin("translate(420 320) rotate(14)")
    s.path("M -8 -10 L -12 -210 Q 30 -150 14 -10 Z", "#b7c2c8")
    s.stroke_path("M -2 -30 L -6 -180", "white", 3, op=0.8)
    s.path("M -36 -10 Q 0 -24 36 -10 Q 0 6 -36 -10 Z", "gold")
    s.rect(-9, -6, 18, 40, "leather", rx=5)
    s.end()
    s.circle(420, 340, 20, GHOST)
    s.cord("M 140 440 Q 80 520 120 560", s.vgrad(("#4fb3a0", 0.95), ("#2f7d8a", 0.9)), 40)
    s.circle(124, 566, 20, GHOST)
    head_at_face(s, pirate_ghost_head)
    for x, y, r in ((100, 300, 6), (420, 560, 5), (170, 720, 4), (350, 740, 5)):
        s.circle(x, y, r, "mint", line=False, op=0.6, grad=False)


# --- the opponents who already have a portrait ------------------------------------------

def portrait_parts(name):
    text = open(OUT + name, encoding="utf-8").read()
    # the portrait's ids get a prefix of their own, so they never meet the ids drawn here
    text = text.replace('id="', 'id="p_').replace("url(#", "url(#p_").replace('xlink:href="#', 'xlink:href="#p_')
    defs = text[text.index("<defs>") + 6:text.index("</defs>")]
    body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
    return defs, body


def head_from_portrait(name):
    """The portrait's head group: the last group placed at the face point."""
    defs, body = portrait_parts(name)
    start = body.rindex('<g transform="translate(256 26')
    group = body[start:]
    m = re.match(r'<g transform="translate\(256 (\d+)\)([^"]*)">', group)
    inner = group[m.end():group.rindex("</g>")]
    return defs, int(m.group(1)), m.group(2), inner


def from_portrait(portrait, col):
    def draw(s):
        defs, body = portrait_parts(portrait)
        s.defs["portrait"] = defs
        aura(s, col)
        s.raw(body)
    return draw


@enemy("vesk", "Vesk, the rival who hunts whoever comes out of the portal: his portrait in the fight's crimson "
               "glow", "crimson")
def vesk(s):
    from_portrait("char_vesk.svg", "blood")(s)


@enemy("mantis", "Bogomol, the praying-mantis man of the predators' path: his portrait in the fight's lime glow",
       "lime")
def mantis(s):
    from_portrait("char_bogomol.svg", "lime")(s)


PORTRAIT_HEADS = {"vesk": "char_vesk.svg", "mantis": "char_bogomol.svg"}
HEADS = {"portal": portal_head, "flower": flower_head, "sourface": sourface_head, "bramson": bramson_head,
         "galvor": galvor_head, "lorbin": lorbin_head, "zarvox": zarvox_head, "spider": spider_head,
         "pirate_ghost": pirate_ghost_head}
# heads with horns or crests sit a little smaller and lower, so they stay inside the frame
ICON_FIT = {"zarvox": (0.5, 150), "galvor": (0.52, 150), "vesk": (0.54, 142), "mantis": (0.5, 146)}
SHOULDERS = {"portal": "#4a3f78", "flower": "grass", "sourface": "forest", "bramson": "navy", "galvor": "teal",
             "lorbin": "wine", "zarvox": "leather", "spider": "plum", "pirate_ghost": "#4fb3a0", "vesk": "coal",
             "mantis": "grass"}


# --- the icon ---------------------------------------------------------------------------

def frame_back(s, col):
    s.circle(130, 134, 116, "night", line=False, op=0.45, grad=False)
    s.circle(128, 128, 116, s.vgrad(mix(col, "#2f2752", 0.55), "#15122a"), line=False)
    s.glow(128, 110, 100, col, 0.45)


def shoulders(s, col):
    """The shoulders, cut along the frame's inner circle (the reader cannot clip)."""
    r, cy = 108, 128
    y = 196
    dx = math.sqrt(r * r - (y - cy) ** 2)
    s.path("M %s %s Q %s %s 128 %s Q %s %s %s %s A %s %s 0 0 1 %s %s Z" % (
        fmt2(128 - dx), y, fmt2(128 - dx + 10), y - 34, y - 44, fmt2(128 + dx - 10), y - 34, fmt2(128 + dx), y,
        r, r, fmt2(128 - dx), y), col)


def fmt2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def frame_rim(s):
    s.circle(128, 128, 110, None, line=INK, )
    s.raw('<circle cx="128" cy="128" r="114" fill="none" stroke="%s" stroke-width="10"/>' % s.shade("gold"))
    s.circle(128, 128, 119, None, line=True)
    s.circle(128, 128, 109, None, line=True)
    s.path("M 44 78 A 96 96 0 0 1 110 26", None, line="white", width=4)


def icon(slug):
    what, col, _ = ENEMIES[slug]
    s = Svg(256, 256, "Velgrad opponent icon: %s. Light from the upper left, 4px outline, palette in PALETTE.md."
            % what.split(":")[0])
    frame_back(s, c(col))
    shoulders(s, SHOULDERS[slug])
    k, y = ICON_FIT.get(slug, (0.56, 140))
    if slug in PORTRAIT_HEADS:
        defs, _, extra, inner = head_from_portrait(PORTRAIT_HEADS[slug])
        s.defs["portrait"] = defs
        # the portrait's lines were drawn for its own scale: widen them to keep 4 px here
        inner = re.sub(r'stroke-width="([\d.]+)"', lambda m: 'stroke-width="%s"' % fmt2(float(m.group(1)) * 0.8 / k),
                       inner)
        s.raw('<g transform="translate(128 %s) scale(%s)"><g transform="translate(0 0)%s">%s</g></g>'
              % (y, fmt2(k), extra, inner))
    else:
        s.begin("translate(128 %s) scale(%s)" % (y, fmt2(k)))
        s.stroke = 4 * 0.8 / k
        HEADS[slug](s)
        s.stroke = 4
        s.end()
    frame_rim(s)
    return s


def figure(slug):
    what, col, fn = ENEMIES[slug]
    s = Svg(512, 768, "Velgrad opponent: %s. Light from the upper left, 4px outline, palette in PALETTE.md." % what)
    fn(s)
    return s


def main(names):
    for slug in names or ENEMIES:
        figure(slug).save(OUT + "enemy_%s.svg" % slug)
        icon(slug).save(OUT + "enemy_%s_icon.svg" % slug)
        print(slug)


if __name__ == "__main__":
    main(sys.argv[1:])
