"""Item pictures, 256x256 each, for the inventory, the shop and the slider game.

Run from this folder: python3 items.py [name ...]; it writes ../item_NAME.svg.
Each item sits on a soft glow in the middle of the canvas, lit from the upper left.
"""
import math
import sys

from art import INK, Svg, bush, c, house, lift, mix, pine, rock, sink, star_path
from ui import chest_shape, compass_shape

OUT = "../"
ITEMS = {}


def item(fn):
    ITEMS[fn.__name__] = fn
    return fn


def base(s, glow="amber"):
    s.glow(128, 132, 120, glow, 0.3)
    s.shadow(128, 218, 84, 14, 0.22)


def shine(s, d):
    s.stroke_path(d, "white", 7, op=0.6)


@item
def rod(s):
    """Fishing rod."""
    base(s, "sky")
    s.cord("M 60 220 L 200 40", "leather", 10)
    s.cord("M 60 220 L 96 174", "coal", 14)
    s.stroke_path("M 200 40 Q 226 120 210 190", "ink", 2)
    s.circle(104, 168, 16, "steel")
    s.circle(104, 168, 6, "coal")
    s.path("M 204 190 Q 214 204 206 214 Q 196 214 200 202", None, width=4)
    s.circle(210, 182, 9, "crimson")


@item
def hands(s):
    """Hands of Household Chores: two mechanical gloves."""
    base(s, "mint")
    for dx, col in ((-44, "teal"), (44, "mint")):
        x = 128 + dx
        s.rect(x - 34, 120, 68, 80, col, rx=22)
        for i in range(4):
            s.rect(x - 32 + i * 17, 62 + abs(i - 1.5) * 10, 15, 66, col, rx=7)
        s.rect(x - 40, 190, 80, 30, "steel", rx=8)
        s.circle(x, 150, 10, "gold")
    s.stroke_path("M 70 80 Q 80 60 96 58", "white", 5, op=0.6)


@item
def textolite(s):
    """A green circuit board."""
    base(s, "lime")
    s.begin("rotate(-12 128 128)")
    s.rect(40, 64, 176, 128, "#3f8a4a", rx=10)
    for y in (90, 120, 150, 172):
        s.stroke_path("M 60 %d L 120 %d L 136 %d L 196 %d" % (y, y, y - 12, y - 12), "gold", 4)
    for x, y in ((70, 90), (186, 108), (120, 150), (176, 160)):
        s.circle(x, y, 7, "gold")
    s.rect(96, 100, 44, 30, "coal", rx=4)
    s.end()


@item
def capacitor(s):
    """A small capacitor."""
    base(s, "sky")
    s.line(108, 180, 108, 224, "steel", 6)
    s.line(148, 180, 148, 224, "steel", 6)
    s.rect(80, 56, 96, 130, "azure", rx=22)
    s.rect(80, 70, 96, 14, "navy", line=False)
    s.rect(146, 90, 14, 80, "white", rx=6, line=False, op=0.6, grad=False)
    shine(s, "M 96 100 L 96 160")


@item
def sensor(s):
    """Sensor upgrade: a glowing eye-chip."""
    base(s, "lime")
    s.rect(56, 56, 144, 144, "coal", rx=24)
    for i in range(4):
        for side in (0, 1):
            x = 76 + i * 32
            y = 44 if side == 0 else 200
            s.rect(x, y, 14, 14, "gold", rx=3)
    s.circle(128, 128, 42, "#1e3a5a")
    s.glow(128, 128, 60, "lime", 0.7)
    s.circle(128, 128, 20, "lime")
    s.circle(120, 120, 6, "white", line=False, grad=False)


@item
def boosters(s):
    """Booster upgrade: two jet boots."""
    base(s, "orange")
    for dx in (-46, 46):
        x = 128 + dx
        s.poly([(x - 20, 204), (x - 10, 240), (x + 10, 240), (x + 20, 204)], "amber", line=False, grad=False)
        s.glow(x, 226, 34, "amber", 0.8)
        s.rect(x - 30, 70, 60, 110, "crimson", rx=18)
        s.rect(x - 36, 170, 72, 36, "steel", rx=10)
        s.line(x - 20, 100, x + 20, 100, "white", 5, op=0.6)


@item
def core(s):
    """Core upgrade: the S-class heart crystal."""
    base(s, "violet")
    s.glow(128, 128, 110, "magenta", 0.5)
    s.poly([(128, 30), (200, 100), (170, 216), (86, 216), (56, 100)], "gem")
    s.poly([(128, 30), (200, 100), (128, 120), (56, 100)], "gemlite", line=True)
    s.poly([(128, 120), (170, 216), (86, 216)], "gemdeep", line=True)
    s.circle(128, 120, 18, "white", line=False, op=0.9, grad=False)
    shine(s, "M 96 70 L 118 50")


@item
def noodles(s):
    """A pack of noodles."""
    base(s, "amber")
    s.rect(60, 60, 136, 150, "crimson", rx=16)
    s.rect(60, 60, 136, 28, "#e0627a", rx=12)
    s.circle(128, 140, 44, "cream")
    for i in range(4):
        s.stroke_path("M %d 118 q 10 10 0 20 q -10 10 0 20" % (104 + i * 16), "mustard", 5)
    s.poly(star_path(164, 84, 12, 5), "gold", line=False, grad=False)


@item
def powder(s):
    """Washing powder."""
    base(s, "sky")
    s.poly([(64, 70), (192, 70), (182, 216), (74, 216)], "sky")
    s.rect(56, 52, 144, 28, "azure", rx=8)
    s.circle(128, 146, 36, "white")
    for dx, dy, r in ((-10, -8, 12), (12, -4, 9), (0, 12, 10)):
        s.circle(128 + dx, 146 + dy, r, "sky", line=False, op=0.7, grad=False)
    for x, y, r in ((96, 40, 10), (120, 26, 8), (150, 36, 12)):
        s.circle(x, y, r, "white", line=True)


@item
def fish(s):
    """A fish."""
    base(s, "sky")
    s.path("M 40 128 Q 110 56 188 128 Q 110 200 40 128 Z", "azure")
    s.poly([(184, 128), (226, 90), (220, 128), (226, 166)], "sky")
    s.circle(76, 118, 9, "white")
    s.circle(78, 118, 4, "ink", line=False, grad=False)
    s.stroke_path("M 110 100 Q 124 128 110 156", "navy", 4)
    shine(s, "M 90 96 Q 110 84 134 90")


@item
def crayfish(s):
    """A crayfish."""
    base(s, "orange")
    s.ellipse(128, 150, 34, 56, "ember")
    for i in range(3):
        s.ellipse(128, 196 + i * 14, 26 - i * 5, 9, "ember")
    for side in (-1, 1):
        s.cord("M %d 118 Q %d 90 %d 72" % (128 + side * 24, 128 + side * 50, 128 + side * 56), "ember", 10)
        s.path("M %d 72 Q %d 30 %d 44 Q %d 60 %d 72 Z" % (128 + side * 56, 128 + side * 92, 128 + side * 70,
                                                        128 + side * 60, 128 + side * 56), "ember")
        s.stroke_path("M %d 112 Q %d 60 %d 30" % (128 + side * 8, 128 + side * 20, 128 + side * 8), "ink", 3)
    s.circle(116, 112, 5, "ink", line=False, grad=False)
    s.circle(140, 112, 5, "ink", line=False, grad=False)


def cloak_shape(s, col, dirty):
    s.path("M 96 50 Q 128 40 160 50 L 206 212 Q 128 232 50 212 Z", col)
    s.path("M 96 50 Q 128 76 160 50", None)
    s.circle(128, 60, 10, "gold")
    s.stroke_path("M 110 80 L 92 200", "ink", 3, op=0.3)
    s.stroke_path("M 146 80 L 164 200", "ink", 3, op=0.3)
    if dirty:
        for x, y, r in ((90, 150, 20), (150, 120, 14), (170, 190, 18), (110, 196, 12)):
            s.circle(x, y, r, "#7b5a3a", line=False, op=0.85, grad=False)
    else:
        for x, y in ((70, 80), (190, 90), (200, 40)):
            s.poly(star_path(x, y, 12, 4, 4), "white", line=False, grad=False)


@item
def cloak_dirty(s):
    """Orlen's cloak, muddy."""
    base(s, "ash")
    cloak_shape(s, "#8e8aa0", True)


@item
def cloak(s):
    """Orlen's clean cloak."""
    base(s, "sky")
    cloak_shape(s, "#e4ecff", False)


@item
def silicon(s):
    """Silicon crystals."""
    base(s, "cyan")
    s.path("M 60 210 L 80 170 L 180 166 L 200 210 Z", "#7f7a96")
    for x, h, w, col in ((96, 120, 26, "sky"), (128, 150, 30, "cyan"), (162, 110, 24, "sky")):
        s.poly([(x - w, 176), (x - w, 176 - h * 0.6), (x, 176 - h), (x + w, 176 - h * 0.6), (x + w, 176)], col)
        s.line(x, 176 - h, x, 176, "white", 3, op=0.6)
    s.glow(128, 110, 70, "cyan", 0.45)


@item
def pass_card(s):
    """The pass card of the laboratory."""
    base(s, "mint")
    s.begin("rotate(-10 128 128)")
    s.rect(40, 70, 176, 116, "white", rx=14)
    s.rect(40, 70, 176, 34, "teal", rx=14)
    s.rect(40, 90, 176, 14, "teal", line=False)
    s.rect(58, 118, 50, 50, "sky", rx=6)
    s.circle(83, 136, 10, "peach", line=False, grad=False)
    s.rect(124, 122, 74, 10, "ink", rx=4, line=False, op=0.5, grad=False)
    s.rect(124, 144, 54, 10, "ink", rx=4, line=False, op=0.5, grad=False)
    s.rect(170, 150, 30, 24, "gold", rx=4)
    s.end()


ITEMS["pass"] = ITEMS.pop("pass_card")


@item
def key(s):
    """The Zunkoti key."""
    base(s, "amber")
    s.begin("rotate(-35 128 128)")
    s.circle(72, 128, 40, "gold")
    s.circle(72, 128, 16, None)
    s.rect(104, 118, 120, 20, "gold", rx=6)
    s.rect(184, 136, 14, 28, "gold", rx=3)
    s.rect(206, 136, 14, 20, "gold", rx=3)
    s.poly(star_path(72, 128, 12, 5), "crimson", line=False, grad=False)
    s.end()


@item
def zarvox_head(s):
    """The head of the monster Zarvox."""
    base(s, "blood")
    s.path("M 60 150 Q 60 60 128 56 Q 196 60 196 150 Q 190 210 128 214 Q 66 210 60 150 Z", "olive")
    for side in (-1, 1):
        s.path("M %d 90 Q %d 40 %d 20 Q %d 60 %d 80 Z" % (128 + side * 50, 128 + side * 80, 128 + side * 96,
                                                        128 + side * 70, 128 + side * 64), "cream")
    s.ellipse(100, 130, 16, 12, "blood", line=True)
    s.ellipse(156, 130, 16, 12, "blood", line=True)
    s.path("M 90 176 Q 128 196 166 176 L 160 186 Q 128 204 96 186 Z", "#6b2237")
    for x in (104, 124, 144):
        s.poly([(x, 180), (x + 8, 196), (x + 16, 180)], "white", line=False, grad=False)


@item
def compass(s):
    """The pirate's compass."""
    base(s, "mint")
    compass_shape(s, 128, 136, 82)


@item
def katana(s):
    """Mirela's katana."""
    base(s, "violet")
    s.begin("translate(128 128) rotate(-40) scale(0.8) translate(-87 -128)")
    s.path("M 20 124 L 176 118 Q 230 116 244 128 Q 230 136 176 136 L 20 132 Z", "silver")
    s.line(30, 126, 200, 122, "white", 3, op=0.9)
    s.rect(-4, 114, 28, 28, "gold", rx=6)
    s.rect(-70, 118, 70, 20, "raven", rx=6)
    for x in (-60, -40, -20):
        s.line(x, 118, x + 10, 138, "crimson", 4)
    s.end()


def scene_round(s, col):
    s.circle(128, 128, 104, col)
    s.circle(128, 128, 92, None, line="white")


@item
def juice(s):
    """A carton of juice."""
    base(s, "orange")
    s.poly([(80, 80), (176, 80), (176, 216), (80, 216)], "orange")
    s.poly([(80, 80), (128, 40), (176, 80)], "#f7a060")
    s.rect(120, 20, 12, 40, "crimson", rx=4)
    s.circle(128, 150, 30, "amber")
    s.path("M 128 120 Q 140 106 152 112", None, width=4)
    s.rect(150, 110, 14, 14, "lime", rx=4)
    shine(s, "M 94 100 L 94 190")


@item
def ramen(s):
    """A bowl of ramen."""
    base(s, "amber")
    for i in range(3):
        s.stroke_path("M %d 90 q -12 -20 0 -40 q 12 -20 0 -40" % (100 + i * 28), "white", 6, op=0.6)
    s.path("M 36 130 L 220 130 Q 214 214 128 218 Q 42 214 36 130 Z", "crimson")
    s.ellipse(128, 130, 92, 22, "#f4d08a")
    s.stroke_path("M 60 128 Q 90 120 120 130 Q 150 140 190 126", "mustard", 6)
    s.circle(100, 126, 14, "white")
    s.circle(100, 126, 7, "amber", line=False, grad=False)
    s.ellipse(160, 124, 18, 8, "grass")
    s.line(150, 40, 200, 124, "leather", 6)
    s.line(172, 34, 210, 120, "leather", 6)


@item
def cleaning(s):
    """Cleaning: a broom and a bucket."""
    base(s, "mint")
    s.cord("M 80 30 L 150 190", "leather", 10)
    s.poly([(130, 170), (190, 150), (216, 220), (150, 236)], "mustard")
    for i in range(5):
        s.line(150 + i * 12, 180 - i * 4, 166 + i * 12, 230 - i * 4, "ink", 3, op=0.4)
    s.path("M 40 150 L 110 150 L 100 220 L 50 220 Z", "azure")
    s.ellipse(75, 150, 35, 9, "sky")
    for x, y in ((60, 120), (92, 110), (76, 96)):
        s.circle(x, y, 8, "white")


@item
def bin(s):
    """A rubbish bin."""
    base(s, "lime")
    s.poly([(72, 80), (184, 80), (172, 220), (84, 220)], "forest")
    s.rect(60, 62, 136, 24, "#3f7a4a", rx=8)
    s.rect(110, 48, 36, 16, "#3f7a4a", rx=6)
    for x in (104, 128, 152):
        s.line(x, 100, x - 2 * (x - 128) / 24, 204, "ink", 4, op=0.4)
    s.path("M 150 62 Q 170 30 200 40 Q 186 58 170 62 Z", "crimson")


@item
def building(s):
    """The Guardhall building."""
    base(s, "sky")
    s.rect(78, 52, 100, 170, "steel", rx=4)
    s.rect(92, 36, 72, 20, "navy", rx=4)
    s.poly(star_path(128, 24, 12, 5), "gold")
    for r in range(5):
        for q in range(3):
            s.rect(88 + q * 28, 66 + r * 28, 20, 18, "sky", rx=2)
    s.rect(110, 196, 36, 26, "navy", rx=3)
    s.path("M 196 60 Q 230 40 236 80", None, width=4)
    s.poly([(206, 40), (232, 56), (214, 66)], "white")


@item
def pebble(s):
    """A smooth pebble."""
    base(s, "ash")
    s.path("M 56 160 Q 50 100 110 84 Q 176 70 200 120 Q 216 176 150 196 Q 70 210 56 160 Z", "ash")
    shine(s, "M 90 110 Q 110 96 136 96")
    for x, y in ((180, 60), (200, 84)):
        s.stroke_path("M %d %d l 14 -14" % (x, y), "ink", 4)


def main(names):
    for name in names or ITEMS:
        fn = ITEMS[name]
        what = (fn.__doc__ or name.replace("_", " ")).strip()
        s = Svg(256, 256, "Velgrad item: %s. 256x256, light from the upper left, palette in PALETTE.md." % what)
        fn(s)
        s.save(OUT + "item_%s.svg" % name)
        print("item_" + name)


if __name__ == "__main__":
    main(sys.argv[1:])
