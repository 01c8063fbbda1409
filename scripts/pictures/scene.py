"""The start screen's scene: the player's house at night, its room lit behind the window.

The title and the turning coins are nodes of the start screen drawn over this picture, so the
sky above the roof and the arc of air around the house are kept clear for them, and the
ground in front of the door for the start button."""

import random

from .palette import CYAN, GOLD, darker
from .svg import Pic
from .output import save

W, H = 1280, 720
GROUND_Y = 590
WARM = "#FFD38A"
HOUSE_X, HOUSE_W, HOUSE_Y = 470, 340, 360   # the walls; the roof rises above HOUSE_Y


def sky(p):
    # The sky lightens in flat bands towards the horizon.
    for k in range(10):
        p.rect(0, k * 60, W, H - k * 60, "#%02X%02X%02X" % (0x0D + k, 0x12 + k * 2 - k // 2, 0x26 + k * 3),
               outline=False)
    rng = random.Random(7)   # the same stars on every run of the script
    for _ in range(70):
        x, y = rng.uniform(10, W - 10), rng.uniform(10, 430)
        p.circle(x, y, rng.choice((1, 1.4, 2)), "#F4F6FF", outline=False, opacity=rng.uniform(0.35, 0.9))
    p.circle(1120, 84, 34, "#F4F6FF", glow=True, opacity=0.12)
    p.circle(1120, 84, 26, "#F1EEDC")
    p.circle(1132, 76, 22, "#0E1429", outline=False)


def town(p):
    """Far roofs along the horizon, a few windows still lit."""
    rng = random.Random(3)
    x = -10
    while x < W:
        w, h = rng.randint(60, 130), rng.randint(50, 150)
        if not HOUSE_X - 60 < x + w / 2 < HOUSE_X + HOUSE_W + 60:
            p.rect(x, GROUND_Y - h, w, h, "#1A2140", outline=False)
            for _ in range(h // 40):
                p.rect(x + rng.randint(6, w - 14), GROUND_Y - h + rng.randint(8, h - 16), 6, 8, GOLD,
                       outline=False, opacity=0.55)
        x += w + rng.randint(4, 30)
    p.rect(0, GROUND_Y, W, H - GROUND_Y, "#1A2A3A", outline=False)
    p.rect(0, GROUND_Y, W, 6, "#22364A", outline=False)


def house(p):
    x, w, y = HOUSE_X, HOUSE_W, HOUSE_Y
    right = x + w
    p.rect(right - 90, y - 130, 34, 90, "#5A3A3A")                         # chimney
    p.rect(x, y, w, GROUND_Y - y, "#3A4270")
    for k in range(1, 9):                                                  # siding boards
        p.seg(x + 2, y + k * 26, right - 2, y + k * 26, "#333A63", 2)
    p.poly([(x - 34, y + 6), (x + w / 2, y - 120), (right + 34, y + 6)], "#6A2F3F")
    p.shine("path", d="M%d %dL%d %dL%d %dZ" % (x - 18, y - 2, x + w / 2, y - 108, x + w / 2, y - 96), opacity=0.12)
    # The attic's round window.
    p.circle(x + w / 2, y - 44, 18, "#252B4E", stroke="#1A1F3A")
    p.seg(x + w / 2, y - 62, x + w / 2, y - 26, "#1A1F3A", 3)
    door(p, right - 92, y + 96)
    lit_window(p, x + 36, y + 44, 172, 130)


def door(p, x, y):
    p.rect(x, y, 64, GROUND_Y - y, "#5A3825", r=4)
    p.rect(x + 10, y + 12, 44, 40, "#4A2E1E", r=3, outline=False)
    p.circle(x + 52, y + 70, 4, GOLD)
    p.rect(x - 8, y - 10, 80, 8, "#2C3763")
    # The lamp over the door, left on.
    p.circle(x + 32, y - 24, 16, "#FFA640", glow=True, opacity=0.3)
    p.rect(x + 30, y - 18, 4, 8, "#2C3763", outline=False)
    p.circle(x + 32, y - 24, 6, "#FFE3A8", stroke="#C9862A", lw=1.5)


def lit_window(p, x, y, w, h):
    """The room inside: warm light, the desk, a screen glowing cyan."""
    p.rect(x - 8, y - 8, w + 16, h + 16, "#2C3763", r=4)
    p.rect(x, y, w, h, "#F2B766", outline=False)
    p.rect(x, y + h * 0.62, w, h * 0.38, "#D9964F", outline=False)
    p.rect(x + 14, y + 58, 62, 44, "#1E2446", r=3)                         # the screen
    p.rect(x + 19, y + 63, 52, 34, CYAN, outline=False, opacity=0.85)
    p.rect(x + 39, y + 102, 12, 8, "#1E2446", outline=False)
    p.rect(x + 14, y + 108, w - 28, 8, "#5A3825", outline=False)         # the desk
    p.rect(x + 22, y + 116, 6, h - 116, "#5A3825", outline=False)
    p.rect(x + w - 28, y + 116, 6, h - 116, "#5A3825", outline=False)
    p.rect(x + 120, y + 78, 26, 30, "#3F6FD8", r=3, outline=False)        # a case of coins
    p.circle(x + 133, y + 92, 7, GOLD, outline=False)
    p.rect(x + w / 2 - 3, y, 6, h, "#2C3763", outline=False)
    p.rect(x, y + h / 2 - 3, w, 6, "#2C3763", outline=False, opacity=0.5)
    p.shine("rect", x=x + 6, y=y + 6, width=w / 2 - 14, height=6, opacity=0.3)
    p.rect(x - 14, y + h + 6, w + 28, 10, "#4A3B32", r=2)
    # The window's light on the grass in front of the house.
    p.poly([(x - 6, GROUND_Y), (x + w + 6, GROUND_Y), (x + w + 80, H), (x - 80, H)], "#FFA640", outline=False,
           opacity=0.16)


def path_to_door(p):
    x = HOUSE_X + HOUSE_W - 92
    p.poly([(x + 4, GROUND_Y), (x + 60, GROUND_Y), (x + 120, H), (x - 40, H)], "#2A3A4E", outline=False)


def start_scene():
    p = Pic(W, H)
    sky(p)
    town(p)
    path_to_door(p)
    house(p)
    p.rect(0, H - 20, W, 20, darker("#1A2A3A", 0.2), outline=False)
    return p


def make_scene():
    save("Start/start_scene", start_scene())
