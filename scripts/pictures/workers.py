"""The 35 workers' faces."""

from .palette import BORDER, darker, lighter
from .svg import Pic
from .output import save


SKINS = ["#F7D7C4", "#EDB98A", "#D08B5B", "#AE5D29", "#8D5524", "#F3C9A5"]
HAIR = ["#2B1D14", "#5A3825", "#A0652F", "#E3B65A", "#B5461F", "#9AA0A6", "#1F2A44"]
CLOTHES = ["#3F6FD8", "#E5533D", "#4E9F5A", "#A98BFF", "#F5B83D", "#2B2E3D", "#4FD1E8", "#D9577E",
           "#8B5A36"]
BACKDROPS = ["#2C3763", "#3A2F63", "#2F4F63", "#44305A", "#2F5A4A"]


def hair_back(p, style, col):
    if style == 1:
        p.path("M26 44C24 18 38 12 48 12C60 12 72 18 70 44L74 74H22Z", col)


def hair_front(p, style, col, cloth):
    if style == 0:
        p.path("M29 42C26 20 38 14 48 14C60 14 70 20 67 42C64 31 58 27 48 27C38 27 32 31 29 42Z", col)
    elif style == 1:
        p.path("M29 40C28 22 38 16 48 16C60 16 68 22 67 40C60 28 50 26 40 30C36 32 32 35 29 40Z", col)
    elif style == 2:
        p.poly([(29, 40), (28, 24), (34, 26), (36, 14), (42, 22), (48, 10), (54, 22), (60, 14), (62, 26),
                (68, 24), (67, 40), (60, 30), (36, 30)], col)
    elif style == 3:
        p.circle(48, 14, 9, col)
        p.path("M29 42C26 22 38 18 48 18C60 18 70 22 67 42C64 32 58 28 48 28C38 28 32 32 29 42Z", col)
    elif style == 4:
        p.path("M28 44C27 36 28 32 30 30L32 44Z", col)
        p.path("M68 44C69 36 68 32 66 30L64 44Z", col)
    elif style == 5:
        for cx, cy in ((32, 32), (36, 22), (44, 17), (53, 17), (61, 22), (65, 32), (48, 24)):
            p.circle(cx, cy, 8, col, lw=1.5)
    elif style == 6:
        p.path("M29 42C26 22 36 12 52 13C64 14 70 22 67 42C64 30 60 26 52 25C46 30 38 32 29 42Z", col)
    else:
        p.path("M28 36C28 22 36 16 48 16C60 16 68 22 68 36Z", cloth)
        p.path("M48 34h30a4 4 0 0 1 0 6h-30z", darker(cloth, 0.15))
        p.shine("path", d="M36 24C40 20 44 19 48 19v5C44 24 40 25 36 27Z")


def accessory(p, kind, hair):
    if kind == 1:
        for cx in (41, 55):
            p.circle(cx, 44, 6, "#FFFFFF", stroke="#1A1F33", lw=2, opacity=0.25)
        p.seg(47, 44, 49, 44, "#1A1F33", 2)
    elif kind == 2:
        p.path("M31 48C32 62 40 66 48 66C56 66 64 62 65 48C62 56 56 58 48 58C40 58 34 56 31 48Z", hair)
    elif kind == 3:
        p.line("M28 44C26 16 70 16 68 44", "#3A4058", 4)
        p.rect(24, 38, 8, 16, "#3A4058", r=3)
        p.rect(64, 38, 8, 16, "#3A4058", r=3)
    elif kind == 4:
        p.path("M40 55C44 52 52 52 56 55C52 57 44 57 40 55Z", hair)


def worker(i):
    """Face i (0-based): skin, hair, clothes and extras cycle with different
    periods, so no two of the 35 are alike."""
    skin = SKINS[i % 6]
    style = i % 8
    hair = HAIR[(i * 3) % 7]
    cloth = CLOTHES[(i * 5) % 9]
    extra = (i // 2) % 5
    p = Pic(96, 96)
    p.circle(48, 48, 46, BACKDROPS[i % 5], stroke=BORDER)
    hair_back(p, style, hair)
    p.path("M12 96C12 76 28 68 48 68C68 68 84 76 84 96Z", cloth)
    p.path("M40 68L48 80L56 68Z", lighter(cloth, 0.45) if i % 3 else "#F4F6FF")
    p.shine("path", d="M20 86C22 78 28 74 36 72C30 76 26 82 25 90Z")
    p.rect(42, 58, 12, 12, darker(skin, 0.12), r=3)
    p.ellipse(30, 46, 4, 6, darker(skin, 0.05))
    p.ellipse(66, 46, 4, 6, darker(skin, 0.05))
    p.ellipse(48, 42, 18, 21, skin)
    p.circle(41, 44, 2.4, "#1A1F33", outline=False)
    p.circle(55, 44, 2.4, "#1A1F33", outline=False)
    p.seg(37, 37, 44, 36, darker(hair, 0.1), 2)
    p.seg(52, 36, 59, 37, darker(hair, 0.1), 2)
    p.line("M43 54Q48 %s 53 54" % ("58" if i % 4 else "56"), "#8A3A3A", 2)
    hair_front(p, style, hair, cloth)
    accessory(p, extra, hair)
    return p


def make_workers():
    for i in range(35):
        save("Workers/worker%d" % (i + 1), worker(i))
