"""The layouts' objects and the travel map.

Run from this folder: python3 objects.py [name ...]; it writes ../NAME.svg.
"""
import json
import math
import random
import sys

import backgrounds
from art import INK, Pieces, Svg, bush, c, cloud, house, lift, mix, peaks, pine, ridge, rock, sink, star_path, tree
from ui import chest_shape, spider_shape

OUT = "../"
PIECES = Pieces(OUT)
piece = PIECES.add


@piece(200, 120, "the guard post's barrier in front of the laboratory door")
def obj_guard_post(s):
    s.shadow(100, 112, 90, 8, 0.3)
    for x in (30, 170):
        s.poly([(x - 16, 112), (x, 40), (x + 16, 112)], "steel")
    s.rect(6, 36, 188, 30, "white", rx=8)
    for i in range(5):
        x = 20 + i * 36
        s.poly([(x, 38), (x + 18, 38), (x + 8, 64), (x - 10, 64)], "crimson", line=False, grad=False)
    s.rect(6, 36, 188, 30, None, rx=8)
    s.circle(100, 22, 14, "amber")
    s.glow(100, 22, 30, "amber", 0.6)


@piece(280, 380, "the T360 robot, the laboratory's friendly assistant")
def obj_t360(s):
    # Drawn symmetric about x 140: the robot is shown turning (flipped
    # half of the time), so nothing on it may read wrong in a mirror.
    s.glow(140, 200, 140, "cyan", 0.35, 1.0, 1.2)
    # legs
    for x in (96, 184):
        s.cord("M %d 270 L %d 340" % (x, x + (-10 if x < 140 else 10)), "steel", 18)
        s.rect(x - 30 + (-10 if x < 140 else 10), 334, 60, 26, "slate", rx=10)
    # body
    s.rect(70, 150, 140, 130, "white", rx=30)
    s.rect(96, 180, 88, 60, "#1e3a5a", rx=12)
    s.glow(140, 210, 50, "cyan", 0.6)
    # the chest shows the turn it is named after: a ring with two arrowheads
    s.stroke_path("M 122 196 A 20 20 0 0 1 158 196", "cyan", 5)
    s.stroke_path("M 158 224 A 20 20 0 0 1 122 224", "cyan", 5)
    s.poly([(158, 186), (166, 200), (150, 200)], "cyan", line=False, grad=False)
    s.poly([(122, 234), (114, 220), (130, 220)], "cyan", line=False, grad=False)
    s.circle(140, 210, 5, "white", line=False, grad=False)
    for x in (84, 196):
        s.circle(x, 260, 6, "lime" if x < 140 else "amber", line=False, grad=False)
    # arms
    s.cord("M 72 180 Q 36 210 40 260", "steel", 16)
    s.cord("M 208 180 Q 244 210 240 260", "steel", 16)
    s.circle(40, 266, 16, "slate")
    s.circle(240, 266, 16, "slate")
    # head with ear discs and a face screen
    for x in (80, 200):
        s.circle(x, 96, 14, "steel")
        s.circle(x, 96, 5, "cyan", line=False, grad=False)
    s.rect(84, 50, 112, 90, "white", rx=28)
    s.rect(98, 68, 84, 52, "#1e3a5a", rx=16)
    s.glow(140, 94, 40, "cyan", 0.3)
    s.ellipse(122, 88, 9, 10, "cyan", line=False, grad=False)
    s.ellipse(158, 88, 9, 10, "cyan", line=False, grad=False)
    s.circle(125, 84, 3, "white", line=False, grad=False)
    s.circle(161, 84, 3, "white", line=False, grad=False)
    s.stroke_path("M 128 104 Q 140 113 152 104", "cyan", 4)
    s.ellipse(108, 104, 7, 4, "magenta", line=False, op=0.45, grad=False)
    s.ellipse(172, 104, 7, 4, "magenta", line=False, op=0.45, grad=False)
    s.line(140, 50, 140, 22, "ink", 4)
    s.circle(140, 18, 8, "magenta")
    s.glow(140, 18, 22, "magenta", 0.6)
    s.rect(118, 140, 44, 14, "steel", rx=5)
    s.stroke_path("M 100 62 Q 112 56 126 56", "white", 5, op=0.9)


@piece(160, 230, "the street sign of Velgrad pointing the way to Vigiriya")
def obj_signpost(s):
    s.shadow(80, 222, 46, 7, 0.3)
    s.rect(70, 30, 20, 196, "steel", rx=6)
    s.rect(54, 212, 52, 14, "slate", rx=5)
    # two boards pointing right, down the street: the way out of the square
    s.poly([(14, 44), (122, 44), (150, 74), (122, 104), (14, 104)], "teal")
    s.poly([(28, 118), (116, 118), (140, 144), (116, 170), (28, 170)], "mustard")
    for y, w in [(64, 70), (84, 50), (136, 56), (152, 40)]:
        s.line(34, y, 34 + w, y, "white", 6, op=0.85)
    s.circle(80, 24, 12, "gold")


@piece(400, 120, "the glow under the T360 robot")
def obj_t360_shadow(s):
    s.glow(200, 60, 200, "cyan", 0.55, 1.0, 0.28)
    s.ellipse(200, 64, 110, 18, INK, line=False, op=0.35, grad=False)


@piece(300, 150, "a heap of clothes and mess on the bedroom rug")
def obj_mess(s):
    s.shadow(150, 132, 140, 14, 0.3)
    s.path("M 30 130 Q 40 80 90 84 Q 120 60 160 80 Q 210 60 250 96 Q 280 110 270 130 Z", "azure")
    s.path("M 60 128 Q 70 100 110 104 Q 150 96 170 128 Z", "crimson")
    s.path("M 170 130 Q 190 92 230 104 Q 256 116 250 130 Z", "mustard")
    s.rect(110, 70, 70, 26, "white", rx=6)
    s.line(120, 80, 170, 80, "ink", 3, op=0.4)
    s.circle(60, 90, 16, "lime")
    s.rect(200, 56, 40, 30, "leather", rx=6)
    s.path("M 206 56 Q 220 40 234 56", None)
    for x, y in [(90, 50), (200, 30), (150, 40)]:
        s.stroke_path("M %d %d q 6 -10 0 -20" % (x, y), "ash", 4, op=0.6)


@piece(360, 190, "Tobas's car waiting by the road")
def obj_tobas_car(s):
    backgrounds.car(s, 175, 170, 0.85)


@piece(260, 190, "the samurai's stubborn chest")
def obj_chest(s):
    s.shadow(130, 180, 120, 12, 0.35)
    chest_shape(s, 20, 50, 220, 130)
    s.glow(130, 100, 60, "amber", 0.3)


@piece(220, 260, "the spider queen hanging on her thread")
def obj_spider(s):
    s.line(110, 0, 110, 90, "white", 3, op=0.8)
    spider_shape(s, 110, 150, 1.8)


# --- the travel map -------------------------------------------------------------

def place_art(s, name, x, y):
    """The little picture of a place that the map paints under its button."""
    if name in ("Velgrad", "Vigiriya", "Etale", "BarLoc", "CityLaboratory"):
        cols = {"Velgrad": ("#e07a5f", "#9ee6c4", "#f2cc8f"), "Vigiriya": ("#9ee6c4", "#f4ead8", "#a9b6dc"),
                "Etale": ("#8d99ae", "#f2cc8f", "#e07a5f"), "BarLoc": ("#6b3a44", "#4a3f78", "#6b3a44"),
                "CityLaboratory": ("#f4ead8", "#8fd3ff", "#f4ead8")}[name]
        for i, (dx, h) in enumerate([(-34, 40), (-8, 58), (18, 46)]):
            s.rect(x + dx, y + 20 - h, 26, h, cols[i], rx=3)
            s.rect(x + dx + 8, y + 28 - h, 10, 10, "sky" if name != "BarLoc" else "amber", rx=2, line=False)
        if name == "CityLaboratory":
            s.path("M %d %d A 30 22 0 0 1 %d %d Z" % (x - 30, y - 20, x + 30, y - 20), "sky")
        if name == "Etale":
            s.rect(x - 8, y - 60, 22, 70, "steel", rx=3)
    elif name == "Portal":
        s.ellipse(x, y - 6, 26, 34, "#8a82a8")
        s.ellipse(x, y - 6, 18, 26, "violet", line=False)
        s.glow(x, y - 6, 50, "cyan", 0.5)
    elif name == "Waterfall":
        s.path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 40, y + 20, x - 30, y - 30, x + 30, y - 30, x + 40, y + 20),
               "#6f7d6a")
        s.rect(x - 10, y - 30, 20, 44, "sky", line=False)
        s.ellipse(x, y + 18, 34, 10, "azure")
    elif name == "North":
        s.rect(x - 24, y - 30, 48, 46, "#a09cb0")
        s.poly([(x - 30, y - 30), (x - 18, y - 56), (x - 6, y - 30)], "wine")
        s.poly([(x + 6, y - 30), (x + 18, y - 56), (x + 30, y - 30)], "wine")
    elif name == "Dump":
        s.path("M %d %d Q %d %d %d %d Z" % (x - 40, y + 16, x, y - 50, x + 40, y + 16), "#7b6a58")
        s.rect(x - 14, y - 14, 16, 12, "crimson", rx=3)
        s.rect(x + 4, y - 4, 18, 10, "teal", rx=3)
    elif name in ("HighwayA", "HighwayB"):
        s.poly([(x - 36, y + 20), (x - 6, y - 40), (x + 6, y - 40), (x + 36, y + 20)], "slate")
        s.line(x, y - 30, x, y + 14, "white", 4)
        if name == "HighwayB":
            s.rect(x + 24, y - 40, 20, 40, "#c2b8dd", rx=3)
            s.rect(x + 46, y - 26, 16, 26, "#c2b8dd", rx=3)
    elif name == "PradatoryPath":
        for dx in (-28, 0, 28):
            pine(s, x + dx, y + 18, 0.45, "#2f4a3e")
    elif name == "Cave":
        s.path("M %d %d Q %d %d %d %d Z" % (x - 42, y + 18, x, y - 60, x + 42, y + 18), "#5a5570")
        s.path("M %d %d Q %d %d %d %d Z" % (x - 20, y + 18, x, y - 24, x + 20, y + 18), "#1a1530", grad=False)
        s.circle(x - 5, y, 2.5, "lime", line=False, grad=False)
        s.circle(x + 5, y, 2.5, "lime", line=False, grad=False)
    elif name in ("Kagiyar", "Shinava"):
        roof = "#8a6a3a" if name == "Kagiyar" else "olive"
        for dx in (-22, 22):
            s.rect(x + dx - 16, y - 16, 32, 30, "#c99a6e")
            s.poly([(x + dx - 22, y - 14), (x + dx, y - 36), (x + dx + 22, y - 14)], roof)


@piece(800, 300, "the front of the bar's counter with its jars and stools, laid over the barman so he "
                 "stands behind it (bg_bar's own counter, from y 420 down)")
def obj_bar_counter(s):
    # The same shapes as the counter drawn in bg_bar, moved up by 420, so
    # the piece covers it exactly and the room looks the same without him.
    s.poly([(0, 50), (760, 50), (790, 80), (0, 80)], "#c27a47")
    s.rect(0, 80, 790, 150, "leather")
    for i in range(6):
        s.rect(40 + 120 * i, 100, 90, 110, "#6f4431", rx=6)
    s.rect(0, 220, 790, 16, "gold", rx=4)
    for x, col in ((160, "amber"), (330, "lime"), (520, "crimson")):
        s.rect(x, 10, 34, 42, s.vgrad(("#ffffff", 0.6), (c(col), 0.9)), rx=6)
        s.line(x + 6, 24, x + 28, 24, "#ffffff", 3, op=0.8)
    for x in (180, 420, 660):
        s.ellipse(x, 200, 54, 14, "crimson")
        s.rect(x - 6, 210, 12, 90, "steel")
        s.ellipse(x, 280, 34, 8, None)
        s.body[-1] = s.body[-1].replace('stroke="#2b2140"', 'stroke="#8d99ae"')


@piece(1280, 720, "the travel map of Velgrad and its surroundings (the buttons are laid over the places)")
def map_velgrad(s):
    geo = MAP_GEO
    pos = {n: (x, y) for n, (x, y), _ in geo}
    # paper
    s.rect(0, 0, 1280, 720, s.vgrad("#f4ead8", "#e0cfae"), line=False)
    s.rect(14, 14, 1252, 692, None, rx=24, line="leather")
    s.rect(26, 26, 1228, 668, None, rx=18, line=True)
    # land shapes: the snowy north behind the top row, the wild south-east
    s.path("M 60 80 Q 300 40 560 70 Q 900 40 1220 80 L 1230 660 Q 900 700 600 670 Q 300 700 50 660 Z", "#cfe3b0",
           line=False, grad=False)
    s.path("M 250 40 Q 420 30 540 50 Q 560 150 500 200 Q 400 220 300 200 Q 240 120 250 40 Z", "#e8eef8",
           line=False, grad=False)
    s.path("M 760 460 Q 1000 430 1230 470 L 1230 670 Q 1000 700 760 670 Q 720 560 760 460 Z", "#b8d49a",
           line=False, grad=False)
    # the river runs from the waterfall between the columns down to the south
    river = "M 660 80 Q 760 160 750 260 Q 740 380 760 460 Q 780 560 740 700"
    s.stroke_path(river, "#8fd3ff", 18)
    s.stroke_path(river, "white", 4, op=0.6)
    # forest around the predators' path, mountains behind the castle
    rnd = random.Random(17)
    for _ in range(12):
        x = rnd.choice([rnd.uniform(520, 570), rnd.uniform(690, 730)])
        pine(s, x, rnd.uniform(520, 610), 0.28, "#2f4a3e")
    for x in (300, 350, 440, 490):
        s.poly([(x - 40, 160), (x, 70), (x + 40, 160)], "#a9b6dc", line=False, grad=False)
        s.poly([(x - 12, 98), (x, 70), (x + 12, 98)], "white", line=False, grad=False)
    # roads between neighbours
    done = set()
    for n, _, nbs in geo:
        for m in nbs:
            key = tuple(sorted((n, m)))
            if key in done:
                continue
            done.add(key)
            (x1, y1), (x2, y2) = pos[n], pos[m]
            mx, my = (x1 + x2) / 2 + (y2 - y1) * 0.08, (y1 + y2) / 2 - (x2 - x1) * 0.08
            d = "M %s %s Q %s %s %s %s" % (x1, y1, mx, my, x2, y2)
            s.stroke_path(d, "#8a6446", 10, op=0.55)
            s.stroke_path(d, "#f4ead8", 4, op=0.9)
    # places
    for n, (x, y), _ in geo:
        s.ellipse(x, y + 26, 54, 14, INK, line=False, op=0.15, grad=False)
        place_art(s, n, x, y)
    # compass rose
    s.circle(1200, 470, 24, "cream")
    s.poly([(1200, 444), (1206, 470), (1200, 496), (1194, 470)], "crimson")
    s.poly([(1174, 470), (1200, 464), (1226, 470), (1200, 476)], "steel")


MAP_GEO = []


def main(names):
    global MAP_GEO
    m = json.load(open("../../data/map.json", encoding="utf-8"))
    MAP_GEO = [(p["Name"], (p["Rect"][0] + p["Rect"][2] // 2, p["Rect"][1] + p["Rect"][3] // 2),
                p["_neighboringLocations"]) for p in m["Places"]]
    PIECES.write(names, lambda name: "map" if name.startswith("map_") else "object")


if __name__ == "__main__":
    main(sys.argv[1:])
