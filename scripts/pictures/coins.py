"""The 54 coins, their reward logos and the money coin."""

import math

from .palette import BORDER, DISABLED, GOLD, PANEL, RAISED, darker, hls, ink_on, lighter
from .svg import Pic, num
from .output import save


COINS = ["btc", "evx", "shift", "iot", "vtc", "mgo", "icx", "mtl", "pay", "eng", "arn", "xrp",
         "nxs", "nmc", "ark", "ant", "via", "steem", "emc", "kmd", "edo", "ppc", "rads", "bnt",
         "xtz", "hsr", "clam", "waves", "nebl", "part", "zcl", "wtc", "lsk", "sky", "lun", "ppt",
         "omg", "qtum", "block", "mco", "eos", "fct", "xzc", "mln", "rep", "zen", "neo", "gno",
         "dgd", "dcr", "ltc", "xmr", "zec", "dash"]


GOLD_BAND = (22, 58)  # hues left to Bitcoin alone


def coin_colour(index):
    """Bitcoin is gold; the other 53 coins take evenly spaced hues, visited in a
    stride so that coins next to each other in the list land far apart."""
    if index == 1:
        return GOLD
    k = index - 2
    hue = GOLD_BAND[1] + (k * 20 % 53) * (360 - (GOLD_BAND[1] - GOLD_BAND[0])) / 53
    light = (0.46, 0.58, 0.36)[k % 3]
    return hls(hue, light, 0.62)


def coin_disc(p, cx, cy, r, fill, label):
    p.circle(cx, cy, r, fill)
    p.circle(cx, cy, r * 0.8, lighter(fill, 0.12), stroke=darker(fill, 0.18), lw=1.5)
    p.shine("path", d="M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        num(cx - r * 0.72), num(cy - r * 0.25), num(r * 0.76), num(r * 0.76),
        num(cx + r * 0.3), num(cy - r * 0.7), num(r * 0.9), num(r * 0.9),
        num(cx - r * 0.72), num(cy - r * 0.25)))
    if label:
        p.text(label, cx, cy, r * 0.5, r * 1.3, ink_on(fill))


def coin(index, code):
    p = Pic(64, 64)
    coin_disc(p, 32, 32, 29, coin_colour(index), code)
    return p


def coin_empty():
    p = Pic(64, 64)
    p.circle(32, 32, 29, RAISED, stroke=BORDER)
    p.circle(32, 32, 23, PANEL, stroke=BORDER, lw=1.5)
    p.line("M20 32h24", DISABLED, 3)
    return p


def coin_logo(index, code):
    """The bigger presentation of a coin for rewards: the coin on a burst of rays."""
    p = Pic(128, 128)
    col = coin_colour(index)
    glow = lighter(col, 0.45)
    pts = []
    for i in range(24):
        a = math.pi * 2 * i / 24
        rr = 62 if i % 2 == 0 else 40
        pts.append((64 + rr * math.cos(a), 64 + rr * math.sin(a)))
    p.poly(pts, glow, glow=True)
    coin_disc(p, 64, 64, 44, col, code)
    return p


def money_coin(disabled):
    p = Pic(64, 64)
    fill = "#6B7399" if disabled else GOLD
    p.circle(32, 32, 28, fill)
    p.circle(32, 32, 22, lighter(fill, 0.12), stroke=darker(fill, 0.18), lw=1.5)
    if not disabled:
        p.shine("ellipse", cx=24, cy=20, rx=11, ry=6)
    p.text("$", 32, 32, 24, 30, darker(fill, 0.45) if not disabled else "#3B4266", 3.2)
    return p


def make_coins():
    for i, code in enumerate(COINS, start=1):
        save("Crypta/coin_" + code, coin(i, code))
        save("CryptaAdv/logo_" + code, coin_logo(i, code))
    save("Crypta/coin_empty", coin_empty())
    save("coin", money_coin(False))
    save("coin_disabled", money_coin(True))
