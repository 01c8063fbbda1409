"""Flags of the languages and of the top list's countries."""

import math

from .svg import Pic, num
from .output import save


# 60 x 40, flat and simplified; one drawer per flag code. Language codes and the
# top list's country codes share this one folder.

FW, FH = 60, 40
RED, WHITE, BLUE, GREEN, YELLOW, BLACK = "#D52B1E", "#FFFFFF", "#1F4AA8", "#1E8E3E", "#FCD116", "#1A1A1A"


def flag_pic():
    return Pic(FW, FH)


def finish(p):
    p.rect(0.5, 0.5, FW - 1, FH - 1, "#000000", stroke="#000000", lw=1, opacity=0)
    p.shine("rect", opacity=0.12, x=1, y=1, width=FW - 2, height=FH * 0.22)
    return p


def hstripes(cols, weights=None):
    p = flag_pic()
    weights = weights or [1] * len(cols)
    y = 0
    for col, w in zip(cols, weights):
        h = FH * w / sum(weights)
        p.rect(0, y, FW, h + 0.2, col, outline=False)
        y += h
    return p


def vstripes(cols):
    p = flag_pic()
    for i, col in enumerate(cols):
        p.rect(FW * i / len(cols), 0, FW / len(cols) + 0.2, FH, col, outline=False)
    return p


def nordic(field, cross, inner=None):
    p = flag_pic()
    p.rect(0, 0, FW, FH, field, outline=False)
    p.rect(16, 0, 10, FH, cross, outline=False)
    p.rect(0, 15, FW, 10, cross, outline=False)
    if inner:
        p.rect(18.5, 0, 5, FH, inner, outline=False)
        p.rect(0, 17.5, FW, 5, inner, outline=False)
    return p


def star_points(cx, cy, r, n=5, inner=0.4, turn=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(p, cx, cy, r, col, **kw):
    p.poly(star_points(cx, cy, r, **kw), col, outline=False)


def crescent(p, cx, cy, r, col, back, dx=0.3):
    p.circle(cx, cy, r, col, outline=False)
    p.circle(cx + r * dx, cy, r * 0.8, back, outline=False)


def union_jack():
    p = flag_pic()
    p.rect(0, 0, FW, FH, "#012169", outline=False)
    p.line("M0 0L60 40M60 0L0 40", WHITE, 8, cap="butt")
    p.line("M0 0L60 40M60 0L0 40", "#C8102E", 2.6, cap="butt")
    p.rect(25, 0, 10, FH, WHITE, outline=False)
    p.rect(0, 15, FW, 10, WHITE, outline=False)
    p.rect(27, 0, 6, FH, "#C8102E", outline=False)
    p.rect(0, 17, FW, 6, "#C8102E", outline=False)
    return p


def usa():
    p = hstripes(["#B22234", WHITE] * 6 + ["#B22234"])
    p.rect(0, 0, 26, 21.6, "#3C3B6E", outline=False)
    for r in range(4):
        for c in range(5):
            p.circle(3 + c * 5 + (r % 2) * 2.5, 3 + r * 5, 1.1, WHITE, outline=False)
    return p


def czech():
    p = hstripes([WHITE, "#D7141A"])
    p.poly([(0, 0), (28, 20), (0, 40)], "#11457E", outline=False)
    return p


def japan():
    p = hstripes([WHITE])
    p.circle(30, 20, 11, "#BC002D", outline=False)
    return p


def korea():
    p = hstripes([WHITE])
    p.circle(30, 20, 10, "#CD2E3A", outline=False)
    p.path("M20 20A5 5 0 0 0 30 20A5 5 0 0 1 40 20A10 10 0 0 1 20 20Z", "#0047A0", outline=False)
    for cx, cy, a in ((10, 8, 35), (50, 8, -35), (10, 32, -35), (50, 32, 35)):
        p.group("rotate(%d %d %d)" % (a, cx, cy))
        for k in range(3):
            p.rect(cx - 5, cy - 4 + k * 3, 10, 1.8, BLACK, outline=False)
        p.end()
    return p


def china():
    p = hstripes(["#EE1C25"])
    star(p, 10, 10, 6, "#FFDE00")
    for cx, cy in ((20, 4), (24, 8), (24, 13), (20, 17)):
        star(p, cx, cy, 2, "#FFDE00")
    return p


def arabic():
    p = hstripes(["#007A3D"])
    crescent(p, 26, 20, 10, WHITE, "#007A3D", 0.35)
    star(p, 37, 20, 4, WHITE)
    return p


def saudi():
    p = hstripes(["#006C35"])
    p.line("M14 15q4 -4 8 0t8 0t8 0t8 0", WHITE, 2.2)
    p.line("M16 27h28l3 -2", WHITE, 2)
    return p


def brazil():
    p = hstripes(["#009C3B"])
    p.poly([(30, 4), (56, 20), (30, 36), (4, 20)], "#FFDF00", outline=False)
    p.circle(30, 20, 9, "#002776", outline=False)
    p.path("M21.5 18Q30 15 38.8 21L38.4 23Q30 17.5 21.2 20Z", WHITE, outline=False)
    return p


def turkey():
    p = hstripes(["#E30A17"])
    crescent(p, 22, 20, 10, WHITE, "#E30A17", 0.25)
    star(p, 33, 20, 4.5, WHITE, turn=180)
    return p


def belarus():
    p = hstripes(["#C8313E", "#4AA657"], [2, 1])
    p.rect(0, 0, 8, FH, WHITE, outline=False)
    for k in range(5):
        p.poly([(4, 2 + k * 8), (7, 6 + k * 8), (4, 10 + k * 8), (1, 6 + k * 8)], "#C8313E", outline=False)
    return p


def croatia():
    p = hstripes(["#FF0000", WHITE, "#171796"])
    p.path("M24 10h12v12a6 6 0 0 1 -12 0z", WHITE, stroke="#171796", lw=0.8)
    for r in range(4):
        for c in range(4):
            if (r + c) % 2 == 0:
                p.rect(24 + c * 3, 10 + r * 3, 3, 3, "#FF0000", outline=False)
    return p


def malaysia():
    p = hstripes(["#CC0001", WHITE] * 7)
    p.rect(0, 0, 30, 22.9, "#010066", outline=False)
    crescent(p, 12, 11.5, 7, "#FFCC00", "#010066", 0.3)
    star(p, 21, 11.5, 4, "#FFCC00", n=7)
    return p


def kazakhstan():
    p = hstripes(["#00AFCA"])
    p.rect(3, 0, 3, FH, "#FEC50C", outline=False)
    for k in range(12):
        a = k * math.pi / 6
        p.seg(32 + 8 * math.cos(a), 17 + 8 * math.sin(a), 32 + 11 * math.cos(a), 17 + 11 * math.sin(a),
              "#FEC50C", 1.5)
    p.circle(32, 17, 6, "#FEC50C", outline=False)
    p.path("M20 30Q32 22 44 30Q32 27 20 30Z", "#FEC50C", outline=False)
    return p


def philippines():
    p = hstripes(["#0038A8", "#CE1126"])
    p.poly([(0, 0), (30, 20), (0, 40)], WHITE, outline=False)
    p.circle(10, 20, 3.5, "#FCD116", outline=False)
    for k in range(8):
        a = k * math.pi / 4
        p.seg(10 + 4.5 * math.cos(a), 20 + 4.5 * math.sin(a), 10 + 7 * math.cos(a), 20 + 7 * math.sin(a),
              "#FCD116", 1.3)
    for cx, cy in ((3, 5), (3, 35), (23, 20)):
        star(p, cx, cy, 2, "#FCD116")
    return p


def greece():
    p = hstripes(["#0D5EAF", WHITE] * 4 + ["#0D5EAF"])
    p.rect(0, 0, 22.2, 22.2, "#0D5EAF", outline=False)
    p.rect(8.9, 0, 4.4, 22.2, WHITE, outline=False)
    p.rect(0, 8.9, 22.2, 4.4, WHITE, outline=False)
    return p


def slovakia():
    p = hstripes([WHITE, "#0B4EA2", "#EE1C25"])
    p.path("M12 9h16v12c0 6 -4 9 -8 11c-4 -2 -8 -5 -8 -11z", "#EE1C25", stroke=WHITE, lw=1.2)
    p.line("M20 12v15M16.5 16h7M15.5 20h9", WHITE, 1.6, cap="butt")
    p.path("M13 27q3 -3 7 0q4 -3 7 0l-7 5z", "#0B4EA2", outline=False)
    return p


def vietnam():
    p = hstripes(["#DA251D"])
    star(p, 30, 20, 11, "#FFFF00")
    return p


def india():
    p = hstripes(["#FF9933", WHITE, "#138808"])
    p.circle(30, 20, 5, WHITE, stroke="#000080", lw=1.2)
    for k in range(12):
        a = k * math.pi / 12
        p.seg(30 - 5 * math.cos(a), 20 - 5 * math.sin(a), 30 + 5 * math.cos(a), 20 + 5 * math.sin(a),
              "#000080", 0.5)
    return p


def south_africa():
    p = hstripes(["#E03C31", "#001489"])
    p.poly([(0, 0), (22, 20), (0, 40)], "#000000", outline=False)
    p.line("M0 2L24 20L0 38M24 20H60", WHITE, 13, cap="butt")
    p.line("M0 2L24 20L0 38M24 20H60", "#007749", 8, cap="butt")
    p.poly([(0, 8), (15, 20), (0, 32)], "#FFB81C", outline=False)
    p.poly([(0, 11), (11, 20), (0, 29)], "#000000", outline=False)
    return p


def israel():
    p = hstripes([WHITE, "#0038B8", WHITE, WHITE, WHITE, WHITE, WHITE, "#0038B8", WHITE],
                 [1, 1.2, 1, 1, 1, 1, 1, 1.2, 1])
    p.poly([(30, 12), (37, 24), (23, 24)], WHITE, stroke="#0038B8", lw=1.5)
    p.poly([(30, 28), (37, 16), (23, 16)], WHITE, stroke="#0038B8", lw=1.5, opacity=0)
    return p


def portugal():
    p = flag_pic()
    p.rect(0, 0, 24, FH, "#046A38", outline=False)
    p.rect(24, 0, 36, FH, "#DA291C", outline=False)
    p.circle(24, 20, 8, "#FFE900", outline=False)
    p.path("M19 15h10v7a5 5 0 0 1 -10 0z", WHITE, stroke="#DA291C", lw=1.5)
    return p


def shield_flag(cols, shield, x=16):
    p = hstripes(cols)
    p.path("M%s 10h10v9a5 5 0 0 1 -10 0z" % num(x - 5), shield, stroke=WHITE, lw=1)
    return p


def unknown_flag():
    p = hstripes(["#5D6690"])
    p.rect(6, 6, 48, 28, "#3A4780", r=4, outline=False)
    p.text("?", 30, 20, 18, 12, "#F4F6FF", 2.6)
    return p


FLAGS = {
    "en": union_jack, "us": usa,
    "de": lambda: hstripes([BLACK, "#DD0000", "#FFCE00"]),
    "fr": lambda: vstripes(["#0055A4", WHITE, "#EF4135"]),
    "pl": lambda: hstripes([WHITE, "#DC143C"]),
    "nl": lambda: hstripes(["#AE1C28", WHITE, "#21468B"]),
    "cz": czech,
    "uk": lambda: hstripes(["#0057B7", "#FFD700"]),
    "es": lambda: hstripes(["#AA151B", "#F1BF00", "#AA151B"], [1, 2, 1]),
    "ja": japan, "jp": japan,
    "ko": korea, "kr": korea,
    "cn": china,
    "ar": arabic, "sa": saudi,
    "br": brazil,
    "tr": turkey,
    "ru": lambda: hstripes([WHITE, "#0039A6", "#D52B1E"]),
    "be": belarus, "by": belarus,
    "bg": lambda: hstripes([WHITE, "#00966E", "#D62612"]),
    "no": lambda: nordic("#BA0C2F", WHITE, "#00205B"),
    "fi": lambda: nordic(WHITE, "#002F6C"),
    "hr": croatia,
    "ms": malaysia,
    "hu": lambda: hstripes(["#CE2939", WHITE, "#477050"]),
    "sv": lambda: nordic("#006AA7", "#FECC00"), "se": lambda: nordic("#006AA7", "#FECC00"),
    "kk": kazakhstan,
    "tl": philippines,
    "el": greece, "gr": greece,
    "sk": slovakia,
    "vi": vietnam, "vn": vietnam,
    "it": lambda: vstripes(["#009246", WHITE, "#CE2B37"]),
    "id": lambda: hstripes(["#CE1126", WHITE]),
    "ro": lambda: vstripes(["#002B7F", "#FCD116", "#CE1126"]),
    "da": lambda: nordic("#C8102E", WHITE), "dk": lambda: nordic("#C8102E", WHITE),
    "hi": india,
    "za": south_africa,
    "ee": lambda: hstripes(["#0072CE", BLACK, WHITE]),
    "lv": lambda: hstripes(["#9E3039", WHITE, "#9E3039"], [2, 1, 2]),
    "lt": lambda: hstripes(["#FDB913", "#006A44", "#C1272D"]),
    "fo": lambda: nordic(WHITE, "#0065BD", "#EF303E"),
    "is": lambda: nordic("#02529C", WHITE, "#DC1E35"),
    "il": israel,
    "pt": portugal,
    "rs": lambda: shield_flag(["#C6363C", "#0C4076", WHITE], "#C6363C", 20),
    "si": lambda: shield_flag([WHITE, "#005DA4", "#ED1C24"], "#005DA4", 16),
    "th": lambda: hstripes(["#A51931", WHITE, "#2D2A4A", WHITE, "#A51931"], [1, 1, 2, 1, 1]),
    "ua": lambda: hstripes(["#0057B7", "#FFD700"]),
    "zz": unknown_flag,
}

LANGUAGES = ["en", "de", "fr", "pl", "nl", "cz", "uk", "es", "ja", "ko", "cn", "ar", "br", "tr", "ru",
             "be", "bg", "no", "fi", "hr", "ms", "hu", "sv", "kk", "tl", "el", "sk", "vi", "it", "id",
             "ro", "da", "hi"]
COUNTRIES = ["za", "sa", "es", "by", "bg", "cn", "cz", "dk", "nl", "us", "ee", "lv", "vn", "fo", "fi",
             "fr", "de", "gr", "il", "hu", "is", "id", "it", "jp", "kr", "lt", "no", "pl", "pt", "ro",
             "ru", "rs", "sk", "si", "se", "th", "tr", "ua", "zz"]


def make_flags():
    for code in LANGUAGES + COUNTRIES:
        save("Flags/flag_" + code, finish(FLAGS[code]()))
