"""The shop's goods and pages, the coloured buttons, and the settings' icons.

Run from this folder: python3 shop.py [name ...]; it writes ../NAME.svg.
Coins and gems are drawn as icon_coin and icon_gem draw them, so a pack in
the shop is plainly more of what the display counts. The buttons keep the
shape of ui_button (a lit face over a darker base) in other colours.
"""
import math
import sys

from art import INK, Pieces, Svg, c, lift, mix, sink, star_path

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add
RIM = "#cfc6ff"


# --- coins and gems ----------------------------------------------------------------

def ring(s, x, y, rx, ry, col, width):
    s.raw('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
          % (x, y, rx, ry, c(col), width))


def coin_face(s, x, y, r):
    s.circle(x, y + r * 0.12, r, "#ac8949", grad=False)
    s.circle(x, y, r, "gold")
    s.circle(x, y, r * 0.72, "#d4a94c", line=False)
    ring(s, x, y, r * 0.38, r * 0.38, "#f8dc97", max(3, r * 0.1))
    s.poly(star_path(x, y, r * 0.27, r * 0.1, 4), "#fae1a6", line=False, grad=False)
    s.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (x - r * 0.65, y - r * 0.34, x - r * 0.45, y - r * 0.8, x + r * 0.04,
                                                  y - r * 0.88), None, line="white", width=max(3, r * 0.1))


def coin_stack(s, x, y, n, r=30):
    """A stack of coins seen from the side, the top one facing up."""
    for i in range(n):
        cy = y - i * 11
        s.ellipse(x, cy + 6, r, r * 0.42, "#ac8949", grad=False)
        s.ellipse(x, cy, r, r * 0.42, "gold")
    ring(s, x, y - (n - 1) * 11, r * 0.62, r * 0.24, "#f8dc97", 3)


def gem(s, x, y, k=1.0):
    """icon_gem's cut stone, scaled around its middle."""
    s.begin("translate(%s %s) scale(%s) translate(-64 -68)" % (x, y, k))
    sw = 4 / k
    pts = [(36, 22), (92, 22), (116, 50), (64, 114), (12, 50)]
    facets = [([(36, 22), (52, 50), (12, 50)], "#a99bff"), ([(36, 22), (92, 22), (76, 50), (52, 50)], "#c9bfff"),
              ([(92, 22), (116, 50), (76, 50)], "#6a5cff"), ([(12, 50), (52, 50), (64, 114)], "#a99bff"),
              ([(52, 50), (76, 50), (64, 114)], "#6a5cff"), ([(76, 50), (116, 50), (64, 114)], "#33289e")]
    for p, col in facets:
        s.poly(p, col, line=False, grad=False)
    s.raw('<polygon points="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
          % (" ".join("%d,%d" % q for q in pts), INK, sw))
    s.raw('<path d="M12 50 L116 50 M52 50 L64 114 M76 50 L64 114 M36 22 L52 50 M92 22 L76 50" fill="none" '
          'stroke="%s" stroke-width="%.2f" stroke-opacity="0.5"/>' % (INK, sw * 0.6))
    s.poly([(40, 28), (56, 28), (48, 44)], "white", line=False, op=0.8, grad=False)
    s.end()


def open_lid(s, col):
    """The chest's lid thrown back behind the heap."""
    s.path("M 44 134 L 58 58 Q 128 34 198 58 L 212 134 Z", col)
    s.path("M 52 96 Q 128 74 204 96 L 206 110 Q 128 88 50 110 Z", "gold")
    s.path("M 66 66 Q 128 46 190 66", None, line="white", width=4)


def sparkle(s, x, y, r, col="white"):
    s.poly(star_path(x, y, r, r * 0.35, 4), col, line=False, grad=False)


@piece(256, 256, "the small coin pack: a short stack and two coins")
def shop_coins_1(s):
    s.glow(128, 140, 110, "amber", 0.4)
    s.shadow(128, 206, 90, 16)
    coin_stack(s, 100, 190, 4)
    coin_face(s, 164, 150, 40)
    coin_face(s, 120, 110, 30)
    sparkle(s, 200, 80, 12)


@piece(256, 256, "the middle coin pack: three stacks and a spill of coins")
def shop_coins_2(s):
    s.glow(128, 140, 124, "amber", 0.5)
    s.shadow(128, 214, 110, 18)
    coin_stack(s, 64, 200, 5, 28)
    coin_stack(s, 192, 200, 6, 28)
    coin_stack(s, 128, 212, 8, 30)
    coin_face(s, 70, 112, 30)
    coin_face(s, 186, 116, 34)
    coin_face(s, 128, 96, 38)
    sparkle(s, 40, 70, 12)
    sparkle(s, 220, 60, 14)


@piece(256, 256, "the big coin pack: a brimming chest of coins")
def shop_coins_3(s):
    s.glow(128, 130, 128, "amber", 0.6)
    s.shadow(128, 224, 116, 18)
    open_lid(s, "leather")
    s.rect(36, 130, 184, 92, "leather", rx=10)
    s.rect(36, 160, 184, 14, "gold", rx=4)
    for x in (60, 128, 196):
        coin_face(s, x, 126, 34)
    coin_face(s, 94, 96, 32)
    coin_face(s, 162, 98, 34)
    coin_face(s, 128, 70, 32)
    s.rect(112, 152, 32, 38, "gold", rx=6)
    s.circle(128, 168, 6, INK, line=False, grad=False)
    s.rect(36, 130, 184, 92, None, rx=10, line=True)
    coin_stack(s, 218, 226, 3, 22)
    sparkle(s, 40, 60, 14)
    sparkle(s, 216, 40, 16)
    sparkle(s, 70, 30, 9)


@piece(256, 256, "the small gem pack: three gems")
def shop_gems_1(s):
    s.glow(128, 140, 110, "violet", 0.45)
    s.shadow(128, 210, 90, 14)
    gem(s, 88, 160, 0.7)
    gem(s, 172, 160, 0.7)
    gem(s, 128, 118, 0.95)
    sparkle(s, 196, 70, 12)


@piece(256, 256, "the middle gem pack: a heap of gems")
def shop_gems_2(s):
    s.glow(128, 140, 124, "violet", 0.55)
    s.shadow(128, 216, 110, 16)
    for x, y, k in ((60, 178, 0.6), (196, 178, 0.6), (104, 180, 0.66), (154, 180, 0.66), (82, 130, 0.72),
                    (176, 130, 0.72), (128, 96, 0.9)):
        gem(s, x, y, k)
    sparkle(s, 40, 70, 12)
    sparkle(s, 222, 64, 14)


@piece(256, 256, "the big gem pack: a chest overflowing with gems")
def shop_gems_3(s):
    s.glow(128, 130, 128, "violet", 0.65)
    s.shadow(128, 226, 116, 18)
    open_lid(s, "plum")
    s.rect(36, 134, 184, 90, "plum", rx=10)
    s.rect(36, 164, 184, 14, "gold", rx=4)
    for x, y, k in ((62, 128, 0.6), (194, 128, 0.6), (100, 120, 0.66), (156, 120, 0.66), (128, 76, 0.86),
                    (84, 86, 0.6), (172, 88, 0.62)):
        gem(s, x, y, k)
    s.rect(112, 156, 32, 38, "gold", rx=6)
    s.circle(128, 172, 6, INK, line=False, grad=False)
    s.rect(36, 134, 184, 90, None, rx=10, line=True)
    gem(s, 222, 218, 0.42)
    sparkle(s, 36, 60, 14)
    sparkle(s, 220, 36, 16)
    sparkle(s, 70, 28, 9)


# --- the shop's page tabs ----------------------------------------------------------

def tab_plate(s, top, bottom, base):
    s.rect(8, 14, 112, 108, base, rx=28, grad=False)
    s.rect(8, 6, 112, 108, s.vgrad(top, bottom), rx=28)
    s.path("M 30 14 L 98 14 Q 110 14 110 28 Q 64 22 18 34 Q 18 14 30 14 Z", "white", line=False, op=0.25, grad=False)


@piece(128, 128, "the shop's goods page tab: a shopping bag")
def shop_tab_goods(s):
    tab_plate(s, "#f6b070", "#e07a3c", "#9a4a22")
    s.path("M 46 46 Q 46 24 64 24 Q 82 24 82 46", None, width=6)
    s.path("M 30 44 L 98 44 L 92 102 L 36 102 Z", "cream")
    s.path("M 30 44 L 98 44 L 96 58 L 32 58 Z", "crimson", line=False, grad=False)
    s.path("M 30 44 L 98 44 L 92 102 L 36 102 Z", None)
    s.poly(star_path(64, 80, 14, 6), "gold")


@piece(128, 128, "the shop's coin page tab")
def shop_tab_coins(s):
    tab_plate(s, "#ffd86e", "#e0a630", "#9a6a1e")
    coin_stack(s, 44, 96, 3, 20)
    coin_face(s, 74, 62, 32)


@piece(128, 128, "the shop's gem page tab")
def shop_tab_gems(s):
    tab_plate(s, "#b39cff", "#6a5cff", "#33289e")
    gem(s, 64, 66, 0.68)
    sparkle(s, 98, 30, 9)


# --- buttons -------------------------------------------------------------------------

def button(s, top, bottom, base):
    """ui_button's shape at 320x96: the face 8 px above its base, a shine along the top."""
    s.rect(4, 14, 312, 78, base, rx=26, grad=False)
    s.rect(4, 4, 312, 78, s.vgrad(top, bottom), rx=26)
    s.path("M 30 10 L 290 10 Q 308 10 308 28 L 308 34 Q 160 26 12 34 L 12 28 Q 12 10 30 10 Z", "white",
           line=False, op=0.28, grad=False)


@piece(320, 96, "a green button (buy, take)")
def ui_button_green(s):
    button(s, "#a6ec86", "#4f9a3c", "#2a6a2e")


@piece(320, 96, "a gray button (not now, not enough)")
def ui_button_gray(s):
    button(s, "#c9c5d8", "#7a7590", "#4e4a62")


@piece(320, 96, "a blue button (watch, go on)")
def ui_button_blue(s):
    button(s, "#8fd3ff", "#3d7fd9", "#243a73")


@piece(320, 96, "a yellow button (the best offer)")
def ui_button_yellow(s):
    button(s, "#ffe08a", "#e0a630", "#9a6a1e")


@piece(160, 160, "the selection frame around a chosen 130x130 cell")
def ui_focus_select(s):
    s.defs["halo"] = ('<radialGradient id="halo" cx="50%" cy="50%" r="50%">'
                      '<stop offset="0%" stop-color="#5ef2ff" stop-opacity="0"/>'
                      '<stop offset="70%" stop-color="#5ef2ff" stop-opacity="0"/>'
                      '<stop offset="88%" stop-color="#5ef2ff" stop-opacity="0.55"/>'
                      '<stop offset="100%" stop-color="#5ef2ff" stop-opacity="0"/></radialGradient>')
    s.circle(80, 80, 86, "url(#halo)", line=False)
    # a rounded square ring, open in the middle so the cell shows through
    s.raw('<path d="M 26 4 L 134 4 Q 156 4 156 26 L 156 134 Q 156 156 134 156 L 26 156 Q 4 156 4 134 L 4 26 '
          'Q 4 4 26 4 Z M 28 14 Q 14 14 14 28 L 14 132 Q 14 146 28 146 L 132 146 Q 146 146 146 132 L 146 28 '
          'Q 146 14 132 14 Z" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (s.shade("#8ff6ff"), INK))
    for x, y, dx, dy in ((4, 4, 1, 1), (156, 4, -1, 1), (4, 156, 1, -1), (156, 156, -1, -1)):
        s.path("M %s %s L %s %s L %s %s" % (x + dx * 4, y + dy * 40, x + dx * 4, y + dy * 4, x + dx * 40,
                                            y + dy * 4), None, line="white", width=6)
    s.line(30, 9, 70, 9, "white", 3, op=0.8)


@piece(96, 96, "the badge of a thing already owned: a tick")
def ui_owned(s):
    s.glow(48, 48, 48, "lime", 0.4)
    s.circle(48, 52, 38, "#2a6a2e", grad=False)
    s.circle(48, 46, 38, s.vgrad("#a6ec86", "#4f9a3c"))
    s.path("M 22 34 Q 30 16 52 14", None, line="white", width=4)
    s.stroke_path("M 30 46 L 44 60 L 68 32", INK, 18)
    s.stroke_path("M 30 46 L 44 60 L 68 32", "white", 10)


# --- settings --------------------------------------------------------------------------

def round_plate(s):
    s.circle(64, 70, 56, "#382982", grad=False)
    s.circle(64, 62, 56, s.vgrad("#9b88ff", "#5a46d6"))
    s.path("M 24 44 Q 40 14 80 12 Q 60 24 30 56 Z", "white", line=False, op=0.25, grad=False)


@piece(128, 128, "the settings button: a gear")
def ui_settings(s):
    round_plate(s)
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 - 11.25 / 2)
        r = 42 if (i // 2) % 2 == 0 else 32
        pts.append((64 + r * math.cos(a), 62 + r * math.sin(a)))
    # the teeth: pairs of points on the outer circle, pairs on the inner
    teeth = []
    for i in range(8):
        for j, (r, da) in enumerate(((32, -14), (42, -8), (42, 8), (32, 14))):
            a = math.radians(i * 45 + da)
            teeth.append((64 + r * math.cos(a), 62 + r * math.sin(a)))
    s.poly(teeth, "silver")
    s.circle(64, 62, 14, "#5a46d6", grad=False)
    s.circle(64, 62, 14, None, line=True)
    s.path("M 40 40 Q 50 32 62 30", None, line="white", width=4)


@piece(128, 128, "the music setting's icon: a pair of notes")
def ui_music(s):
    round_plate(s)
    s.poly([(50, 34), (94, 24), (94, 36), (50, 46)], "cream")
    s.rect(46, 34, 8, 56, "cream", rx=3)
    s.rect(90, 24, 8, 56, "cream", rx=3)
    s.ellipse(40, 92, 16, 12, "cream")
    s.ellipse(84, 82, 16, 12, "cream")
    s.ellipse(36, 88, 5, 3, "white", line=False, grad=False)


@piece(128, 128, "the game menu's corner button: three bars")
def ui_menu(s):
    round_plate(s)
    for y in (34, 56, 78):
        s.rect(32, y, 64, 14, "cream", rx=7)
    s.path("M 38 38 Q 48 36 58 36", None, line="white", width=3)


@piece(128, 128, "the sound setting's icon: a speaker and its waves")
def ui_sound(s):
    round_plate(s)
    s.path("M 26 50 L 42 50 L 64 30 L 64 94 L 42 74 L 26 74 Z", "cream")
    for r in (16, 30):
        s.stroke_path("M %s %s A %s %s 0 0 1 %s %s" % (66 + r * 0.5, 62 - r * 0.87, r, r, 66 + r * 0.5,
                                                       62 + r * 0.87), INK, 14)
        s.stroke_path("M %s %s A %s %s 0 0 1 %s %s" % (66 + r * 0.5, 62 - r * 0.87, r, r, 66 + r * 0.5,
                                                       62 + r * 0.87), "cream", 6)


def flag_base(s):
    s.rect(8, 12, 116, 80, "#15122a", rx=12, line=False, op=0.4, grad=False)


def flag_shine(s):
    s.rect(4, 6, 120, 84, None, rx=12, line=True)
    s.path("M 14 16 L 60 16", None, line="white", width=4)


@piece(128, 96, "the Russian language flag: white, blue and red")
def ui_flag_ru(s):
    flag_base(s)
    s.rect(4, 6, 120, 28, "white", rx=12, line=False)
    s.rect(4, 24, 120, 10, "white", line=False)
    s.rect(4, 34, 120, 28, "#2f62c8", line=False)
    s.rect(4, 62, 120, 28, "crimson", rx=12, line=False)
    s.rect(4, 62, 120, 10, "crimson", line=False)
    flag_shine(s)


@piece(128, 96, "the English language flag: a blue field with the white and red crosses")
def ui_flag_en(s):
    flag_base(s)
    s.rect(4, 6, 120, 84, "navy", rx=12, line=False)
    for d in ("M 16 15 L 112 81", "M 112 15 L 16 81"):
        s.stroke_path(d, "white", 18)
        s.stroke_path(d, "crimson", 6)
    s.rect(4, 36, 120, 24, "white", line=False, grad=False)
    s.rect(52, 6, 24, 84, "white", line=False, grad=False)
    s.rect(4, 41, 120, 14, "crimson", line=False)
    s.rect(57, 6, 14, 84, "crimson", line=False)
    flag_shine(s)


@piece(128, 96, "the Portuguese language flag: green and red with the golden sphere")
def ui_flag_pt(s):
    flag_base(s)
    s.rect(4, 6, 120, 84, "crimson", rx=12, line=False)
    s.rect(4, 6, 48, 84, "forest", rx=12, line=False)
    s.rect(40, 6, 12, 84, "forest", line=False)
    s.circle(52, 48, 20, "gold")
    s.circle(52, 48, 11, "white")
    s.rect(46, 42, 12, 14, "crimson", rx=3)
    s.line(32, 48, 72, 48, INK, 2, op=0.5)
    flag_shine(s)


def main(names):
    PIECES.write(names, "shop and settings piece")


if __name__ == "__main__":
    main(sys.argv[1:])
