"""The two loading panels between the scenes: the way into the arcade
(portrait) and the way back to the novel (landscape), and the heroes' crests.

Run from this folder: python3 loading.py [name ...]; it writes ../NAME.svg.
"""
import math
import sys

from art import INK, Pieces, c, mix, stars, star_path

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add


def ring(s, cx, cy, r, col, width, op):
    s.raw('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="%d" stroke-opacity="%s"/>'
          % (cx, cy, r, c(col), width, op))


def arc(s, cx, cy, r, a0, a1, col, width, op=1.0):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    s.stroke_path("M %.1f %.1f A %d %d 0 %d 1 %.1f %.1f" % (x0, y0, r, r, large, x1, y1), col, width, op)


def drone(s, cx, cy, k):
    """The Kepler drone as the arcade shows it: a lit sphere in a tilted ring."""
    s.glow(cx, cy, 190 * k, "cyan", 0.35)
    s.begin("translate(%d %d) rotate(-14)" % (cx, cy))
    s.ellipse(0, 0, 150 * k, 38 * k, None, line="ink", grad=False)
    s.stroke_path("M %d 0 A %d %d 0 0 1 %d 0" % (-150 * k, 150 * k, 38 * k, 150 * k), "violet", 14 * k)
    s.end()
    s.circle(cx, cy, 78 * k, "#5a46d6")
    s.circle(cx, cy, 44 * k, "#1e3a5a", line=False)
    s.glow(cx, cy, 60 * k, "cyan", 0.8)
    s.poly(star_path(cx, cy, 26 * k, 10 * k, 4, -90), "cyan", line=False, grad=False)
    s.circle(cx - 34 * k, cy - 40 * k, 12 * k, "white", line=False, op=0.5, grad=False)
    s.begin("translate(%d %d) rotate(-14)" % (cx, cy))
    s.stroke_path("M %d 0 A %d %d 0 0 0 %d 0" % (-150 * k, 150 * k, 38 * k, 150 * k), INK, 22 * k)
    s.stroke_path("M %d 0 A %d %d 0 0 0 %d 0" % (-150 * k, 150 * k, 38 * k, 150 * k), "violet", 14 * k)
    s.end()


@piece(720, 1280, "the way into the arcade: the Kepler drone in its synchronisation rings over the course")
def loading_arcade(s):
    s.rect(0, 0, 720, 1280, s.vgrad("night", "#1f1a3d", "dusk", "#3a3066"), line=False)
    stars(s, 70, 360, ymax=1280)
    s.glow(360, 470, 420, "haze", 0.55)
    # the synchronisation rings, broken like the obstacles the drone flies through
    for r, col, op, gap in ((300, "violet", 0.55, 0), (240, "cyan", 0.7, 40), (180, "magenta", 0.5, 110)):
        ring(s, 360, 470, r, col, 3, 0.25)
        for i in range(3):
            a0 = gap + i * 120
            arc(s, 360, 470, r, a0, a0 + 78, INK, 22, 0.9)
            arc(s, 360, 470, r, a0, a0 + 78, col, 14, op + 0.3)
    drone(s, 360, 470, 1.0)
    # the course: platforms leading away under the drone, clear of the texts below
    s.glow(360, 1160, 380, "violet", 0.3, 1.0, 0.35)
    for i, (y, w) in reversed(list(enumerate(((880, 330), (820, 230), (782, 160), (758, 110))))):
        x = 360 + (-1) ** i * (30 + i * 10)
        s.ellipse(x, y + 14, w * 0.5, w * 0.09, INK, line=False, op=0.4, grad=False)
        s.ellipse(x, y, w * 0.5, w * 0.1, mix("teal", "night", 0.15 * i))
        s.ellipse(x, y - 4, w * 0.36, w * 0.06, "white", line=False, op=0.12, grad=False)


@piece(1280, 720, "the way back to the novel: Velgrad's roofs at dusk under the hero's crest")
def loading_novel(s):
    s.rect(0, 0, 1280, 720, s.vgrad("night", "dusk", "#6b3a8c", "#d9542b"), line=False)
    stars(s, 60, 720, ymax=380)
    s.glow(640, 330, 380, "amber", 0.22, 1.3, 1.0)
    # the city's skyline, far and near
    for base, col, op, seed in ((600, "haze", 0.85, 3), (650, "dusk", 1.0, 7)):
        x = -20
        i = seed
        while x < 1300:
            w = 60 + (i * 37) % 70
            h = 90 + (i * 53) % 150
            s.flat(x, base - h, w, h + 130, col, op=op)
            if (i * 7) % 3 == 0:
                s.flat(x + w * 0.3, base - h - 30, w * 0.4, 34, col, op=op)
            for wy in range(base - h + 18, base, 34):
                for wx in range(int(x) + 10, int(x + w) - 12, 22):
                    if (wx * 13 + wy * 7 + i) % 5 == 0:
                        s.flat(wx, wy, 10, 14, "amber", op=0.75)
            x += w + 6
            i += 1
    s.rect(0, 660, 1280, 60, s.vgrad(("#15122a", 0), ("#15122a", 0.85)), line=False)


def crest(s, field, edge, mark, glow):
    """A shield with the hero's sign; Tarvik's is dark, Voviz's light."""
    s.glow(160, 170, 170, glow, 0.45)
    shield = "M 160 22 L 276 62 L 268 170 Q 256 250 160 300 Q 64 250 52 170 L 44 62 Z"
    s.path("M 166 30 L 282 70 L 274 178 Q 262 258 166 308 Q 70 258 58 178 L 50 70 Z", INK, line=False,
           op=0.35, grad=False)
    s.path(shield, edge)
    s.path("M 160 44 L 256 77 L 250 168 Q 240 232 160 276 Q 80 232 70 168 L 64 77 Z", field)
    mark(s)
    s.path("M 84 90 Q 110 70 150 62", None, line="white", width=6)


def tarvik_mark(s):
    # a blade upright over crossed lightning: the fighter
    s.poly([(160, 76), (174, 110), (170, 214), (150, 214), (146, 110)], "silver")
    s.rect(124, 206, 72, 16, "gold", rx=6)
    s.rect(152, 222, 16, 34, "leather", rx=5)
    s.circle(160, 262, 9, "gold")
    s.line(160, 92, 160, 200, "white", 3, op=0.7)


def voviz_mark(s):
    # the synchronisation spark in its ring: the engineer
    s.raw('<ellipse cx="160" cy="162" rx="70" ry="26" fill="none" stroke="%s" stroke-width="12" '
          'transform="rotate(-24 160 162)"/>' % INK)
    s.raw('<ellipse cx="160" cy="162" rx="70" ry="26" fill="none" stroke="%s" stroke-width="6" '
          'transform="rotate(-24 160 162)"/>' % c("azure"))
    s.poly(star_path(160, 162, 46, 16, 4, -90), "cyan")
    s.circle(160, 162, 12, "white", line=False, grad=False)


@piece(320, 320, "Tarvik's crest, a dark shield with his blade")
def crest_black(s):
    crest(s, "raven", "gold", tarvik_mark, "amber")


@piece(320, 320, "Voviz's crest, a light shield with the synchronisation spark")
def crest_white(s):
    crest(s, "cream", "azure", voviz_mark, "cyan")


if __name__ == "__main__":
    PIECES.write(sys.argv[1:], lambda name: "crest" if name.startswith("crest_") else "loading panel")
