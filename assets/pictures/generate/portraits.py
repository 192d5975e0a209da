"""Portraits of the wild side's people, drawn like the other char_* pictures:
512x768, half body on a transparent ground, the face centred at (256, 265)
and drawn in a group scaled 1.15, so its lines are 3.48 px there and 4 px on
the canvas.

    python3 portraits.py [names...]
"""
import sys

from art import INK, Pieces, c, fmt, mix, sink

PIECES = Pieces()
FACE = "translate(256 265) rotate(0) scale(1.15)"
HEAD_LINE = 3.48


def face_group(s):
    s.begin(FACE)
    s.stroke = HEAD_LINE


def end_group(s):
    s.end()
    s.stroke = 4


def body(s, col, top=395, wide=0):
    """The shoulders and chest down past the bottom edge."""
    l, r = 96 - wide, 416 + wide
    s.path("M %d 772 C %d 650 %d 580 %d 460 C %d 417 %d 405 200 %d L 312 %d C %d 405 %d 417 %d 460 "
           "C %d 580 %d 650 %d 772 Z" % (l + 12, l + 12, l, l, l, l + 40, top, top, r - 40, r, r, r, r - 12, r - 12),
           col)


def neck(s, skin):
    face_group(s)
    s.path("M -32 40 L -32 150 Q 0 162 32 150 L 32 40 Z", skin)
    s.path("M -30 70 Q 0 118 30 70 L 30 108 Q 0 140 -30 108 Z", INK, line=False, op=0.28, grad=False)
    end_group(s)


def ears(s, skin, x=81):
    for side in (-1, 1):
        s.ellipse(side * x, 8, 14, 22, skin)
        s.stroke_path("M %d -2 Q %d 8 %d 19" % (side * (x + 4), side * (x + 9), side * (x + 2)), sink(skin, 0.35), 3.04)


def face_shape(s, skin, jaw=28):
    s.path("M 0 -125 C 49.6 -125 80 -77.5 80 -20 C 80 22 70 52 %d 88 C %d 98 %d 98 %d 88 C -70 52 -80 22 -80 -20 "
           "C -80 -77.5 -49.6 -125 0 -125 Z" % (jaw, jaw * 0.55, -jaw * 0.55, -jaw), skin)
    s.path("M 74 -40 C 76 10 56 60 24 92 C 44 60 57.6 10 74 -40 Z", INK, line=False, op=0.1, grad=False)


def eye(s, x, iris, lid_skin=None, lid=0.0, r=11.7, w=18, h=15):
    """An eye at (x, 0); lid is how far the upper lid comes down (0..1)."""
    s.ellipse(x, 0, w, h, "white", grad=False)
    s.circle(x + (0.5 if x > 0 else -0.5), 1, r, iris)
    s.circle(x + (0.5 if x > 0 else -0.5), 1, r / 2, INK, line=False, grad=False)
    s.circle(x - 4.45, -4.09, r * 0.3, "#ffffff", line=False, grad=False)
    if lid > 0 and lid_skin:
        top = -h - 6
        low = -h + 2 * h * lid
        s.path("M %s %s L %s %s L %s %s L %s %s Z" % (fmt(x - w - 4), fmt(top), fmt(x + w + 4), fmt(top),
                                                      fmt(x + w + 4), fmt(low), fmt(x - w - 4), fmt(low)),
               lid_skin, line=False, grad=False)
        s.line(x - w + 2, low + 0.5, x + w - 2, low + 0.5, INK, 4.35)


# --- the samurai -------------------------------------------------------------

@PIECES.add(512, 768, "the samurai of the predator's home: an old swordsman, silver topknot and beard, "
                      "slate kimono under a wine haori, the katana's hilt over his shoulder")
def char_samurai(s):
    skin, hair = c("tan"), c("silver")
    # The sheathed katana slants behind him, hilt above the left shoulder.
    s.cord("M 96 150 L 150 250", "wine", 18)
    s.rect(122, 238, 56, 14, "gold", rx=5)
    s.stroke_path("M 104 166 L 112 180 M 114 184 L 122 198 M 124 202 L 132 216", mix("wine", "white", 0.35), 4)
    s.cord("M 160 262 L 430 772", "coal", 22)
    neck(s, skin)
    body(s, "slate", wide=6)
    # The haori's wide open front and its dark collar bands.
    s.path("M 90 772 C 90 640 84 560 90 462 C 92 420 140 404 196 396 L 236 470 L 226 772 Z", "wine")
    s.path("M 422 772 C 422 640 428 560 422 462 C 420 420 372 404 316 396 L 276 470 L 286 772 Z", "wine")
    s.path("M 196 396 L 236 470 L 226 772 L 204 772 L 214 474 L 182 400 Z", "coal")
    s.path("M 316 396 L 276 470 L 286 772 L 308 772 L 298 474 L 330 400 Z", "coal")
    # The kimono's crossed collars: cream under slate.
    s.path("M 214 398 L 256 482 L 298 398 L 310 402 L 256 506 L 202 402 Z", "cream")
    s.path("M 226 400 L 256 462 L 286 400", None, width=4)
    # The crests on the haori's chest, a ring with three petals each.
    for x in (150, 362):
        s.circle(x, 470, 15, "cream")
        s.circle(x, 470, 6, "wine", line=False, grad=False)
    # The obi at the waist with the short sword's hilt in it.
    s.rect(212, 660, 88, 40, "ash", rx=6)
    s.rect(290, 640, 24, 80, "coal", rx=6, grad=True)
    s.stroke_path("M 232 668 L 232 694 M 256 668 L 256 694 M 280 668 L 280 694", sink("ash", 0.3), 4)

    face_group(s)
    ears(s, skin)
    face_shape(s, skin)
    # Age: lines across the brow and beside the eyes, a scar over the left cheek.
    s.stroke_path("M -34 -64 Q 0 -72 34 -64 M -24 -52 Q 0 -58 24 -52", sink(skin, 0.3), 2.6)
    s.stroke_path("M 56 6 L 64 2 M 56 14 L 64 14 M -56 6 L -64 2 M -56 14 L -64 14", sink(skin, 0.3), 2.6)
    eye(s, -35, "#4a3f30", lid_skin=skin, lid=0.45)
    eye(s, 35, "#4a3f30", lid_skin=skin, lid=0.45)
    s.stroke_path("M -58 -8 L -44 30", mix(skin, "crimson", 0.35), 3.2)
    # Heavy silver brows drawn down a little: calm, watchful.
    s.path("M -14 -24 Q -36 -38 -62 -30 Q -40 -28 -16 -16 Z", hair)
    s.path("M 14 -24 Q 36 -38 62 -30 Q 40 -28 16 -16 Z", hair)
    s.stroke_path("M 2 4 L 10 30 Q 11 38 0 39", sink(skin, 0.35), 3.48)
    # A long drooping moustache and a pointed beard.
    s.path("M 0 46 Q -26 40 -40 58 Q -50 84 -52 108 Q -40 80 -28 64 Q -12 56 0 56 Q 12 56 28 64 "
           "Q 40 80 52 108 Q 50 84 40 58 Q 26 40 0 46 Z", hair)
    s.path("M -18 72 Q 0 80 18 72 Q 16 108 0 140 Q -16 108 -18 72 Z", hair)
    s.stroke_path("M -6 86 Q -4 106 0 126 M 6 86 Q 6 104 2 118", sink(hair, 0.25), 2.6)
    s.line(-9, 64, 9, 64, INK, 4.35)
    # Swept-back silver hair with a bare crown and the topknot.
    s.path("M -86 -10 C -92 -70 -70 -112 -34 -124 Q -40 -100 -40 -84 Q -70 -66 -86 -10 Z", hair)
    s.path("M 86 -10 C 92 -70 70 -112 34 -124 Q 40 -100 40 -84 Q 70 -66 86 -10 Z", hair)
    s.stroke_path("M -74 -40 Q -62 -80 -40 -104 M 74 -40 Q 62 -80 40 -104", sink(hair, 0.25), 2.6)
    s.path("M -38 -120 Q 0 -136 38 -120 Q 20 -112 0 -112 Q -20 -112 -38 -120 Z", hair)
    s.rect(-12, -166, 24, 40, hair, rx=9)
    s.path("M -4 -164 Q 30 -196 58 -172 Q 28 -176 6 -152 Z", hair)
    s.rect(-16, -142, 32, 10, "wine", rx=4)
    s.circle(-22, -112, 6, "white", line=False, op=0.5, grad=False)
    end_group(s)


# --- the starving creature of the grotto -------------------------------------

@PIECES.add(512, 768, "the starving creature of the grotto: a thin ash-furred thing with drooping ears and huge "
                      "wet eyes, hugging an empty bowl; more sad than scary")
def char_hungry(s):
    fur, belly, iris = c("ash"), mix("ash", "pale", 0.55), c("amber")
    # A ragged sack it wears as a cloak, then its thin body.
    s.path("M 226 300 L 226 420 L 286 420 L 286 300 Z", fur)
    s.path("M 110 772 C 116 640 110 520 150 440 Q 200 392 256 392 Q 312 392 362 440 C 402 520 396 640 402 772 "
           "L 370 742 L 340 772 L 306 740 L 272 772 L 240 742 L 206 772 L 172 740 L 140 772 Z", "leather")
    s.stroke_path("M 160 520 L 190 560 M 346 540 L 322 584", sink("leather", 0.35), 4)
    s.path("M 196 772 C 190 650 184 560 200 440 Q 256 404 312 440 C 328 560 322 650 316 772 Z", fur)
    s.path("M 218 772 C 214 670 212 600 222 520 Q 256 500 290 520 C 300 600 298 670 294 772 Z", belly, grad=False)
    # Ribs that show through.
    for y in (560, 590, 620):
        s.stroke_path("M 228 %d Q 256 %d 284 %d" % (y, y + 10, y), sink(belly, 0.3), 3)
    # Skinny arms round an empty bowl.
    s.cord("M 204 460 Q 160 550 196 640", fur, 22)
    s.cord("M 308 460 Q 352 550 316 640", fur, 22)
    s.path("M 160 628 L 352 628 Q 346 700 256 708 Q 166 700 160 628 Z", "leather")
    s.ellipse(256, 628, 96, 16, sink("leather", 0.45))
    s.stroke_path("M 180 650 Q 256 672 332 650", mix("leather", "white", 0.3), 3)
    for x, side in ((190, -1), (322, 1)):
        for k in range(3):
            s.ellipse(x + side * (k * 9 - 9), 620 + k * 3, 7, 10, fur)

    face_group(s)
    # Long ears hanging down past the cheeks.
    for side in (-1, 1):
        s.path("M %d -60 Q %d -20 %d 70 Q %d 110 %d 96 Q %d 40 %d -30 Z" % (
            side * 60, side * 150, side * 166, side * 160, side * 140, side * 120, side * 76), fur)
        s.path("M %d -34 Q %d 0 %d 70 Q %d 40 %d -10 Z" % (
            side * 84, side * 140, side * 150, side * 126, side * 96), mix("rose", "ash", 0.5), line=False, grad=False)
    # A round, fuzzy head, wider than it is tall.
    s.path("M 0 -112 C 60 -112 96 -70 96 -14 C 96 40 60 80 0 84 C -60 80 -96 40 -96 -14 C -96 -70 -60 -112 0 -112 Z",
           fur)
    s.path("M -30 -110 L -22 -132 L -10 -112 L 0 -138 L 10 -112 L 24 -130 L 30 -110 Z", fur)
    s.path("M 90 -30 C 92 20 60 70 20 82 C 52 56 78 16 90 -30 Z", INK, line=False, op=0.12, grad=False)
    s.ellipse(0, 44, 52, 34, belly, line=False, grad=False)
    # Huge eyes, tilted sadly, brimming.
    for side in (-1, 1):
        x = side * 40
        s.ellipse(x, 0, 32, 36, "white", grad=False)
        s.circle(x + side * 2, 6, 24, iris)
        s.circle(x + side * 2, 8, 13, INK, line=False, grad=False)
        s.circle(x - 9, -6, 7, "#ffffff", line=False, grad=False)
        s.circle(x + 8, 18, 3.5, "#ffffff", line=False, grad=False)
        s.path("M %d 30 Q %d 42 %d 36" % (x - 26, x, x + 26), "sky", line=False, op=0.55, grad=False)
        # Brows lifted in the middle.
        s.stroke_path("M %d -46 Q %d -52 %d -40" % (side * 14, side * 38, side * 64), sink(fur, 0.45), 5.2)
    # One tear running down.
    s.path("M 58 32 Q 66 52 62 64 Q 52 66 54 52 Q 54 42 58 32 Z", "sky", op=0.9)
    # A tiny nose, a wobbly frown and one small tooth.
    s.ellipse(0, 38, 7, 5, mix("rose", "ash", 0.3))
    s.stroke_path("M -16 62 Q -8 54 0 58 Q 8 54 16 62", INK, 3.48)
    s.poly([(4, 57), (10, 56), (8, 64)], "white", grad=False)
    end_group(s)


# --- the ruler of Kagiyar ----------------------------------------------------

@PIECES.add(512, 768, "the ruler of Kagiyar: a grey-braided elder in a carved wooden crown with teal beads, "
                      "an olive robe under a woven mustard and teal shawl, an amber bead necklace and a staff")
def char_kagiyar_ruler(s):
    skin, hair = c("umber"), mix("silver", "ash", 0.35)
    # The staff behind the right shoulder, its head a carved ring.
    s.cord("M 440 772 L 420 170", "leather", 16)
    s.circle(418, 150, 30, None)
    s.stroke_path("M 418 122 A 28 28 0 1 1 417.9 122", "leather", 10)
    s.stroke_path("M 392 150 L 444 150 M 418 124 L 418 176", sink("leather", 0.2), 4)
    s.circle(418, 150, 9, "teal")
    neck(s, skin)
    body(s, "olive")
    # The woven shawl over the shoulders, with its band of teal diamonds.
    s.path("M 96 470 C 100 420 150 404 204 396 L 256 470 L 308 396 C 362 404 412 420 416 470 "
           "L 404 560 Q 256 610 108 560 Z", "mustard")
    s.path("M 106 532 Q 256 582 406 532 L 404 560 Q 256 610 108 560 Z", "teal")
    for i in range(9):
        x = 130 + i * 32
        y = 548 + 22 * (1 - ((x - 256) / 150.0) ** 2) if abs(x - 256) < 150 else 548
        s.poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], "cream", line=False, grad=False)
    s.stroke_path("M 120 470 Q 256 520 392 470", sink("mustard", 0.3), 4)
    # Two long grey braids down the front.
    for x in (150, 362):
        for k in range(6):
            s.ellipse(x, 410 + k * 36, 22, 26, hair)
        s.rect(x - 16, 626, 32, 16, "teal", rx=5)
        s.path("M %d 642 L %d 700 L %d 700 L %d 642 Z" % (x - 10, x - 14, x + 14, x + 10), hair)
    # An amber bead necklace with a carved spider charm.
    for i in range(11):
        t = i / 10.0
        x = 196 + 120 * t
        y = 420 + 60 * (1 - (2 * t - 1) ** 2)
        s.circle(x, y, 8, "amber")
    s.ellipse(256, 500, 14, 17, "coal")
    s.stroke_path("M 242 492 L 226 484 M 242 500 L 224 500 M 242 508 L 226 518 "
                  "M 270 492 L 286 484 M 270 500 L 288 500 M 270 508 L 286 518", "coal", 4)
    # One hand on the staff.
    s.ellipse(424, 420, 24, 30, skin)
    s.stroke_path("M 410 410 L 436 410 M 410 424 L 438 424", sink(skin, 0.3), 3)

    face_group(s)
    ears(s, skin)
    face_shape(s, skin, jaw=30)
    s.stroke_path("M -30 -62 Q 0 -68 30 -62", sink(skin, 0.3), 2.6)
    s.stroke_path("M -60 10 L -68 4 M 60 10 L 68 4", sink(skin, 0.3), 2.6)
    eye(s, -35, "#3a2a1c", lid_skin=skin, lid=0.3)
    eye(s, 35, "#3a2a1c", lid_skin=skin, lid=0.3)
    s.stroke_path("M -18 -26 Q -36 -34 -56 -28", hair, 6.96)
    s.stroke_path("M 18 -26 Q 36 -34 56 -28", hair, 6.96)
    s.stroke_path("M 2 4 L 9 28 Q 10 36 0 37", sink(skin, 0.35), 3.48)
    # A firm, kind mouth and teal dots of paint on the cheeks.
    s.stroke_path("M -16 60 Q 0 68 16 60", INK, 4.35)
    for side in (-1, 1):
        for k in range(3):
            s.circle(side * (46 + k * 9), 34 - k * 3, 3.4, "teal", line=False, grad=False)
    # Grey hair parted in the middle, drawn back under the crown.
    s.path("M -86 10 C -92 -80 -40 -130 0 -130 C 40 -130 92 -80 86 10 Q 78 -50 40 -72 Q 10 -80 0 -92 "
           "Q -10 -80 -40 -72 Q -78 -50 -86 10 Z", hair)
    s.stroke_path("M -60 -60 Q -40 -90 -8 -100 M 60 -60 Q 40 -90 8 -100", sink(hair, 0.25), 2.6)
    # The carved wooden crown: a band with tall points, each tipped with a teal bead.
    s.path("M -84 -96 L -84 -140 L -62 -116 L -46 -168 L -26 -122 L 0 -186 L 26 -122 L 46 -168 L 62 -116 "
           "L 84 -140 L 84 -96 Q 0 -120 -84 -96 Z", "leather")
    s.path("M -86 -98 Q 0 -124 86 -98 L 86 -80 Q 0 -106 -86 -80 Z", "sand")
    for x, y in ((-46, -168), (0, -186), (46, -168), (-84, -140), (84, -140)):
        s.circle(x, y, 8, "teal")
    for x in (-56, -28, 0, 28, 56):
        s.circle(x, -96 - 8 * (1 - (x / 86.0) ** 2), 4.5, "amber", grad=False)
    s.circle(-30, -150, 5, "white", line=False, op=0.4, grad=False)
    end_group(s)


def main(names):
    PIECES.write(names, "portrait")


if __name__ == "__main__":
    main(sys.argv[1:])
