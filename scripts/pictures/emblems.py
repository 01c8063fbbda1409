"""Small marks drawn inside other pictures: gems, bolts, arrows, people, tags …"""

import math

from .palette import CYAN, GOLD, UP_GREEN, VIOLET, darker, lighter
from .svg import num
from .coins import coin_disc
from .items import monitor


# Small symbols shared by buttons, lab upgrades and coolers. Each draws into a
# box centred on (cx, cy) of size about 2 * r.

def gem(p, cx, cy, r, col):
    top, mid, bot = cy - r * 0.8, cy - r * 0.25, cy + r
    p.poly([(cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r, mid), (cx, bot), (cx - r, mid)], col)
    p.poly([(cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r * 0.3, mid), (cx - r * 0.3, mid)],
           lighter(col, 0.35), lw=1.2)
    p.poly([(cx - r * 0.3, mid), (cx + r * 0.3, mid), (cx, bot)], darker(col, 0.12), lw=1.2)
    p.shine("polygon", points="%s,%s %s,%s %s,%s" % (num(cx - r * 0.75), num(mid), num(cx - r * 0.4),
                                                  num(top + 1), num(cx - r * 0.3), num(mid)), opacity=0.5)


def bolt(p, cx, cy, r, col):
    p.poly([(cx + r * 0.15, cy - r), (cx - r * 0.6, cy + r * 0.15), (cx - r * 0.05, cy + r * 0.15),
            (cx - r * 0.2, cy + r), (cx + r * 0.6, cy - r * 0.2), (cx + r * 0.05, cy - r * 0.2)], col)


def arrow(p, cx, cy, r, col, up=True, outline=True):
    s = -1 if up else 1
    p.poly([(cx, cy + s * r), (cx + r * 0.9, cy + s * r * 0.05), (cx + r * 0.38, cy + s * r * 0.05),
            (cx + r * 0.38, cy - s * r), (cx - r * 0.38, cy - s * r), (cx - r * 0.38, cy + s * r * 0.05),
            (cx - r * 0.9, cy + s * r * 0.05)], col, outline=outline)


def person(p, cx, cy, r, col):
    p.circle(cx, cy - r * 0.45, r * 0.38, col)
    p.path("M%s %sa%s %s 0 0 1 %s 0z" % (num(cx - r * 0.7), num(cy + r * 0.75), num(r * 0.7), num(r * 0.7),
                                         num(r * 1.4)), col)


def money_bag(p, cx, cy, r, col=GOLD):
    p.path("M%s %sq%s %s %s 0" % (num(cx - r * 0.35), num(cy - r * 0.55), num(r * 0.35), num(-r * 0.5),
                                  num(r * 0.7)), darker(col, 0.15))
    p.path("M%s %sC%s %s %s %s %s %sH%sC%s %s %s %s %s %sZ" % (
        num(cx - r * 0.35), num(cy - r * 0.55), num(cx - r * 1.1), num(cy), num(cx - r), num(cy + r),
        num(cx - r * 0.4), num(cy + r), num(cx + r * 0.4), num(cx + r), num(cy + r), num(cx + r * 1.1),
        num(cy), num(cx + r * 0.35), num(cy - r * 0.55)), col)
    p.rect(cx - r * 0.4, cy - r * 0.68, r * 0.8, r * 0.2, darker(col, 0.25), r=r * 0.08)
    p.shine("ellipse", cx=cx - r * 0.45, cy=cy + r * 0.1, rx=r * 0.15, ry=r * 0.35)
    p.text("$", cx, cy + r * 0.35, r * 0.75, r * 0.6, darker(col, 0.5), max(1.5, r * 0.13))


def price_tag(p, cx, cy, r, col="#E5533D"):
    p.group("rotate(-30 %s %s)" % (num(cx), num(cy)))
    p.path("M%s %sh%sl%s %sl%s %sh%sz" % (num(cx - r), num(cy - r * 0.5), num(r * 1.3), num(r * 0.7),
                                         num(r * 0.5), num(-r * 0.7), num(r * 0.5), num(-r * 1.3)), col)
    p.circle(cx + r * 0.45, cy, r * 0.14, "#FFFFFF")
    p.text("$", cx - r * 0.35, cy, r * 0.6, r * 0.5, "#FFFFFF", max(1.5, r * 0.12))
    p.end()


def stopwatch(p, cx, cy, r, col=CYAN):
    p.rect(cx - r * 0.18, cy - r * 1.05, r * 0.36, r * 0.3, darker(col, 0.1), r=r * 0.06)
    p.circle(cx, cy + r * 0.08, r * 0.85, col)
    p.circle(cx, cy + r * 0.08, r * 0.65, "#F4F6FF")
    p.seg(cx, cy + r * 0.08, cx, cy - r * 0.4, "#1A1F33", max(1.5, r * 0.12))
    p.seg(cx, cy + r * 0.08, cx + r * 0.35, cy + r * 0.25, "#1A1F33", max(1.5, r * 0.1))
    p.shine("ellipse", cx=cx - r * 0.4, cy=cy - r * 0.3, rx=r * 0.15, ry=r * 0.25)


def tap_hand(p, cx, cy, r, col="#F3C9A5"):
    for k in (-1, 0, 1):
        a = math.radians(-90 + k * 35)
        p.seg(cx - r * 0.25 + r * 0.6 * math.cos(a), cy - r * 0.45 + r * 0.6 * math.sin(a),
              cx - r * 0.25 + r * 0.9 * math.cos(a), cy - r * 0.45 + r * 0.9 * math.sin(a), GOLD, max(1.5, r * 0.1))
    p.path("M%s %sv%sa%s %s 0 0 1 %s 0v%sl%s %sa%s %s 0 0 1 %s %sl%s %sh%sl%s %sz" % (
        num(cx - r * 0.4), num(cy + r * 0.1), num(-r * 0.6), num(r * 0.15), num(r * 0.15), num(r * 0.3),
        num(r * 0.5), num(r * 0.45), num(r * 0.05), num(r * 0.2), num(r * 0.2), num(r * 0.25), num(r * 0.25),
        num(-r * 0.1), num(r * 0.75), num(-r * 0.75), num(-r * 0.35), num(-r * 0.45)), col)


def clover(p, cx, cy, r, col="#4E9F5A"):
    p.seg(cx, cy, cx + r * 0.3, cy + r, darker(col, 0.2), max(2, r * 0.14))
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        p.circle(cx + dx * r * 0.38, cy + dy * r * 0.38, r * 0.42, col)
    p.circle(cx, cy, r * 0.16, lighter(col, 0.3), outline=False)
    p.shine("ellipse", cx=cx - r * 0.5, cy=cy - r * 0.5, rx=r * 0.12, ry=r * 0.18)


def coins_plus(p, cx, cy, r):
    for k in range(3):
        p.ellipse(cx - r * 0.2, cy + r * 0.7 - k * r * 0.35, r * 0.7, r * 0.25, GOLD)
    p.circle(cx + r * 0.55, cy - r * 0.45, r * 0.42, UP_GREEN)
    p.text("+", cx + r * 0.55, cy - r * 0.45, r * 0.45, r * 0.45, "#FFFFFF", max(1.5, r * 0.13))


def btc_up(p, cx, cy, r):
    coin_disc(p, cx - r * 0.15, cy + r * 0.1, r * 0.85, GOLD, "B")
    arrow(p, cx + r * 0.65, cy - r * 0.5, r * 0.45, UP_GREEN)


def item_up(p, cx, cy, r):
    monitor(p, cx - r * 0.9, cy - r * 0.6, r * 1.3, r * 0.95, "#4A5270", "#3E7CC4")
    arrow(p, cx + r * 0.65, cy + r * 0.1, r * 0.45, UP_GREEN)


def two_people(p, cx, cy, r):
    person(p, cx - r * 0.4, cy + r * 0.1, r * 0.7, "#6A7BE0")
    person(p, cx + r * 0.35, cy + r * 0.2, r * 0.75, "#F5B83D")


def battery_mark(p, cx, cy, r, col=CYAN):
    p.rect(cx - r * 0.2, cy - r, r * 0.4, r * 0.2, darker(col, 0.2), r=r * 0.05)
    p.rect(cx - r * 0.5, cy - r * 0.85, r, r * 1.8, "#2C3763", r=r * 0.15, stroke=darker(col, 0.2))
    p.rect(cx - r * 0.38, cy - r * 0.2, r * 0.76, r * 1.05, col, r=r * 0.08, outline=False)
    bolt(p, cx, cy + r * 0.2, r * 0.45, GOLD)


def people_down(p, cx, cy, r):
    person(p, cx - r * 0.2, cy, r * 0.8, "#6A7BE0")
    arrow(p, cx + r * 0.6, cy + r * 0.35, r * 0.45, UP_GREEN, up=False)


def gem_mark(p, cx, cy, r):
    gem(p, cx, cy, r * 0.85, VIOLET)


def price_up(p, cx, cy, r):
    p.circle(cx - r * 0.15, cy + r * 0.1, r * 0.7, GOLD)
    p.text("$", cx - r * 0.15, cy + r * 0.1, r * 0.7, r * 0.6, darker(GOLD, 0.5), max(1.5, r * 0.13))
    arrow(p, cx + r * 0.6, cy - r * 0.45, r * 0.45, UP_GREEN)


def energy_mark(p, cx, cy, r):
    gem(p, cx - r * 0.2, cy + r * 0.05, r * 0.75, CYAN)
    bolt(p, cx + r * 0.55, cy - r * 0.35, r * 0.5, GOLD)


def tag_down(p, cx, cy, r):
    price_tag(p, cx - r * 0.1, cy, r * 0.8)
    arrow(p, cx + r * 0.65, cy + r * 0.45, r * 0.42, UP_GREEN, up=False)
