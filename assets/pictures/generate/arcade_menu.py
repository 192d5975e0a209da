"""The arcade menu's pictures: the level-number digits, the continue ring,
the backgrounds of the later Kepler levels and the sparks drifting in front
of them.

Run from this folder: python3 arcade_menu.py [name ...]; it writes ../NAME.svg.
The digits are thick gold strokes over the ink outline, lit from the upper
left like the rest of the interface; the backgrounds repeat bg_arcade's
night sky in other hues, so a Kepler rise reads as a change of light.
"""
import random
import sys

from art import INK, Pieces

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add

# Each digit as one or two strokes inside x 18..78, y 16..112.
DIGITS = {
    0: ["M 48 16 C 82 16 82 112 48 112 C 14 112 14 16 48 16 Z"],
    1: ["M 30 36 L 54 16 L 54 112"],
    2: ["M 22 40 C 22 8 76 8 74 40 C 72 64 40 84 22 112 L 78 112"],
    3: ["M 24 28 C 38 8 78 12 72 42 C 68 58 52 62 42 62 C 62 62 78 70 76 88 C 74 118 32 118 22 98"],
    4: ["M 62 112 L 62 16 L 18 82 L 80 82"],
    5: ["M 72 16 L 30 16 L 26 58 C 44 46 78 50 76 82 C 74 114 36 118 22 98"],
    6: ["M 70 24 C 50 6 20 22 22 70 C 22 104 38 112 50 112 C 68 112 78 98 76 82 "
        "C 76 66 64 58 50 58 C 36 58 24 68 22 80"],
    7: ["M 20 16 L 78 16 L 40 112"],
    8: ["M 48 62 C 20 62 22 16 48 16 C 74 16 76 62 48 62 C 16 62 18 112 48 112 C 78 112 80 62 48 62 Z"],
    9: ["M 26 104 C 46 120 74 106 74 58 C 74 24 58 16 46 16 C 28 16 20 30 20 44 "
        "C 20 62 32 70 46 70 C 60 70 72 60 74 46"],
}


def digit(s, n):
    s.glow(48, 64, 60, "gold", 0.3, sy=1.2)
    face = s.vgrad("white", "gold", "amber")
    for d in DIGITS[n]:
        s.stroke_path(d, INK, 26)
        s.stroke_path(d, face, 16)
        # The highlight on the lit side of the stroke.
        s.raw('<g transform="translate(-2 -3)">')
        s.stroke_path(d, "white", 4, op=0.45)
        s.end()


def make_digit(n):
    def draw(s):
        digit(s, n)
    draw.__name__ = "arcade_digit_%d" % n
    piece(96, 128, "the level-number digit %d" % n)(draw)


for _n in range(10):
    make_digit(_n)


@piece(128, 128, "the continue offer's countdown ring, filled round as time runs")
def arcade_ring(s):
    s.raw('<circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="22"/>' % INK)
    s.raw('<circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="14"/>'
          % s.vgrad("white", "gold", "orange"))
    s.raw('<circle cx="60" cy="60" r="50" fill="none" stroke="white" stroke-opacity="0.35" stroke-width="3"/>')


@piece(64, 64, "a spark drifting behind a running level: a soft white glow with a bright core")
def arcade_spark(s):
    s.glow(32, 32, 30, "white", 0.8)
    s.circle(32, 32, 6, "white", line=False, grad=False)


def night(s, top, mid, low, glow, seed):
    """bg_arcade's sky in other colours: a gradient, a glow behind the tower,
    a dark floor and a few stars."""
    s.flat(0, 0, 720, 1280, s.vgrad(top, mid, low))
    s.glow(360, 560, 420, glow, 0.45)
    s.glow(360, 1180, 520, "night", 0.7, sy=0.5)
    rnd = random.Random(seed)
    for _ in range(14):
        s.circle(rnd.randint(20, 700), rnd.randint(40, 800), rnd.choice([1.5, 2, 2.5]), "white", line=False,
                 op=0.55, grad=False)


@piece(720, 1280, "the arcade background of the second Kepler level: a teal night")
def bg_arcade_2(s):
    night(s, "#0f1f2a", "#1d4650", "#2f7a78", "#7fe0d0", 2)


@piece(720, 1280, "the arcade background of the third Kepler level: a crimson dusk")
def bg_arcade_3(s):
    night(s, "#1f0f22", "#4a1f3e", "#8a3a4f", "#ff9a7a", 3)


if __name__ == "__main__":
    PIECES.write(sys.argv[1:], "arcade picture")
