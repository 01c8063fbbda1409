"""The tutorial's guide: a cheerful vault foreman in a hard hat with a lamp, waving the
player on. Drawn once, standing in the dialog box."""

from .palette import GOLD, darker, lighter
from .svg import Pic
from .output import save

SKIN = "#EDB98A"
BEARD = "#8B5A36"
OVERALLS = "#3F6FD8"
SHIRT = "#E5533D"
HELMET = GOLD
LAMP = "#FFF3B0"


def guide():
    p = Pic(150, 184)
    # Body: shirt, overalls with a bib and a pocket, the waving arm behind the head.
    p.path("M22 184C22 146 44 128 75 128C106 128 128 146 128 184Z", SHIRT)
    p.path("M40 184L44 146H106L110 184Z", OVERALLS)
    p.rect(60, 152, 30, 18, lighter(OVERALLS, 0.25), r=4)
    p.seg(50, 146, 56, 130, darker(OVERALLS, 0.2), 5)
    p.seg(100, 146, 94, 130, darker(OVERALLS, 0.2), 5)
    p.circle(50, 150, 3.5, GOLD)
    p.circle(100, 150, 3.5, GOLD)
    p.path("M118 150C128 132 134 112 136 92L126 88C122 108 116 126 106 140Z", SHIRT)
    p.path("M124 92C118 84 120 72 128 70C132 62 142 64 142 72C146 78 144 88 136 92Z", SKIN)
    p.shine("path", d="M30 170C32 152 42 140 56 136C46 144 40 156 38 172Z")
    # Neck, ears and face.
    p.rect(64, 112, 22, 20, darker(SKIN, 0.12), r=5)
    p.ellipse(44, 84, 7, 10, darker(SKIN, 0.05))
    p.ellipse(106, 84, 7, 10, darker(SKIN, 0.05))
    p.ellipse(75, 80, 31, 36, SKIN)
    # A short beard and moustache under a wide smile.
    p.path("M46 88C48 112 60 122 75 122C90 122 102 112 104 88C98 102 88 108 75 108C62 108 52 102 46 88Z", BEARD)
    p.path("M60 96C66 90 72 92 75 95C78 92 84 90 90 96C84 100 78 98 75 97C72 98 66 100 60 96Z", BEARD)
    p.path("M64 101Q75 112 86 101Q75 106 64 101Z", "#8A3A3A")
    # Eyes with a glint, cheeks, brows.
    for x in (62, 88):
        p.circle(x, 78, 4.2, "#1A1F33", outline=False)
        p.circle(x + 1.5, 76.5, 1.4, "#FFFFFF", outline=False)
        p.circle(x + (-6 if x < 75 else 6), 90, 5, "#F29C8A", outline=False, opacity=0.6)
    p.seg(54, 68, 68, 66, darker(BEARD, 0.1), 3)
    p.seg(82, 66, 96, 68, darker(BEARD, 0.1), 3)
    p.ellipse(75, 88, 5, 4, darker(SKIN, 0.1))
    # Hard hat with its brim, ridge and lamp.
    p.path("M40 60C40 30 56 16 75 16C94 16 110 30 110 60Z", HELMET)
    p.rect(32, 56, 86, 10, darker(HELMET, 0.12), r=5)
    p.path("M70 18H80V58H70Z", lighter(HELMET, 0.2))
    p.circle(75, 38, 10, "#6B7280")
    p.circle(75, 38, 6.5, LAMP)
    p.shine("path", d="M48 50C48 36 56 26 66 22C58 30 54 40 54 52Z")
    return p


def make_guide():
    save("Tutorial/guide", guide())
