#!/usr/bin/env python3
"""Draws the game's pictures as plain SVG into data/.

    python3 tools/make_art.py [output folder]   (default: data/ beside tools/)

Writes the sixteen portraits (portraits/0.svg .. 15.svg), the title picture,
the splash background, the emblem, the trophy and the program icon. Only
plain shapes, paths and gradients are used, so every SVG Tiny renderer
(the game's own included) draws them the same. The title and splash expect
the font "Liberation Sans" (bold).

Each portrait is one row of the CHICKENS table: plumage, comb, wattle,
beak, eyes, pose and accessories. Change a row and run the script again.
"""
import os
import sys


# ------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(v):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in v)


def shade(c, k):
    """k < 0 darkens towards black, k > 0 lightens towards white."""
    v = _rgb(c)
    if k < 0:
        return _hex([x * (1 + k) for x in v])
    return _hex([x + (255 - x) * k for x in v])


class Svg:
    """Collects gradient definitions and shapes for one picture."""

    def __init__(self, w, h, prefix):
        self.w, self.h, self.prefix = w, h, prefix
        self.defs, self.body, self.n = [], [], 0

    def gid(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    def radial(self, stops, cx=0.4, cy=0.35, r=0.7):
        i = self.gid()
        s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g" '
                         'fx="%g" fy="%g">%s</radialGradient>' % (i, cx, cy, r, cx, cy, s))
        return "url(#%s)" % i

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        i = self.gid()
        s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">'
                         '%s</linearGradient>' % (i, x1, y1, x2, y2, s))
        return "url(#%s)" % i

    def add(self, s):
        self.body.append(s)

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "".join(self.defs),
                   "\n".join(self.body)))


def path(d, fill, stroke="none", sw=0.0, extra=""):
    st = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' \
        % (stroke, sw) if stroke != "none" else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, st, extra)


def ellipse(cx, cy, rx, ry, fill, stroke="none", sw=0.0):
    st = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke != "none" else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s/>' % (cx, cy, rx, ry, fill, st)


def circle(cx, cy, r, fill, stroke="none", sw=0.0):
    st = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke != "none" else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, fill, st)


INK = "#1a1208"          # outline colour of the cartoon style
RED = "#d8262a"          # comb and wattle red
BEAK = "#f2b233"


# ------------------------------------------------------------ portraits
#
# The chicken faces right; its head is a circle around (24, 24) of
# radius 11, the eye at (28.5, 21), the beak from x = 33 to 43.

def draw_background(s, bg):
    fill = s.radial([(0, shade(bg, 0.35)), (0.7, bg), (1, shade(bg, -0.45))],
                    cx=0.5, cy=0.4, r=0.75)
    s.add('<rect x="0.5" y="0.5" width="49" height="49" rx="5" ry="5" fill="%s" '
          'stroke="%s" stroke-width="1"/>' % (fill, shade(bg, 0.55)))


def draw_body(s, c):
    plum = c["plum"]
    dark = shade(plum, -0.35)
    fill = s.radial([(0, shade(plum, 0.25)), (0.6, plum), (1, dark)], cx=0.6, cy=0.2, r=0.9)
    # shoulders and neck in one shape, cut by the frame at the bottom
    s.add(path("M13,27 C11,35 6,39 3,49.5 L44,49.5 C42,41 36,37 33.5,29 Z",
               fill, INK, 0.9))
    # a few scalloped feathers on the breast
    f = shade(plum, -0.22)
    for x, y in [(26, 38), (31, 40), (21, 42), (27, 44), (34, 45), (16, 46)]:
        s.add(path("M%g,%g q2.4,2.6 4.8,0" % (x - 2.4, y), "none", f, 0.8))


def draw_comb(s, c):
    kind, col = c["comb"], c.get("combcol", RED)
    if kind == "none":
        return
    hi = shade(col, 0.3)
    fill = s.linear([(0, hi), (1, shade(col, -0.25))])
    if kind == "single":
        d = ("M14.5,17 C11.5,12.5 14,8.5 17.5,10.5 C16.5,5.5 21.5,3.5 23.5,7.5 "
             "C24.5,3 30.5,3 30,8.5 C33,7 36.5,10 33.5,15.5 Z")
    elif kind == "big":        # a proud rooster's tall comb
        d = ("M13.5,18 C9,13 11,7 15.5,9.5 C14,3 20,1 22,6 C23,0.5 29.5,0.5 29.5,5.5 "
             "C32,2.5 37,5 35,9.5 C38.5,9.5 38.5,14 34.5,16.5 Z")
    elif kind == "rose":       # low and bumpy
        d = ("M14,16 C13,12.5 16,11 18,12 C18.5,9.5 22,9 23,11 C24,9 28,9 28.5,11.5 "
             "C31,10.5 34,12.5 33,16 Z")
    elif kind == "pea":
        d = "M19,14.5 C18.5,10.5 22,9.5 24,11 C26,9.5 29.5,10.5 29,14.5 Z"
    elif kind == "spiky":      # a punk's mohawk of spikes
        d = ("M13,18 L10,9 L16.5,13 L16,4 L21.5,11 L24,2 L26.5,11 L31,4.5 L30.5,12.5 "
             "L36,9 L33.5,17 Z")
    elif kind == "crest":      # a crown of long feathers
        feathers = c.get("crestcols", ["#f4d03f", "#e67e22", "#c0392b", "#8e44ad", "#2e86c1"])
        tips = [(7, 7), (11.5, 2.5), (18, 0.5), (25, 1), (31.5, 4)]
        for (tx, ty), fc in zip(tips, feathers):
            bx, by = 20 + (tx - 19) * 0.25, 15
            mx, my = (tx + bx) / 2, (ty + by) / 2
            nx, ny = (by - ty) * 0.18, (tx - bx) * 0.18
            s.add(path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" %
                       (bx, by, mx + nx, my + ny, tx, ty, mx - nx, my - ny, bx, by),
                       fc, INK, 0.7))
            s.add(path("M%g,%g L%g,%g" % (bx, by, (tx + mx) / 2, (ty + my) / 2),
                       "none", shade(fc, -0.4), 0.5))
        return
    elif kind == "puff":       # a fluffy silkie puff
        for x, y, r in [(15, 14, 4.5), (20, 10.5, 5), (26.5, 10, 5), (31.5, 13.5, 4.2),
                        (23, 13, 5)]:
            s.add(circle(x, y, r, c.get("pufcol", shade(c["plum"], 0.4)), INK, 0.7))
        for x, y, r in [(20, 12, 3.8), (26, 11.5, 3.8), (23, 14.5, 4)]:
            s.add(circle(x, y, r, c.get("pufcol", shade(c["plum"], 0.4))))
        return
    s.add(path(d, fill, INK, 0.9))


def draw_head(s, c):
    face = c.get("face", c["plum"])
    fill = s.radial([(0, shade(face, 0.45)), (0.55, face), (1, shade(face, -0.3))],
                    cx=0.45, cy=0.3, r=0.75)
    s.add(circle(24, 24, 11, fill, INK, 0.9))
    # ear lobe
    s.add(ellipse(19.2, 26, 1.9, 2.4, c.get("lobe", RED), shade(INK, 0.2), 0.5))


def draw_wattle(s, c):
    kind = c["wattle"]
    if kind == "none":
        return
    col = c.get("combcol", RED)
    fill = s.linear([(0, shade(col, 0.25)), (1, shade(col, -0.3))])
    if kind == "long":
        d = "M32.5,27.5 C37,28 38,35 35.5,40.5 C33.5,43 30.5,40.5 30.8,35 C31,31 31.5,28.5 32.5,27.5 Z"
    else:
        d = "M32.5,27.5 C36.5,28 37,32.5 35,35.5 C33.2,37.2 30.8,35.5 31,32.5 C31.2,30 31.8,28 32.5,27.5 Z"
    s.add(path(d, fill, INK, 0.8))


def draw_beak(s, c):
    col = c.get("beakcol", BEAK)
    up = s.linear([(0, shade(col, 0.35)), (1, shade(col, -0.15))])
    lo = shade(col, -0.25)
    kind = c["beak"]
    if kind == "open":
        s.add(path("M33,24 L41.5,22 L41,29.5 L33,28 Z", "#5a0f12"))
        s.add(path("M34,26.5 C36,26 38.5,26.5 40,28 C38,28.8 35.5,28.5 34,28 Z", "#e0566a"))
        s.add(path("M33,27.5 C36.5,28 39.5,28.5 41.5,30.5 C38.5,32.5 35,31.5 33,30 Z",
                   lo, INK, 0.8))
        s.add(path("M33,18 C38.5,17 42.5,19.5 44,23.5 C40.5,23 36.5,24 33,25.5 Z",
                   up, INK, 0.8))
        return
    s.add(path("M33.5,26 C37,25.6 39.5,25.8 40.5,26.3 C38.5,28.3 35.5,29 33.3,28.4 Z",
               lo, INK, 0.8))
    s.add(path("M33,19.3 C38,19.2 42,21.8 43.2,26 C40,25.2 36.2,25.5 33,26.3 Z",
               up, INK, 0.8))
    s.add(path("M36.5,21.5 C36.8,21.8 37.2,21.8 37.4,21.6", "none", shade(col, -0.45), 0.6))
    if kind == "grin":
        s.add(path("M33.6,26.3 C36.5,26.6 39,26.7 40.6,26.3", "none", INK, 0.6))


def draw_eye(s, c):
    kind = c["eye"]
    iris = c.get("iris", "#e8a317")
    face = c.get("face", c["plum"])
    lid = shade(face, -0.1)
    if kind == "wide":
        s.add(ellipse(28.5, 20.5, 3.8, 4.1, "#ffffff", INK, 0.7))
        s.add(circle(29.3, 20.8, 1.9, iris))
        s.add(circle(29.4, 20.8, 1.1, "#000000"))
        s.add(circle(30.1, 19.8, 0.6, "#ffffff"))
    else:
        s.add(ellipse(28.5, 21, 3.2, 3.4, "#ffffff", INK, 0.7))
        s.add(circle(29.3, 21.2, 2.0, iris))
        s.add(circle(29.5, 21.2, 1.25, "#000000"))
        s.add(circle(30.2, 20.3, 0.6, "#ffffff"))
    if kind == "angry":
        s.add(path("M24.3,16.2 L33.2,19.6 L33.2,16 L24.3,14.5 Z", lid))
        s.add(path("M24.3,16.3 L33.3,19.9", "none", INK, 1.6))
    elif kind == "sleepy":     # half-closed, unimpressed
        s.add(path("M25.2,21 C25.2,16.8 31.8,16.8 31.8,21 Z", face, INK, 0.7))
        s.add(path("M25.5,15.6 L32,16.2", "none", INK, 1.1))
    elif kind == "squint":     # grim, narrowed
        s.add(path("M25.2,20.2 C25.2,16.8 31.8,16.8 31.8,20.2 Z", face, INK, 0.7))
        s.add(path("M25.2,22.6 C25.2,25.6 31.8,25.6 31.8,22.6 Z", face, INK, 0.7))
        s.add(path("M24.3,19.4 L32.9,20.4", "none", INK, 1.3))
    elif kind == "raised":     # one brow up, cocky
        s.add(path("M24.8,15.8 C27,13.4 31,13.6 32.8,15.6", "none", INK, 1.3))


def draw_accessories(s, c, where):
    for a in c.get("acc", []):
        name = a if isinstance(a, str) else a[0]
        col = None if isinstance(a, str) else a[1]
        fn = ACCESSORIES.get(name)
        if fn and fn[0] == where:
            fn[1](s, c, col)


def acc_bandana(s, c, col):
    col = col or "#c0392b"
    fill = s.linear([(0, shade(col, 0.2)), (1, shade(col, -0.25))])
    s.add(path("M12.6,21 C12,11 20,8.5 26,9.5 C31,10.3 35,14 35,18.5 "
               "C28,15.5 19,16 12.6,21 Z", fill, INK, 0.9))
    for x, y in [(17, 14.5), (22, 12.5), (27.5, 12.5), (31.5, 15)]:
        s.add(circle(x, y, 0.8, "#ffffff"))
    # knot and tails at the back of the head
    s.add(path("M13.5,18 C9,17 6.5,21 4.5,25 C8,24 10.5,22.5 13,20.5 Z", fill, INK, 0.8))
    s.add(path("M13.5,19 C10,21.5 9.5,26 8.5,29.5 C11.5,27 13,24 14,21 Z", fill, INK, 0.8))
    s.add(circle(13.6, 19.3, 1.8, shade(col, -0.1), INK, 0.7))


def acc_headband(s, c, col):
    col = col or "#ecf0f1"
    s.add(path("M13.2,17 C19,13 29,13.5 34.3,17 L34.8,20.3 C29,17 19,16.5 13.3,20.6 Z",
               col, INK, 0.8))
    s.add(path("M13.6,18 C9.5,16.5 6.5,18 4,16 C5,19.5 9,21 13.5,20 Z", col, INK, 0.7))
    s.add(path("M13.5,19.5 C10,21 7,24.5 4.5,24 C6.5,26.5 10.5,24.5 13.8,20.8 Z", col, INK, 0.7))
    if c.get("bandmark"):
        s.add(circle(25, 15.8, 1.4, c["bandmark"]))


def acc_ninja(s, c, col):
    col = col or "#1f2a44"
    s.add(path("M13.3,18 C19,15 30,15.5 34.7,18 L34.9,25 C30,23.8 19,24.5 13.2,26.5 Z",
               col, INK, 0.8))
    s.add(ellipse(28.5, 21, 3.4, 2.3, "#ffffff", INK, 0.6))
    s.add(circle(29.3, 21.1, 1.6, c.get("iris", "#e8a317")))
    s.add(circle(29.5, 21.1, 1.0, "#000000"))
    s.add(path("M24.6,18.6 L32.8,20.2", "none", INK, 1.3))
    s.add(path("M13.5,20 C9,18 6,20.5 3.5,19 C5,23 9,23.5 13.3,22.5 Z", col, INK, 0.7))
    s.add(path("M13.3,22.5 C10,25 7,28.5 4.5,28.5 C7,31 11,28 13.6,24.5 Z", col, INK, 0.7))


def acc_helmet(s, c, col):
    col = col or "#5d6d3a"
    fill = s.radial([(0, shade(col, 0.4)), (0.6, col), (1, shade(col, -0.35))],
                    cx=0.4, cy=0.3, r=0.8)
    s.add(path("M11,16 C10.5,6 17,2 24,2 C31,2 37,6.5 37,16 Z", fill, INK, 0.9))
    s.add(path("M9,16 L39,16 L38,18 L10,18 Z", shade(col, -0.2), INK, 0.8))
    s.add(path("M20.5,18 C21.5,25 26,30 32.5,30.5", "none", "#3b2a14", 1.1))
    for x, y in [(15, 12), (20, 8), (27, 7.5), (32.5, 11)]:
        s.add(circle(x, y, 0.7, shade(col, 0.5)))


def acc_viking(s, c, col):
    col = col or "#95a5a6"
    horn = s.linear([(0, "#fdf2d0"), (1, "#c8a96a")], 0, 0, 1, 0)
    s.add(path("M14,14 C8,13 5,8 6,2 C8,6 11,8.5 16,9.5 Z", horn, INK, 0.8))
    s.add(path("M32,13 C37,11 39,6 37.5,1.5 C36.5,5.5 34,7.5 30,8.5 Z", horn, INK, 0.8))
    fill = s.radial([(0, "#ffffff"), (0.4, col), (1, shade(col, -0.45))],
                    cx=0.35, cy=0.3, r=0.8)
    s.add(path("M12.5,18.5 C12,10 17.5,6.5 24,6.5 C30.5,6.5 36,10 35.5,18.5 Z",
               fill, INK, 0.9))
    s.add(path("M11.5,18 L36.5,18 L36.2,20.6 L11.8,20.6 Z", "#b7950b", INK, 0.7))
    s.add(path("M24,7 L24,18", "none", "#b7950b", 1.6))
    for x in (15, 19, 29, 33):
        s.add(circle(x, 19.3, 0.6, "#fdf2a0"))


def acc_cap(s, c, col):
    col = col or "#2471a3"
    fill = s.radial([(0, shade(col, 0.35)), (0.7, col), (1, shade(col, -0.3))],
                    cx=0.4, cy=0.3, r=0.8)
    s.add(path("M30,15.5 C36,14 41,15 44.5,17.5 C40,19 35,19 30.5,18.5 Z",
               shade(col, -0.25), INK, 0.8))
    s.add(path("M13,18 C12.5,10 17.5,6.5 24,6.5 C30.5,6.5 34.5,10.5 34.5,17 "
               "C27,14.5 19,15 13,18 Z", fill, INK, 0.9))
    s.add(circle(24, 6.8, 1.2, shade(col, -0.3), INK, 0.5))
    s.add(path("M24,9.5 l1,2.1 2.3,0.3 -1.7,1.6 0.4,2.3 -2,-1.1 -2,1.1 0.4,-2.3 -1.7,-1.6 2.3,-0.3 Z",
               "#f4d03f", INK, 0.4))


def acc_crown(s, c, col):
    col = col or "#f1c40f"
    fill = s.linear([(0, "#fff6b0"), (0.5, col), (1, shade(col, -0.35))])
    s.add(path("M16,14.5 L15,6 L19.5,10 L22.5,3.5 L25.5,10 L30,6 L29.5,14.5 Z",
               fill, INK, 0.8))
    for x, y, gc in [(19.5, 12.3, "#c0392b"), (22.5, 12.3, "#2e86c1"), (26, 12.3, "#27ae60")]:
        s.add(circle(x, y, 1.0, gc, INK, 0.3))


def acc_eyepatch(s, c, col):
    s.add(path("M14.5,13.5 L34.5,27.5", "none", INK, 1.2))
    s.add(path("M24.5,18 C24.5,15.5 32.5,15.5 32.8,19 C33,23.5 30.5,25.5 28.5,25.5 "
               "C26,25.5 24.5,22 24.5,18 Z", "#111111", "#000000", 0.6))
    s.add(path("M26,18 C26.5,17 28.5,16.8 29.5,17.2", "none", "#555555", 0.6))


def acc_sunglasses(s, c, col):
    s.add(path("M24,20 L14.5,19.5", "none", "#111111", 1.2))
    lens = s.linear([(0, "#3d3d55"), (0.5, "#0b0b14"), (1, "#252540")])
    s.add(path("M23.6,18.2 L35.2,18.4 C35.4,22.8 33.5,25 30,25 C26.5,25 24,23 23.6,18.2 Z",
               lens, "#000000", 0.8))
    s.add(path("M25.6,19.8 L28.6,19.8 L26.4,23.2 Z", "#c8d7ff", extra=' fill-opacity="0.55"'))
    s.add(path("M29.6,19.8 L30.8,19.8 L29.2,22.2 Z", "#c8d7ff", extra=' fill-opacity="0.4"'))


def acc_scar(s, c, col):
    s.add(path("M25,13.8 L31.5,28.5", "none", INK, 2.2))
    s.add(path("M25,13.8 L31.5,28.5", "none", "#f1a7a0", 1.2))
    for t in (0.25, 0.5, 0.75):
        x, y = 25 + 6.5 * t, 13.8 + 14.7 * t
        s.add(path("M%g,%g L%g,%g" % (x - 1.6, y + 0.6, x + 1.6, y - 0.6), "none", INK, 0.5))


def acc_monocle(s, c, col):
    s.add(path("M31.5,24.5 C32,30 30,33 28.5,38", "none", "#b7950b", 0.6))
    s.add(circle(28.5, 21, 4.2, "#ffffff", "#d4ac0d", 1.1).replace(
        'fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.25"'))


def acc_earring(s, c, col):
    s.add(circle(19.2, 29.4, 1.7, "none", "#f1c40f", 0.9))


def acc_bandage(s, c, col):
    s.add(path("M15.5,10.5 L22.5,15.5", "none", INK, 3.8))
    s.add(path("M15.5,15.5 L22.5,10.5", "none", INK, 3.8))
    s.add(path("M15.5,10.5 L22.5,15.5", "none", "#f5deb3", 2.6))
    s.add(path("M15.5,15.5 L22.5,10.5", "none", "#f5deb3", 2.6))
    s.add(circle(19, 13, 0.5, "#c9a66b"))


def acc_bowtie(s, c, col):
    col = col or "#c0392b"
    s.add(path("M29,35.5 L23.5,32 L23.5,39 Z", col, INK, 0.8))
    s.add(path("M29,35.5 L34.5,32 L34.5,39 Z", col, INK, 0.8))
    s.add(circle(29, 35.5, 1.6, shade(col, -0.25), INK, 0.7))
    for x, y in [(25.5, 34.2), (32.5, 36.8), (25.5, 37.2), (32.5, 33.8)]:
        s.add(circle(x, y, 0.5, "#ffffff"))


def acc_medal(s, c, col):
    s.add(path("M19,33 L24,42.5 L29,33", "none", "#2e86c1", 2.0))
    s.add(circle(24, 43.5, 3.3, "#f1c40f", INK, 0.8))
    s.add(circle(24, 43.5, 2.0, "none", "#b7950b", 0.6))


def acc_chain(s, c, col):
    s.add(path("M14,33 C18,40 30,40 34,33", "none", "#d4ac0d", 1.4))
    for t in range(8):
        x = 15 + t * 2.6
        s.add(circle(x, 36.5 + 2.5 * (1 - ((t - 3.5) / 3.5) ** 2), 0.7, "#fff0a0"))
    s.add(path("M22,39.5 L26,39.5 L26,44 L24,45.5 L22,44 Z", "#f1c40f", INK, 0.7))


def acc_cigar(s, c, col):
    s.add(path("M38,27.3 L46,29.8", "none", INK, 2.4))
    s.add(path("M38,27.3 L46,29.8", "none", "#8b5a2b", 1.5))
    s.add(circle(46.2, 29.9, 0.9, "#ff7b00"))
    s.add(path("M46.5,28.5 C45.5,26 47.5,25 46.5,22.5", "none", "#d5d8dc", 0.6))


# accessory name -> (drawn over the body, or over the head; drawer)
ACCESSORIES = {
    "bandana": ("head", acc_bandana), "headband": ("head", acc_headband),
    "ninja": ("head", acc_ninja), "helmet": ("head", acc_helmet),
    "viking": ("head", acc_viking), "cap": ("head", acc_cap),
    "crown": ("head", acc_crown), "eyepatch": ("head", acc_eyepatch),
    "sunglasses": ("head", acc_sunglasses), "scar": ("head", acc_scar),
    "monocle": ("head", acc_monocle), "earring": ("head", acc_earring),
    "bandage": ("head", acc_bandage), "cigar": ("head", acc_cigar),
    "bowtie": ("neck", acc_bowtie), "medal": ("neck", acc_medal),
    "chain": ("neck", acc_chain),
}


def portrait_svg(c, prefix):
    s = Svg(50, 50, prefix)
    draw_background(s, c["bg"])
    flip = ' transform="translate(50,0) scale(-1,1)"' if c.get("flip") else ""
    s.add("<g%s>" % flip)
    draw_body(s, c)
    draw_accessories(s, c, "neck")
    s.add('<g transform="rotate(%g 24 30)">' % c.get("tilt", 0))
    draw_comb(s, c)
    draw_head(s, c)
    draw_wattle(s, c)
    draw_beak(s, c)
    draw_eye(s, c)
    draw_accessories(s, c, "head")
    s.add("</g></g>")
    return s.text()


CHICKENS = [
    # 0: the plain farmyard red, bright-eyed and ready
    dict(bg="#2e6b3a", plum="#b5541c", comb="single", wattle="long", beak="closed",
         eye="normal"),
    # 1: the brawler with a red bandana
    dict(bg="#2b4f7a", plum="#d9822b", comb="none", wattle="short", beak="closed",
         eye="angry", acc=["bandana"], tilt=-4),
    # 2: the soldier in a steel helmet
    dict(bg="#6b5a2e", plum="#f3efe6", comb="none", wattle="long", beak="closed",
         eye="squint", acc=["helmet"], flip=True),
    # 3: the pirate, eye patch and gold earring
    dict(bg="#1f5f6b", plum="#2d2d34", face="#3a3a44", comb="rose", wattle="long",
         lobe="#9b1d20",
         beak="grin", eye="raised", acc=["eyepatch", "earring"], tilt=5),
    # 4: the cool one in sunglasses
    dict(bg="#b0417a", plum="#f7d046", comb="pea", wattle="short", beak="grin",
         eye="normal", acc=["sunglasses", "chain"], tilt=-6, flip=True),
    # 5: the dandy with a crown of feathers
    dict(bg="#3b2f6b", plum="#7f9bb3", comb="crest", wattle="short", beak="closed",
         eye="sleepy", acc=["bowtie"]),
    # 6: the scarred veteran
    dict(bg="#5a2626", plum="#8d8d8d", face="#a3a3a3", comb="single", combcol="#b0201f",
         wattle="long", beak="closed", eye="squint", acc=["scar", "medal"], flip=True),
    # 7: the punk with a mohawk
    dict(bg="#3f7a2b", plum="#6c3483", comb="spiky", combcol="#39d353", wattle="short",
         beak="open", eye="angry", acc=["earring"], tilt=-8),
    # 8: the boxer in a white sweatband
    dict(bg="#7a2b2b", plum="#c8a060", comb="single", wattle="short", beak="closed",
         eye="angry", acc=["headband"], bandmark="#c0392b", flip=True, tilt=4),
    # 9: the fluffy silkie with a monocle
    dict(bg="#2b6b6b", plum="#f4f1ea", comb="puff", pufcol="#ffffff", wattle="none",
         beak="closed", eye="raised", lobe="#5dade2", beakcol="#9aa5b1",
         iris="#3a2a1a", acc=["monocle"]),
    # 10: the kid in a baseball cap
    dict(bg="#c06a1e", plum="#efe3c0", comb="none", wattle="short", beak="open",
         eye="wide", acc=["cap"], flip=True),
    # 11: the loud rooster, tall comb, shouting
    dict(bg="#1e4f8c", plum="#c0392b", face="#e07a2e", comb="big", wattle="long",
         beak="open", eye="wide", tilt=-10),
    # 12: the ninja
    dict(bg="#6b2b5a", plum="#263238", face="#37474f", comb="pea", wattle="short",
         beak="closed", eye="normal", acc=["ninja"], flip=True, tilt=3),
    # 13: the viking
    dict(bg="#2e5b8c", plum="#a0522d", comb="none", wattle="long", beak="grin",
         eye="angry", acc=["viking"], tilt=-3),
    # 14: the tough old bird, patched up, cigar in beak
    dict(bg="#4a4a2a", plum="#5d4037", face="#6d4c41", comb="rose", combcol="#a93226",
         wattle="long", beak="closed", eye="sleepy", acc=["bandage", "cigar"], flip=True),
]


def ridezuz_x_svg():
    """The final opponent: a black armoured bird with burning eyes."""
    s = Svg(50, 50, "rx")
    bg = s.radial([(0, "#6e0d0d"), (0.55, "#2a0406"), (1, "#050000")], cx=0.55, cy=0.4, r=0.7)
    s.add('<rect x="0.5" y="0.5" width="49" height="49" rx="5" ry="5" fill="%s" '
          'stroke="#ff3b1f" stroke-width="1"/>' % bg)
    # a halo of heat behind the head
    glow = s.radial([(0, "#ff5a1f"), (0.5, "#a4160c"), (1, "#2a0406")], cx=0.5, cy=0.5, r=0.5)
    s.add(ellipse(25, 22, 19, 17, glow).replace('/>', ' fill-opacity="0.55"/>'))
    steel = s.radial([(0, "#8a919c"), (0.35, "#3a3f48"), (1, "#0b0d10")], cx=0.4, cy=0.25, r=0.85)
    plate = s.linear([(0, "#5b616b"), (1, "#15171b")])
    # spiked pauldrons and a scaled neck
    s.add(path("M12,29 C9,36 5,40 2,49.5 L46,49.5 C44,41 39,36 36,29 Z",
               "#14161a", "#000000", 0.9))
    for x, y in [(10, 42), (17, 44), (24, 45), (31, 44), (38, 42), (14, 37), (21, 38),
                 (28, 38), (34, 37)]:
        s.add(path("M%g,%g q3,3 6,0" % (x - 3, y), "none", "#8e1b12", 0.8))
    s.add(path("M2,44 L7,33 L11,43 Z", plate, "#000000", 0.8))
    s.add(path("M48,44 L43,33 L39,43 Z", plate, "#000000", 0.8))
    s.add(path("M1,49.5 C3,42 9,39.5 15,41 C16,45 15.5,48 15,49.5 Z", steel, "#000000", 0.8))
    s.add(path("M49,49.5 C47,42 41,39.5 35,41 C34,45 34.5,48 35,49.5 Z", steel, "#000000", 0.8))
    # blade crest instead of a comb
    for d in ["M15,14 L9,1.5 L19,9 Z", "M20,10 L19,-1 L26,8 Z",
              "M26,9 L31,-0.5 L32,10 Z", "M31,12 L40,3 L36,15 Z"]:
        s.add(path(d, plate, "#ff3b1f", 0.6))
    # armoured head
    s.add(path("M11.5,25 C10,14 16,8.5 25,8.5 C34,8.5 39.5,14 38.5,25 "
               "C38,31 33,35.5 25,35.5 C17,35.5 12,31 11.5,25 Z", steel, "#000000", 1.0))
    s.add(path("M13,22 C18,26 32,26 37,22", "none", "#000000", 0.8))
    for x, y in [(15, 15), (25, 11), (35, 15), (14.5, 29), (35.5, 29)]:
        s.add(circle(x, y, 0.8, "#9aa3ad"))
    # iron beak, hooked and riveted
    s.add(path("M21,27 L25,24.5 L29,27 L27.5,36.5 L25,42 L22.5,36.5 Z", plate, "#000000", 0.9))
    s.add(path("M25,25 L25,41", "none", "#0b0d10", 0.7))
    s.add(circle(25, 28.5, 0.7, "#9aa3ad"))
    # visor slit with burning eyes
    s.add(path("M14,19.5 L23,22.5 L23,25 L14.5,22.5 Z", "#000000"))
    s.add(path("M36,19.5 L27,22.5 L27,25 L35.5,22.5 Z", "#000000"))
    eye = s.radial([(0, "#fffbd0"), (0.3, "#ffd400"), (0.6, "#ff3b00"), (1, "#ff0000")],
                   cx=0.5, cy=0.5, r=0.5)
    for cx in (18.8, 31.2):
        s.add(ellipse(cx, 22.3, 5.5, 3.2, "#ff2a00").replace('/>', ' fill-opacity="0.35"/>'))
    s.add(path("M15,20.2 L22.5,22.7 L22.5,24.3 L15.5,22.3 Z", eye))
    s.add(path("M35,20.2 L27.5,22.7 L27.5,24.3 L34.5,22.3 Z", eye))
    # a glowing scar across the helm
    s.add(path("M30,9.5 L34.5,17 L32.5,18.5 L36,24", "none", "#ff3b1f", 0.8))
    return s.text()


# ---------------------------------------------------------- other art

def chicken_figure(s, c, x, y, scale, flip=False, framed=False):
    """A portrait's chicken, with or without its frame, placed in another picture."""
    inner = Svg(50, 50, s.prefix + "f")
    inner.n = s.n
    if framed:
        draw_background(inner, c["bg"])
    draw_body(inner, c)
    draw_accessories(inner, c, "neck")
    inner.add('<g transform="rotate(%g 24 30)">' % c.get("tilt", 0))
    draw_comb(inner, c)
    draw_head(inner, c)
    draw_wattle(inner, c)
    draw_beak(inner, c)
    draw_eye(inner, c)
    draw_accessories(inner, c, "head")
    inner.add("</g>")
    s.defs.extend(inner.defs)
    f = " translate(50,0) scale(-1,1)" if flip else ""
    s.add('<g transform="translate(%g,%g) scale(%g)%s">%s</g>'
          % (x, y, scale, f, "\n".join(inner.body)))


HERO = dict(plum="#c0392b", face="#e07a2e", comb="big", wattle="long", beak="open",
            eye="angry", tilt=-6)


def title_svg():
    s = Svg(302, 96, "t")
    s.add('<rect width="302" height="96" fill="#000000"/>')
    # sunburst behind the rooster
    burst = s.radial([(0, "#7a2a0a"), (0.6, "#2a0c04"), (1, "#000000")], cx=0.5, cy=0.5, r=0.5)
    s.add(circle(44, 50, 46, burst))
    ray = "#3a1406"
    for k in range(12):
        s.add('<path d="M44,50 L%s Z" fill="%s" transform="rotate(%d 44 50)"/>'
              % ("44,2 52,2", ray, k * 30))
    chicken_figure(s, HERO, 2, 5, 1.72)
    s.add('<rect x="0" y="91" width="302" height="5" fill="#000000"/>')
    gold = s.linear([(0, "#fff7c2"), (0.45, "#f5c518"), (0.55, "#d4890a"), (1, "#7a3d00")])
    font = ('font-family="Liberation Sans" font-weight="bold" font-style="italic" '
            'font-size="46" text-anchor="middle"')
    # a dark rim made of offset copies (renderers differ on stroked text)
    for dx, dy in [(-2.5, 0), (2.5, 0), (0, -2.5), (0, 2.5), (-1.8, -1.8), (1.8, -1.8),
                   (-1.8, 1.8), (1.8, 1.8), (1, 3.5), (2.5, 3.5)]:
        s.add('<text x="%g" y="%g" %s fill="#5a0a0a">Zembrolt</text>'
              % (197 + dx, 60 + dy, font))
    s.add('<text x="197" y="60" %s fill="%s">Zembrolt</text>' % (font, gold))
    s.add('<rect x="102" y="70" width="190" height="2" fill="#d4890a"/>')
    small = ('font-family="Liberation Sans" font-weight="bold" font-size="11" '
             'text-anchor="middle"')
    for x, word in [(143, "RAISE"), (197, "TRAIN"), (251, "FIGHT")]:
        s.add('<text x="%d" y="86" %s fill="#c0c0c0">%s</text>' % (x, small, word))
    for x in (170, 224):
        s.add(circle(x, 82.2, 1.6, "#d4890a"))
    return s.text()


def splash_svg():
    s = Svg(398, 78, "s")
    sky = s.linear([(0, "#fdf6d8"), (0.55, "#f9e3a0"), (1, "#f0b94a")])
    s.add('<rect width="398" height="78" fill="%s"/>' % sky)
    # soft rays from the rooster's badge at the top right
    for k in range(9):
        s.add('<path d="M371,27 L%g,90 L%g,90 Z" fill="#ffffff" fill-opacity="0.22"/>'
              % (60 + k * 40, 76 + k * 40))
    # pale hills along the bottom: dark blue text stays readable on them
    s.add(path("M0,78 L0,71 C60,66 120,73 200,70 C280,67 330,64 398,66 L398,78 Z",
               "#ecd08a"))
    s.add(path("M0,78 L0,75 C80,72 160,77 260,74 C320,72 360,71 398,72 L398,78 Z",
               "#dfba6a"))
    # the rooster in a framed badge, clear of the labels below it
    s.add('<rect x="347" y="3" width="48" height="48" rx="6" ry="6" fill="#7a4a10"/>')
    chicken_figure(s, dict(HERO, bg="#b03a1a", eye="normal", beak="closed", tilt=0),
                   348, 4, 0.92, flip=True, framed=True)
    s.add('<rect x="0" y="0" width="398" height="78" fill="none" stroke="#7a4a10" '
          'stroke-width="2"/>')
    return s.text()


def emblem_svg():
    s = Svg(40, 39, "e")
    shield = s.linear([(0, "#f9e79f"), (0.5, "#f1c40f"), (1, "#9a6a00")])
    s.add(path("M20,1 L37,6 C37,22 30,32 20,38 C10,32 3,22 3,6 Z", shield, "#5a3a00", 1.2))
    s.add(path("M20,4.5 L33.5,8.5 C33.5,21.5 28,29.5 20,34.5 C12,29.5 6.5,21.5 6.5,8.5 Z",
               "#8e1b12"))
    # a rooster's head in gold on the red field
    s.add(path("M14,15 C12.5,11 15,9 17,10.5 C17,7 21,6.5 22,9 C23.5,6.5 27,7.5 26,11 Z",
               "#f1c40f"))
    s.add(circle(20, 18, 6.2, "#f1c40f"))
    s.add(path("M25.5,15.5 L31,18 L25.5,20 Z", "#f1c40f"))
    s.add(path("M24,21.5 C26,23 25.5,26.5 24,27.5 C22.5,26.5 22.5,23 24,21.5 Z", "#f1c40f"))
    s.add(circle(22, 16.8, 1.3, "#8e1b12"))
    s.add(path("M11,30 C15,25 25,25 29,30", "none", "#f1c40f", 1.6))
    return s.text()


def trophy_svg():
    s = Svg(32, 32, "y")
    gold = s.linear([(0, "#fff4b0"), (0.35, "#f5c518"), (0.7, "#c98a06"), (1, "#7a4d00")],
                    0, 0, 1, 0)
    dark = "#5a3800"
    # handles
    s.add(path("M8.5,6.5 C2.5,6.5 2.5,15 9.5,15.5", "none", dark, 3.2))
    s.add(path("M8.5,6.5 C2.5,6.5 2.5,15 9.5,15.5", "none", "#f5c518", 1.6))
    s.add(path("M23.5,6.5 C29.5,6.5 29.5,15 22.5,15.5", "none", dark, 3.2))
    s.add(path("M23.5,6.5 C29.5,6.5 29.5,15 22.5,15.5", "none", "#f5c518", 1.6))
    # cup, stem and base
    s.add(path("M7.5,3.5 L24.5,3.5 C24.5,13 21,18 16,18.5 C11,18 7.5,13 7.5,3.5 Z",
               gold, dark, 0.8))
    s.add(path("M14,18 L18,18 L17.5,23 L14.5,23 Z", gold, dark, 0.7))
    s.add(path("M10,23 L22,23 L23,26.5 L9,26.5 Z", gold, dark, 0.7))
    s.add(path("M8,26.5 L24,26.5 L24,29.5 L8,29.5 Z", "#3b2a14", dark, 0.7))
    s.add(path("M12,28 L20,28", "none", "#f5c518", 0.8))
    # a star on the cup and a glint
    s.add(path("M16,6.5 l1.4,2.9 3.2,0.4 -2.3,2.2 0.6,3.1 -2.9,-1.6 -2.9,1.6 0.6,-3.1 "
               "-2.3,-2.2 3.2,-0.4 Z", "#ffffff", dark, 0.4).replace(
                   'fill="#ffffff"', 'fill="#fff8dc"'))
    s.add(path("M10,5 C10,9 11,12 12.5,14", "none", "#ffffff", 0.9))
    return s.text()


def icon_svg():
    s = Svg(256, 256, "i")
    bg = s.radial([(0, "#f5b041"), (0.6, "#c0392b"), (1, "#5a0f0a")], cx=0.5, cy=0.4, r=0.7)
    s.add('<rect x="4" y="4" width="248" height="248" rx="44" ry="44" fill="%s" '
          'stroke="#2a0504" stroke-width="8"/>' % bg)
    s.add('<g transform="translate(0,0)">')
    hero = dict(HERO, plum="#f3efe6", face="#fbf7ee", tilt=-4)
    chicken_figure(s, hero, 10, 14, 4.7)
    s.add("</g>")
    s.add('<rect x="4" y="4" width="248" height="248" rx="44" ry="44" fill="none" '
          'stroke="#2a0504" stroke-width="8"/>')
    return s.text()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(os.path.join(out, "portraits"), exist_ok=True)

    def write(name, text):
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)

    for i, c in enumerate(CHICKENS):
        write(os.path.join("portraits", "%d.svg" % i), portrait_svg(c, "p%d_" % i))
    write(os.path.join("portraits", "15.svg"), ridezuz_x_svg())
    write("title.svg", title_svg())
    write("splash.svg", splash_svg())
    write("emblem.svg", emblem_svg())
    write("trophy.svg", trophy_svg())
    write("icon.svg", icon_svg())


if __name__ == "__main__":
    main()
