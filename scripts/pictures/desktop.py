"""The desktop's launcher icon: a gold coin with a pickaxe over it on the game's panel."""

from .palette import BORDER, GOLD, PANEL
from .svg import Pic
from .output import save_file
from .coins import coin_disc
from .items import DARK_WOOD, STEEL, WOOD


def pickaxe(p):
    """Upright about the icon's middle; the caller turns it."""
    p.rect(59, 34, 10, 60, WOOD, r=5)
    p.shine("rect", x=61, y=42, width=3, height=46, rx=1.5, opacity=0.25)
    p.path("M22 50Q64 6 106 50Q64 24 22 50Z", STEEL)
    p.rect(56, 24, 16, 18, DARK_WOOD, r=4)
    p.shine("path", d="M40 32Q64 18 88 32Q64 24 40 32Z", opacity=0.45)


def app_icon():
    p = Pic(128, 128)
    p.rect(4, 4, 120, 120, PANEL, r=28, stroke=BORDER, lw=3)
    coin_disc(p, 76, 80, 36, GOLD, "$")
    p.group("translate(-8 -10) rotate(-36 60 64)")
    pickaxe(p)
    p.end()
    return p


def make_desktop():
    save_file("desktop/digvault", app_icon())
