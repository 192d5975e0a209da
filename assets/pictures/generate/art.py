"""Drawing helpers shared by the picture scripts of this folder.

Every picture is SVG text that SDL_image's own reader draws, so only what it
draws is written here: paths and basic shapes, nested transforms, linear and
radial gradients in percentages or user space, fill/stroke opacity. The look
follows PALETTE.md: light from the upper left (a diagonal gradient from the
colour lifted towards the warm light to the colour pushed towards ink), one
4 px ink outline, violet shadows, glows as squashed radial circles.
"""
import math
import random

INK = "#2b2140"
WARM = "#fff6e0"

P = {
    "ink": "#2b2140", "night": "#15122a", "dusk": "#2f2752", "haze": "#4a3f78",
    "white": "#fffaf0", "cream": "#f4ead8", "paper": "#e8ddc8",
    "porcelain": "#fde6d4", "peach": "#f6c7a3", "tan": "#d99a6c", "umber": "#a8663f",
    "cocoa": "#74462d", "pale": "#e4e0ee",
    "chestnut": "#8c4a26", "raven": "#2e2538", "silver": "#dcd8ec", "gold": "#f2c14e",
    "ember": "#d9542b", "rose": "#f28cb6", "lilac": "#a98be0", "moss": "#4f8a3c",
    "sand": "#c9a46a", "ash": "#8e8aa0",
    "azure": "#3d7fd9", "navy": "#243a73", "teal": "#24a89a", "sky": "#8fd3ff",
    "crimson": "#c8324b", "wine": "#7a1f3a", "plum": "#6b3a8c", "olive": "#6f7d3a",
    "mustard": "#e0a630", "orange": "#f0803c", "leather": "#7b4a2e", "slate": "#4a5568",
    "steel": "#8d99ae", "coal": "#2f3342", "mint": "#9ee6c4", "grass": "#5fb548",
    "forest": "#2f6b3a",
    "cyan": "#5ef2ff", "violet": "#b46cff", "magenta": "#ff4fa8", "lime": "#9dff5e",
    "amber": "#ffb347", "blood": "#e23a4f",
    "gem": "#6a5cff", "gemlite": "#a99bff", "gemdeep": "#33289e",
}


def c(name):
    return P.get(name, name)


def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """a moved the fraction t towards b."""
    a, b = _rgb(c(a)), _rgb(c(b))
    return _hex([a[i] + (b[i] - a[i]) * t for i in range(3)])


def lift(col, t=0.3):
    return mix(col, WARM, t)


def sink(col, t=0.22):
    return mix(col, INK, t)


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


class Svg:
    def __init__(self, w, h, comment):
        self.w, self.h = w, h
        self.comment = comment
        self.defs = {}
        self.body = []
        self.stroke = 4

    # --- gradients -------------------------------------------------------
    def shade(self, col):
        """The standard lit fill of PALETTE.md for a colour."""
        col = c(col)
        gid = "g" + col.lstrip("#")
        if gid not in self.defs:
            self.defs[gid] = (
                '<linearGradient id="%s" x1="15%%" y1="0%%" x2="85%%" y2="100%%">'
                '<stop offset="0%%" stop-color="%s"/><stop offset="55%%" stop-color="%s"/>'
                '<stop offset="100%%" stop-color="%s"/></linearGradient>' % (gid, lift(col), col, sink(col)))
        return "url(#%s)" % gid

    def vgrad(self, *stops, horizontal=False):
        """A gradient through the given colours, top to bottom (or left to right)."""
        cols = [c(s) if isinstance(s, str) else (c(s[0]), s[1]) for s in stops]
        key = "v" + "".join((x if isinstance(x, str) else x[0] + str(x[1])).lstrip("#").replace("#", "")
                            for x in cols) + ("h" if horizontal else "")
        if key not in self.defs:
            n = len(cols)
            parts = []
            for i, s in enumerate(cols):
                col, op = (s, 1) if isinstance(s, str) else s
                parts.append('<stop offset="%d%%" stop-color="%s" stop-opacity="%s"/>' %
                             (round(100 * i / (n - 1)), col, fmt(float(op))))
            x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
            self.defs[key] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>'
                              % (key, x2, y2, "".join(parts)))
        return "url(#%s)" % key

    def radial(self, col, op=1.0):
        col = c(col)
        gid = "r%s_%d" % (col.lstrip("#"), round(op * 100))
        if gid not in self.defs:
            self.defs[gid] = (
                '<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="45%%" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                % (gid, col, fmt(op), col, fmt(op * 0.45), col))
        return "url(#%s)" % gid

    # --- elements --------------------------------------------------------
    def raw(self, text):
        self.body.append(text)

    def _style(self, fill, line, opacity, width=None, grad=True):
        a = []
        if fill is None:
            a.append('fill="none"')
        elif fill.startswith("url("):
            a.append('fill="%s"' % fill)
        else:
            a.append('fill="%s"' % (self.shade(fill) if grad else c(fill)))
        if line:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (c(line) if isinstance(line, str) else INK, fmt(width or self.stroke)))
        if opacity is not None and opacity < 1:
            a.append('fill-opacity="%s"' % fmt(float(opacity)))
        return " ".join(a)

    def rect(self, x, y, w, h, fill, rx=0, line=True, op=None, grad=True):
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), r, self._style(fill, line, op, grad=grad)))

    def flat(self, x, y, w, h, fill, op=None, rx=0):
        self.rect(x, y, w, h, fill, rx=rx, line=False, op=op, grad=False)

    def poly(self, pts, fill, line=True, op=None, grad=True):
        s = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
        self.body.append('<polygon points="%s" %s/>' % (s, self._style(fill, line, op, grad=grad)))

    def path(self, d, fill, line=True, op=None, grad=True, width=None):
        self.body.append('<path d="%s" %s/>' % (d, self._style(fill, line, op, width, grad)))

    def circle(self, cx, cy, r, fill, line=True, op=None, grad=True):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(r), self._style(fill, line, op, grad=grad)))

    def ellipse(self, cx, cy, rx, ry, fill, line=True, op=None, grad=True):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._style(fill, line, op, grad=grad)))

    def line(self, x1, y1, x2, y2, col="ink", width=None, op=None):
        o = ' stroke-opacity="%s"' % fmt(float(op)) if op is not None else ""
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round"%s/>' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), c(col),
                                                         fmt(width or self.stroke), o))

    def stroke_path(self, d, col, width, op=None):
        o = ' stroke-opacity="%s"' % fmt(float(op)) if op is not None else ""
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                         'stroke-linecap="round"%s/>' % (d, c(col), fmt(width), o))

    def cord(self, d, col, width):
        """A limb or cord: an ink stroke 8 px wider under the colour stroke."""
        self.stroke_path(d, INK, width + 8)
        self.stroke_path(d, col, width)

    def glow(self, cx, cy, r, col, op=0.5, sx=1.0, sy=1.0):
        if sx == 1.0 and sy == 1.0:
            self.body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
                fmt(cx), fmt(cy), fmt(r), self.radial(col, op)))
        else:
            self.body.append('<g transform="translate(%s %s) scale(%s %s)"><circle cx="0" cy="0" r="%s" '
                             'fill="%s"/></g>' % (fmt(cx), fmt(cy), fmt(sx), fmt(sy), fmt(r), self.radial(col, op)))

    def shadow(self, cx, cy, rx, ry, op=0.25):
        self.ellipse(cx, cy, rx, ry, INK, line=False, op=op, grad=False)

    def begin(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append("</g>")

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                    % (self.w, self.h, self.w, self.h))
            f.write("<!-- %s -->\n" % self.comment)
            f.write("<defs>\n" + "\n".join(self.defs.values()) + "\n</defs>\n")
            f.write("\n".join(self.body) + "\n</svg>\n")


# --- scenery pieces -------------------------------------------------------

class Pieces:
    """A generator's pictures by file stem: `@PIECES.add(w, h, "what it is")`
    registers a drawing function, `write(names, kind)` draws the named ones
    (all of them without names) into the pictures folder."""

    def __init__(self, out="../"):
        self.out = out
        self.all = {}

    def add(self, w, h, what):
        def wrap(fn):
            self.all[fn.__name__] = (w, h, what, fn)
            return fn
        return wrap

    def write(self, names, kind):
        """`kind` names the picture in its comment ("interface piece"), or is a
        function of the file stem that does."""
        for name in names or self.all:
            w, h, what, fn = self.all[name]
            label = kind(name) if callable(kind) else kind
            s = Svg(w, h, "Velgrad %s: %s. Light from the upper left, 4px outline, palette in PALETTE.md."
                    % (label, what))
            fn(s)
            s.save(self.out + name + ".svg")
            print(name)


def sky(s, *cols, h=None):
    s.rect(0, 0, s.w, h or s.h, s.vgrad(*cols), line=False)


def stars(s, n, seed, ymax=360, col="white"):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, s.w), rnd.uniform(0, ymax)
        r = rnd.choice([1.2, 1.6, 2.2, 2.8])
        s.circle(x, y, r, col, line=False, op=rnd.uniform(0.4, 0.95), grad=False)


def cloud(s, x, y, k=1.0, col="white", op=0.95):
    parts = [(0, 0, 46), (48, -18, 56), (104, -4, 44), (140, 10, 32), (-36, 12, 30)]
    s.glow(x + 50 * k, y + 10 * k, 150 * k, col, 0.25, 1.0, 0.5)
    for dx, dy, r in parts:
        s.circle(x + dx * k, y + dy * k, r * k, col, line=False, op=op, grad=False)
    s.rect(x - 60 * k, y + 6 * k, 230 * k, 36 * k, col, rx=18 * k, line=False, op=op, grad=False)


def ridge(s, base, amp, col, seed, step=80, line=False, op=None, grad=False, top=None):
    """A hill or mountain line from the left edge to the right, filled down to the bottom."""
    rnd = random.Random(seed)
    pts = []
    x = -40
    while x <= s.w + 80:
        pts.append((x, base - rnd.uniform(0.2, 1.0) * amp))
        x += step
    d = "M -40 %s " % fmt(float(s.h + 10))
    d += "L %s %s " % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        d += "Q %s %s %s %s " % (fmt(float(x0 + step / 2)), fmt(float(min(y0, y1) - amp * 0.15)),
                                  fmt(float(x1)), fmt(float(y1)))
    d += "L %s %s Z" % (fmt(float(s.w + 80)), fmt(float(s.h + 10)))
    s.path(d, col, line=line, op=op, grad=grad)


def peaks(s, base, col, shape, op=None, snow=None):
    """Sharp mountains: shape is a list of (x, height, half width)."""
    for x, hgt, hw in shape:
        s.poly([(x - hw, base), (x, base - hgt), (x + hw, base)], col, line=False, op=op, grad=False)
        s.poly([(x, base - hgt), (x + hw, base), (x + hw * 0.35, base)], INK, line=False, op=0.12, grad=False)
        if snow:
            k = 0.28
            s.poly([(x - hw * k, base - hgt * (1 - k)), (x, base - hgt), (x + hw * k, base - hgt * (1 - k)),
                    (x + hw * k * 0.3, base - hgt * (1 - k) + 10), (x - hw * k * 0.4, base - hgt * (1 - k) + 6)],
                   snow, line=False, grad=False, op=0.9)


def tree(s, x, y, k=1.0, leaf="grass", trunk="leather"):
    s.shadow(x, y + 4 * k, 60 * k, 12 * k)
    s.rect(x - 10 * k, y - 80 * k, 20 * k, 84 * k, trunk, rx=6 * k)
    for dx, dy, r in [(-34, -110, 44), (30, -118, 46), (0, -150, 52), (-10, -100, 40)]:
        s.circle(x + dx * k, y + dy * k, r * k, leaf)
    s.circle(x - 20 * k, y - 168 * k, 10 * k, "white", line=False, op=0.35, grad=False)


def pine(s, x, y, k=1.0, leaf="forest", snow=None):
    s.shadow(x, y + 4 * k, 46 * k, 10 * k)
    s.rect(x - 8 * k, y - 34 * k, 16 * k, 38 * k, "leather", rx=4 * k)
    for i, (w, h) in enumerate([(60, 60), (48, 58), (34, 54)]):
        by = y - 30 * k - i * 40 * k
        s.poly([(x - w * k, by), (x, by - h * k * 1.4), (x + w * k, by)], leaf)
        if snow:
            s.poly([(x - w * k * 0.35, by - h * k * 0.95), (x, by - h * k * 1.4), (x + w * k * 0.35, by - h * k * 0.95)],
                   snow, line=False, grad=False)


def bush(s, x, y, k=1.0, col="grass"):
    for dx, dy, r in [(-26, -14, 24), (22, -16, 26), (0, -30, 28)]:
        s.circle(x + dx * k, y + dy * k, r * k, col)


def rock(s, x, y, k=1.0, col="steel"):
    s.shadow(x + 6 * k, y + 2 * k, 60 * k, 10 * k, 0.2)
    s.path("M %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
        fmt(x - 56 * k), fmt(y), fmt(x - 40 * k), fmt(y - 44 * k), fmt(x - 4 * k), fmt(y - 62 * k),
        fmt(x + 42 * k), fmt(y - 36 * k), fmt(x + 58 * k), fmt(y)), col)
    s.path("M %s %s L %s %s L %s %s" % (fmt(x - 4 * k), fmt(y - 62 * k), fmt(x + 6 * k), fmt(y - 22 * k),
                                         fmt(x + 42 * k), fmt(y - 36 * k)), None)


def window(s, x, y, w, h, lit=False, frame="white", glass="sky", shutters=None):
    if shutters:
        s.rect(x - 16, y, 14, h, shutters, rx=3)
        s.rect(x + w + 2, y, 14, h, shutters, rx=3)
    s.rect(x, y, w, h, frame, rx=4)
    g = "amber" if lit else glass
    s.rect(x + 6, y + 6, w - 12, h - 12, g, rx=2, line=False)
    if lit:
        s.glow(x + w / 2, y + h / 2, max(w, h) * 0.9, "amber", 0.35)
    s.line(x + w / 2, y + 6, x + w / 2, y + h - 6, "white", 4)
    s.line(x + 6, y + h / 2, x + w - 6, y + h / 2, "white", 4)
    s.line(x + 12, y + 14, x + 20, y + 10, "white", 3, op=0.7)


def door(s, x, y, w, h, col="navy", arch=False):
    if arch:
        s.path("M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s Z" % (
            fmt(x), fmt(y + h), fmt(x), fmt(y + w / 2), fmt(w / 2), fmt(w / 2), fmt(x + w), fmt(y + w / 2),
            fmt(x + w), fmt(y + h)), col)
    else:
        s.rect(x, y, w, h, col, rx=4)
        s.rect(x + 10, y + 12, w - 20, h * 0.35, col, rx=3)
        s.rect(x + 10, y + 20 + h * 0.4, w - 20, h * 0.45, col, rx=3)
    s.circle(x + w - 14, y + h * 0.55, 5, "gold")


def house(s, x, base, w, h, wall, roof, rows=2, cols=2, lit=False, door_col=None, roof_kind="gable",
          shutters=None):
    s.shadow(x + w / 2, base + 4, w * 0.6, 10, 0.18)
    s.rect(x, base - h, w, h, wall)
    if roof_kind == "gable":
        s.poly([(x - 18, base - h + 2), (x + w / 2, base - h - w * 0.38), (x + w + 18, base - h + 2)], roof)
    elif roof_kind == "flat":
        s.rect(x - 10, base - h - 16, w + 20, 20, roof, rx=4)
    elif roof_kind == "dome":
        s.path("M %s %s A %s %s 0 0 1 %s %s Z" % (fmt(x - 6), fmt(base - h), fmt(w / 2 + 6), fmt(w * 0.32),
                                                   fmt(x + w + 6), fmt(base - h)), roof)
    ww, wh = 46, 58
    gap_x = (w - cols * ww) / (cols + 1)
    for r in range(rows):
        for q in range(cols):
            wx = x + gap_x + q * (ww + gap_x)
            wy = base - h + 28 + r * (wh + 26)
            if wy + wh > base - (110 if door_col else 20):
                continue
            window(s, wx, wy, ww, wh, lit=lit and (r + q) % 2 == 0, shutters=shutters)
    if door_col:
        door(s, x + w / 2 - 30, base - 100, 60, 100, door_col)


def lamp(s, x, base, hgt=230, lit=True):
    s.rect(x - 6, base - hgt, 12, hgt, "coal", rx=4)
    s.rect(x - 16, base - 10, 32, 12, "coal", rx=4)
    s.path("M %s %s Q %s %s %s %s" % (fmt(x), fmt(base - hgt + 4), fmt(x + 10), fmt(base - hgt - 30),
                                       fmt(x + 40), fmt(base - hgt - 20)), None)
    s.rect(x + 26, base - hgt - 22, 30, 26, "coal", rx=6)
    if lit:
        s.glow(x + 41, base - hgt + 10, 90, "amber", 0.5)
        s.rect(x + 32, base - hgt - 2, 18, 8, "amber", rx=3, line=False)


def road(s, top, col="slate", marks="white"):
    s.rect(-10, top, s.w + 20, s.h - top + 10, s.vgrad(mix(c(col), WARM, 0.1), sink(c(col), 0.3)), line=False)
    y = top + (s.h - top) * 0.5
    for x in range(20, s.w, 160):
        s.rect(x, y - 5, 80, 10, marks, rx=5, line=False, op=0.8, grad=False)


def floor_planks(s, top, col="leather"):
    s.rect(-10, top, s.w + 20, s.h - top + 10, s.vgrad(lift(c(col), 0.2), sink(c(col), 0.25)), line=False)
    n = 9
    for i in range(1, n):
        y = top + (s.h - top) * (i / n) ** 1.4
        s.line(-10, y, s.w + 10, y, "ink", 2, op=0.25)


def wall_paper(s, bottom, col, stripe=None):
    s.rect(-10, -10, s.w + 20, bottom + 10, s.vgrad(lift(c(col), 0.15), c(col), sink(c(col), 0.12)), line=False)
    if stripe:
        for x in range(0, s.w + 80, 80):
            s.rect(x, -10, 26, bottom + 10, stripe, line=False, op=0.18, grad=False)


def vignette(s, op=0.35):
    s.rect(0, 0, s.w, 60, s.vgrad(("#2b2140", op), ("#2b2140", 0)), line=False)
    s.rect(0, s.h - 60, s.w, 60, s.vgrad(("#2b2140", 0), ("#2b2140", op)), line=False)


def bg(comment):
    return Svg(1280, 720, comment + " 1280x720, the story sits inside x 160-1120; light from the upper left, "
               "palette in PALETTE.md.")


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
