"""The fights' effects and frames, the duel's wheel and the slider game's marks.

Run from this folder: python3 fights.py [name ...]; it writes ../NAME.svg.
The wheel is drawn with slice 0 centred at the top and the others following
clockwise, the way the duel counts them; the slice icons are separate
pictures the game lays over the slices, so the wheel itself stays plain.
"""
import math
import random
import sys

from art import INK, Pieces, Svg, c, lift, mix, sink, star_path

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add
RIM = "#cfc6ff"


def blob(cx, cy, r, n, rnd, wobble=0.35):
    """A closed splash outline: n bumps around a circle, joined by quadratic curves."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.15, 0.15)
        rr = r * rnd.uniform(1 - wobble, 1 + wobble * 0.6) * (0.78 if i % 2 else 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M %.1f %.1f " % ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += "Q %.1f %.1f %.1f %.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


@piece(256, 256, "the blood splash of a beaten opponent")
def fx_blood(s):
    rnd = random.Random(7)
    s.glow(128, 128, 124, "blood", 0.3)
    # drops thrown outwards: each a tear that thins towards the splash
    for i in range(9):
        a = 2 * math.pi * i / 9 + rnd.uniform(-0.2, 0.2)
        r1, r2, w = 46, rnd.uniform(92, 114), rnd.uniform(7, 12)
        ux, uy = math.cos(a), math.sin(a)
        tip = (128 + r2 * ux, 128 + r2 * uy)
        s.path("M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 1 0 %.1f %.1f Z" % (
            128 + r1 * ux, 128 + r1 * uy, tip[0] - w * uy, tip[1] + w * ux, w, w, tip[0] + w * uy, tip[1] - w * ux),
            "blood")
    s.path(blob(128, 128, 76, 20, rnd, 0.2), "blood")
    s.path(blob(122, 122, 44, 10, rnd, 0.25), "#ff6b78", line=False, op=0.55, grad=False)
    s.path(blob(140, 142, 34, 9, rnd, 0.3), "wine", line=False, op=0.45, grad=False)
    for _ in range(8):
        a, r = rnd.uniform(0, 2 * math.pi), rnd.uniform(76, 100)
        s.circle(128 + r * math.cos(a), 128 + r * math.sin(a), rnd.uniform(3, 6), "blood")
    s.ellipse(104, 100, 14, 8, "white", line=False, op=0.55, grad=False)
    s.circle(124, 92, 4, "white", line=False, op=0.6, grad=False)


@piece(256, 256, "the round frame around a fighter's icon (its middle stays open for the face)")
def ui_fight_frame(s):
    # an evenodd ring leaves the centre clear, whatever is drawn beneath
    ring = ("M 128 4 A 124 124 0 1 1 127.9 4 Z M 128 20 A 108 108 0 1 0 128.1 20 Z")
    s.raw('<path d="M 130 10 A 122 122 0 1 1 129.9 10 Z M 130 26 A 106 106 0 1 0 130.1 26 Z" fill="%s" '
          'fill-opacity="0.45" fill-rule="evenodd"/>' % c("night"))
    s.raw('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (ring, s.shade("gold"), INK))
    s.raw('<path d="M 128 11 A 117 117 0 1 1 127.9 11 Z" fill="none" stroke="%s" stroke-width="3" '
          'stroke-opacity="0.7"/>' % lift("gold", 0.5))
    for a in range(0, 360, 45):
        x, y = 128 + 116 * math.cos(math.radians(a - 90)), 128 + 116 * math.sin(math.radians(a - 90))
        s.poly([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], "crimson" if a % 90 == 0 else "gold")
    s.path("M 30 84 A 104 104 0 0 1 84 28", None, line="white", width=4)
    s.poly(star_path(128, 12, 16, 7), "gold")


# --- the duel's wheel ----------------------------------------------------------------

SLICE = [("#9b88ff", "#5a46d6"), ("#4a3f78", "#2f2752")]


def wedge(cx, cy, r, a0, a1):
    """A pie slice between two angles measured clockwise from the top."""
    p0 = (cx + r * math.sin(math.radians(a0)), cy - r * math.cos(math.radians(a0)))
    p1 = (cx + r * math.sin(math.radians(a1)), cy - r * math.cos(math.radians(a1)))
    return "M %s %s L %.2f %.2f A %s %s 0 0 1 %.2f %.2f Z" % (cx, cy, p0[0], p0[1], r, r, p1[0], p1[1])


@piece(512, 512, "the duel's wheel: a studded rim and eight slices, slice 0 centred at the top, then clockwise")
def duel_wheel(s):
    cx = cy = 256
    s.circle(262, 266, 250, "night", line=False, op=0.45, grad=False)
    s.circle(cx, cy, 248, "leather")
    s.circle(cx, cy, 236, "gold")
    for i in range(8):
        a0, a1 = i * 45 - 22.5, i * 45 + 22.5
        top, bottom = SLICE[i % 2]
        # each slice is lit from the wheel's centre outwards, so it reads as one face of a dish
        s.path(wedge(cx, cy, 214, a0, a1), s.vgrad(top, bottom), line=True)
    for i in range(8):
        a = math.radians(i * 45 - 22.5)
        s.line(cx + 40 * math.sin(a), cy - 40 * math.cos(a), cx + 214 * math.sin(a), cy - 214 * math.cos(a),
               lift("gold", 0.3), 6)
    s.circle(cx, cy, 214, None, line=True)
    s.path("M 70 200 A 192 192 0 0 1 200 68", None, line="white", width=6)
    s.raw('<path d="M 70 200 A 192 192 0 0 1 200 68" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
          'stroke-width="14" stroke-linecap="round"/>')
    for i in range(16):
        a = math.radians(i * 22.5)
        x, y = cx + 242 * math.sin(a), cy - 242 * math.cos(a)
        s.circle(x, y, 7, "cream" if i % 2 else "amber")
    s.circle(cx, cy, 46, "crimson")
    s.circle(cx, cy, 28, "gold")
    s.poly(star_path(cx, cy, 18, 8), "white", line=False, grad=False)
    s.circle(cx - 14, cy - 20, 6, "white", line=False, op=0.6, grad=False)


@piece(128, 128, "the duel's pointer: an arrow pointing down at the wheel")
def duel_pointer(s):
    s.glow(64, 70, 60, "amber", 0.45)
    s.path("M 64 120 L 22 52 Q 16 40 28 36 L 100 36 Q 112 40 106 52 Z", "crimson")
    s.path("M 64 108 L 34 56 L 64 56 Z", "white", line=False, op=0.3, grad=False)
    s.circle(64, 30, 22, "gold")
    s.circle(64, 30, 9, "crimson")
    s.circle(57, 23, 4, "white", line=False, op=0.7, grad=False)


@piece(160, 160, "the glowing ring marking the duel's chosen slice")
def duel_focus(s):
    # the glow sits on the ring only, so the chosen slice's icon shows through the middle
    s.defs["halo"] = ('<radialGradient id="halo" cx="50%" cy="50%" r="50%">'
                      '<stop offset="0%" stop-color="#ffb347" stop-opacity="0"/>'
                      '<stop offset="62%" stop-color="#ffb347" stop-opacity="0"/>'
                      '<stop offset="84%" stop-color="#ffb347" stop-opacity="0.75"/>'
                      '<stop offset="100%" stop-color="#ffb347" stop-opacity="0"/></radialGradient>')
    s.circle(80, 80, 80, "url(#halo)", line=False)
    s.raw('<path d="M 80 10 A 70 70 0 1 1 79.9 10 Z M 80 26 A 54 54 0 1 0 80.1 26 Z" fill="%s" '
          'fill-rule="evenodd" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (s.shade("#ffd27a"), INK))
    s.raw('<path d="M 80 18 A 62 62 0 1 1 79.9 18" fill="none" stroke="#fffaf0" stroke-width="3" '
          'stroke-opacity="0.8"/>')
    for a in (0, 90, 180, 270):
        x, y = 80 + 70 * math.cos(math.radians(a)), 80 + 70 * math.sin(math.radians(a))
        s.poly(star_path(x, y, 12, 5, 4, a), "white")


def token(s, col, deep):
    """The round plate under every slice icon."""
    s.circle(64, 70, 56, deep, grad=False)
    s.circle(64, 64, 56, s.vgrad(lift(col, 0.35), col))
    s.path("M 24 46 Q 40 16 80 14 Q 60 26 30 58 Z", "white", line=False, op=0.25, grad=False)


def fist_side(s, x, y, k, col="peach"):
    s.begin("translate(%s %s) scale(%s)" % (x, y, k))
    s.rect(-30, -22, 56, 46, col, rx=18)
    s.path("M -6 -22 L -6 2 M 8 -22 L 8 2", None, line=sink(col, 0.4), width=3)
    s.path("M -30 4 Q -14 -6 4 4 Q 2 20 -18 22 Q -30 20 -30 4 Z", col)
    s.rect(-44, -14, 16, 32, "white", rx=6)
    s.end()


def speed_lines(s, x, y, n=3, length=26, col="white"):
    for i in range(n):
        s.line(x - length, y - 14 + i * 14, x, y - 14 + i * 14, col, 5, op=0.8)


@piece(128, 128, "the duel's punch slice: a fist")
def duel_seg_punch(s):
    token(s, "#f0803c", "#9a4a22")
    speed_lines(s, 42, 66)
    fist_side(s, 76, 66, 1.0)
    s.poly(star_path(108, 40, 12, 5), "amber")


@piece(128, 128, "the duel's kick slice: a boot")
def duel_seg_kick(s):
    token(s, "#3d7fd9", "#243a73")
    speed_lines(s, 40, 50)
    s.path("M 44 28 L 74 28 L 74 66 Q 104 66 106 84 Q 106 96 92 96 L 44 96 Z", "leather")
    s.rect(40, 88, 68, 12, "coal", rx=5)
    s.rect(44, 36, 30, 10, "crimson", rx=3)
    s.path("M 50 44 L 66 44 M 50 56 L 66 56", None, line="cream", width=3)
    s.poly(star_path(104, 46, 12, 5), "amber")


@piece(128, 128, "the duel's combo slice: two fists and a burst")
def duel_seg_combo(s):
    token(s, "#c8324b", "#7a1f3a")
    s.poly(star_path(64, 64, 48, 24, 8), "amber", line=True)
    s.begin("rotate(-20 64 64)")
    fist_side(s, 50, 52, 0.75)
    s.end()
    s.begin("rotate(20 64 64)")
    fist_side(s, 80, 80, 0.75)
    s.end()


@piece(128, 128, "the duel's block slice: a raised shield")
def duel_seg_block(s):
    token(s, "#24a89a", "#1a6f66")
    s.path("M 64 18 Q 88 30 104 28 Q 106 80 64 110 Q 22 80 24 28 Q 40 30 64 18 Z", "steel")
    s.path("M 64 30 Q 82 38 94 38 Q 94 76 64 98 Z", "navy")
    s.path("M 64 30 Q 46 38 34 38 Q 34 76 64 98 Z", "azure")
    s.path("M 64 18 Q 88 30 104 28 Q 106 80 64 110 Q 22 80 24 28 Q 40 30 64 18 Z", None, line=True)
    s.poly(star_path(64, 62, 14, 6), "gold")
    s.line(36, 42, 46, 36, "white", 4, op=0.7)


@piece(128, 128, "the duel's critical slice: a lightning burst")
def duel_seg_crit(s):
    token(s, "#e0a630", "#9a6a1e")
    s.glow(64, 64, 50, "white", 0.5)
    s.poly(star_path(64, 64, 50, 30, 10, -90), "#ffe27a")
    s.poly([(72, 14), (40, 70), (62, 70), (52, 114), (90, 54), (68, 54), (80, 14)], "crimson")
    s.line(66, 26, 54, 50, "white", 4, op=0.6)


@piece(128, 128, "the duel's miss slice: a blow whiffing past")
def duel_seg_miss(s):
    token(s, "#8e8aa0", "#4e4a62")
    s.stroke_path("M 26 86 Q 40 30 98 38", INK, 18)
    s.stroke_path("M 26 86 Q 40 30 98 38", "white", 10)
    s.poly([(92, 24), (112, 40), (90, 52)], "white")
    for d in ("M 56 64 L 92 100", "M 92 64 L 56 100"):
        s.stroke_path(d, INK, 20)
        s.stroke_path(d, "blood", 12)


# --- the slider game ------------------------------------------------------------------

@piece(64, 64, "the slider game's arrow, pointing down (turned over by the game for the lower one)")
def slider_arrow(s):
    s.glow(32, 30, 30, "amber", 0.45)
    s.path("M 32 58 L 6 16 Q 4 8 12 8 L 52 8 Q 60 8 58 16 Z", "#ffd27a")
    s.path("M 32 46 L 16 18 L 32 18 Z", "white", line=False, op=0.4, grad=False)


@piece(24, 72, "the tick a tap leaves on the slider's bar")
def slider_check(s):
    s.rect(4, 2, 16, 68, s.vgrad("#ffffff", "#9ee6c4", "#24a89a"), rx=8)
    s.rect(8, 8, 4, 30, "white", rx=2, line=False, op=0.7, grad=False)


@piece(256, 64, "the glowing band of the slider's target zone")
def slider_zone(s):
    s.raw('<g transform="translate(128 32) scale(1 0.25)"><circle cx="0" cy="0" r="128" fill="%s"/></g>'
          % s.radial("lime", 0.55))
    s.rect(24, 10, 208, 44, s.vgrad(("#d6ffb0", 0.85), ("#9dff5e", 0.7), ("#4f9a3c", 0.85)), rx=14,
           line="#2f6b3a")
    s.rect(34, 16, 188, 10, "white", rx=5, line=False, op=0.45, grad=False)
    for x in (24, 232):
        s.rect(x - 4, 4, 8, 56, "white", rx=4, line=True)


def main(names):
    PIECES.write(names, "fight piece")


if __name__ == "__main__":
    main(sys.argv[1:])
