"""The game's own test adverts: three 1280x720 stills.

Run from this folder: python3 adverts.py [name ...]; it writes ../NAME.svg.
They are built from the game's own art where it exists (the city, the
heroes' portraits), so an advert looks like a page of the same game. Pieces
taken from other pictures get their ids prefixed, so two sources never
share a gradient name.
"""
import math
import random
import sys

from art import INK, Svg, c, cloud, lift, mix, sink, star_path

OUT = "../"
PIECES = {}


def piece(what):
    def wrap(fn):
        PIECES[fn.__name__] = (what, fn)
        return fn
    return wrap


def borrowed(name, prefix):
    """The defs and the drawing of another picture, with its ids made private."""
    text = open(OUT + name, encoding="utf-8").read()
    text = text.replace('id="', 'id="%s_' % prefix).replace("url(#", "url(#%s_" % prefix)
    text = text.replace('xlink:href="#', 'xlink:href="#%s_' % prefix)
    defs = text[text.index("<defs>") + 6:text.index("</defs>")]
    body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
    return defs, body


def place(s, name, prefix, transform):
    defs, body = borrowed(name, prefix)
    s.defs[prefix] = defs
    s.raw('<g transform="%s">%s</g>' % (transform, body))


def sparkle(s, x, y, r, col="white", op=1.0):
    s.poly(star_path(x, y, r, r * 0.32, 4), col, line=False, op=op, grad=False)


# --- Vozuro 360, the arcade ------------------------------------------------------------

BLOCKS = ["crimson", "orange", "mustard", "grass", "teal", "azure", "violet", "magenta"]


def block(s, x, y, w, h, col, tilt=0):
    s.begin("translate(%s %s) rotate(%s)" % (x + w / 2, y + h / 2, tilt))
    s.rect(-w / 2, -h / 2, w, h, col, rx=8)
    s.rect(-w / 2 + 8, -h / 2 + 6, w * 0.5, 8, "white", rx=4, line=False, op=0.45, grad=False)
    s.rect(-w / 2 + 10, h / 2 - 12, w - 20, 6, INK, rx=3, line=False, op=0.15, grad=False)
    s.end()


def drone(s, x, y, k=1.0):
    s.begin("translate(%s %s) scale(%s)" % (x, y, k))
    s.glow(0, 60, 120, "cyan", 0.35, 1.0, 0.5)
    for side in (-1, 1):
        s.cord("M %s 0 L %s -30" % (side * 40, side * 100), s.shade("slate"), 12)
        s.ellipse(side * 100, -40, 64, 10, "sky", op=0.65)
        s.rect(side * 100 - 8, -44, 16, 18, "coal", rx=4)
    s.path("M -60 -10 Q -60 -40 0 -40 Q 60 -40 60 -10 L 50 24 Q 0 44 -50 24 Z", "white")
    s.path("M -34 -6 Q 0 -20 34 -6 L 28 14 Q 0 24 -28 14 Z", "navy")
    s.circle(0, 4, 10, "cyan")
    s.circle(-4, 0, 3, "white", line=False, grad=False)
    s.circle(-44, 20, 6, "lime")
    s.circle(44, 20, 6, "blood")
    s.end()


@piece("an advert for the Vozuro 360 arcade: a bright tower of blocks, a drone shooting at it, a ball in flight")
def advert_arcade(s):
    s.rect(0, 0, 1280, 720, s.vgrad("#5fb8ff", "#8fd3ff", "#e6f7ff"), line=False)
    s.glow(980, 140, 260, "white", 0.7)
    for i in range(12):
        a = math.radians(i * 30)
        s.raw('<path d="M 980 140 L %.1f %.1f L %.1f %.1f Z" fill="#fffaf0" fill-opacity="0.16"/>' % (
            980 + 900 * math.cos(a), 140 + 900 * math.sin(a), 980 + 900 * math.cos(a + 0.2),
            140 + 900 * math.sin(a + 0.2)))
    cloud(s, 160, 130, 1.1)
    cloud(s, 560, 90, 0.8)
    cloud(s, 1060, 300, 0.9)
    # far hills and the platform the tower stands on
    s.path("M -20 560 Q 200 460 420 540 Q 640 450 900 530 Q 1100 470 1300 520 L 1300 740 L -20 740 Z",
           "#8fd6a0", line=False, grad=False)
    s.path("M -20 610 Q 300 560 640 600 Q 980 560 1300 600 L 1300 740 L -20 740 Z", "grass", line=False)
    s.shadow(820, 612, 260, 26, 0.3)
    s.rect(560, 580, 520, 40, "steel", rx=12)
    s.rect(580, 588, 480, 8, "white", rx=4, line=False, op=0.4, grad=False)
    rnd = random.Random(360)
    # the tower: rows of blocks getting narrower, the top ones knocked loose by the ball
    y, row = 580, 0
    for w, n in ((120, 4), (120, 4), (110, 4), (110, 3), (100, 3), (100, 2), (90, 2)):
        h = 66
        y -= h
        x0 = 820 - w * n / 2
        for i in range(n):
            col = BLOCKS[(row * 3 + i) % len(BLOCKS)]
            block(s, x0 + i * w, y, w, h, col, rnd.uniform(-2, 2))
        row += 1
    for x, y, w, h, t, col in ((930, 80, 80, 60, 24, "lime"), (1030, 150, 70, 56, -30, "crimson"),
                               (1120, 60, 60, 48, 40, "mustard")):
        block(s, x, y, w, h, col, t)
    # the ball's flight from the drone to the tower's top
    s.stroke_path("M 380 300 Q 600 200 800 120", "white", 22, op=0.35)
    s.stroke_path("M 480 250 Q 640 180 800 120", "white", 10, op=0.6)
    s.glow(820, 116, 80, "amber", 0.7)
    s.circle(820, 116, 30, "orange")
    s.circle(810, 106, 9, "white", line=False, op=0.7, grad=False)
    for x, y, r in ((870, 80, 18), (760, 70, 12), (880, 160, 12), (1150, 200, 16), (300, 460, 14), (90, 300, 12)):
        sparkle(s, x, y, r)
    drone(s, 320, 330, 1.3)
    # a burst under where the title will sit
    s.poly(star_path(260, 560, 150, 110, 14), "mustard", op=0.9)
    s.poly(star_path(260, 560, 120, 90, 14), "#ffe08a", line=False, grad=False)
    s.circle(260, 560, 70, "crimson")
    s.poly(star_path(260, 560, 44, 18), "white", line=False, grad=False)


# --- the heroes over Velgrad ----------------------------------------------------------------

@piece("an advert with Tarvik and Voviz over the city of Velgrad")
def advert_heroes(s):
    place(s, "bg_velgrad.svg", "bg", "translate(0 0)")
    s.rect(0, 0, 1280, 720, s.vgrad(("#2b2140", 0.05), ("#2b2140", 0.15), ("#15122a", 0.75)), line=False)
    s.glow(640, 380, 520, "amber", 0.35, 1.0, 0.7)
    for i in range(14):
        a = math.radians(i * 360 / 14)
        s.raw('<path d="M 640 420 L %.1f %.1f L %.1f %.1f Z" fill="#fff6e0" fill-opacity="0.12"/>' % (
            640 + 1000 * math.cos(a), 420 + 1000 * math.sin(a), 640 + 1000 * math.cos(a + 0.14),
            420 + 1000 * math.sin(a + 0.14)))
    s.glow(420, 420, 260, "azure", 0.45)
    s.glow(860, 420, 260, "lime", 0.4)
    place(s, "char_voviz.svg", "vz", "translate(640 40) scale(0.92)")
    place(s, "char_tarvik.svg", "tv", "translate(170 20) scale(0.98)")
    s.rect(0, 600, 1280, 120, s.vgrad(("#15122a", 0), ("#15122a", 0.85)), line=False)
    for x, y, r in ((200, 120, 14), (1080, 160, 18), (1150, 80, 10), (120, 300, 10), (620, 90, 12)):
        sparkle(s, x, y, r, "#fff6e0")


# --- the hint card --------------------------------------------------------------------------

def tarvik_face(s, cx, cy, k):
    """Tarvik's head from his portrait, for the hero's frame (the reader cannot clip a portrait)."""
    defs, body = borrowed("char_tarvik.svg", "tv")
    start = body.rindex('<g transform="translate(256 26')
    s.defs["tv"] = defs
    s.raw('<g transform="translate(%s %s) scale(%s) translate(-256 -265)">%s</g>' % (cx, cy, k, body[start:]))


@piece("the background of a hint card: the hero's icon, a health bar running low and a wrench to mend it")
def advert_hint(s):
    s.rect(0, 0, 1280, 720, s.vgrad("#3a3066", "#231d45", "#15122a"), line=False)
    s.glow(640, 300, 600, "violet", 0.25, 1.0, 0.6)
    rnd = random.Random(5)
    for _ in range(40):
        s.circle(rnd.uniform(0, 1280), rnd.uniform(0, 720), rnd.choice([1.5, 2.2, 3]), "white", line=False,
                 op=rnd.uniform(0.2, 0.6), grad=False)
    # a card plate in the look of the panels
    s.rect(176, 104, 936, 520, "#15122a", rx=40, line=False, op=0.45, grad=False)
    s.rect(168, 92, 936, 520, s.vgrad(("#4a3f78", 0.97), ("#1b1736", 0.97)), rx=40, line="#cfc6ff")
    # the hero's icon
    s.circle(400, 330, 170, "#15122a", line=False, op=0.4, grad=False)
    s.circle(396, 322, 164, s.vgrad("#8fd3ff", "#3d7fd9"), line=True)
    s.glow(396, 300, 150, "white", 0.3)
    s.path("M 270 420 Q 300 360 396 350 Q 492 360 522 420 A 150 150 0 0 1 270 420 Z", "azure")
    s.path("M 356 356 L 396 400 L 436 356", None, line="orange", width=8)
    tarvik_face(s, 396, 300, 0.62)
    s.raw('<circle cx="396" cy="322" r="160" fill="none" stroke="%s" stroke-width="12"/>' % s.shade("gold"))
    s.circle(396, 322, 166, None, line=True)
    s.circle(396, 322, 154, None, line=True)
    # the health bar, low and flashing
    s.rect(620, 250, 400, 56, "#15122a", rx=28, line=True)
    s.rect(626, 256, 120, 44, s.vgrad("#ff8a8a", "#c8324b"), rx=22, line=False)
    s.rect(636, 260, 90, 10, "white", rx=5, line=False, op=0.4, grad=False)
    s.path("M 596 278 Q 596 250 620 250 L 620 306 Q 596 306 596 278 Z", None)
    s.path("M 592 262 Q 592 246 606 246 Q 614 246 618 256 Q 622 246 630 246 Q 644 246 644 262 Q 644 282 618 300 "
           "Q 592 282 592 262 Z", "blood")
    s.glow(686, 278, 70, "blood", 0.4)
    # the wrench that mends it
    s.begin("translate(820 440) rotate(-35)")
    s.glow(0, 0, 120, "cyan", 0.3)
    s.rect(-18, -20, 36, 170, "steel", rx=14)
    s.path("M -56 -70 Q -56 -118 0 -118 Q 56 -118 56 -70 L 56 -30 L 30 -6 L -30 -6 L -56 -30 Z "
           "M -20 -116 L -20 -60 L 20 -60 L 20 -116 Z", "silver")
    s.rect(-10, 40, 20, 90, "white", rx=8, line=False, op=0.35, grad=False)
    s.end()
    s.circle(940, 380, 34, "grass")
    s.rect(934, 360, 12, 40, "white", rx=4, line=False, grad=False)
    s.rect(920, 374, 40, 12, "white", rx=4, line=False, grad=False)
    for x, y, r in ((980, 470, 14), (700, 420, 10), (1040, 320, 10)):
        sparkle(s, x, y, r, "cyan")


def main(names):
    for name in names or PIECES:
        what, fn = PIECES[name]
        s = Svg(1280, 720, "Velgrad advert: %s. 1280x720, light from the upper left, palette in PALETTE.md." % what)
        fn(s)
        s.save(OUT + name + ".svg")
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
