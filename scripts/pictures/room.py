"""The room's backdrop: the place the player's items are bought into.

Most of the wall and floor is where bought items go (the spots are in the room item list), so
the backdrop keeps to the quiet things every room has and stays symmetric about the window,
because a right-to-left layout swaps the panels on either side of it."""

from .palette import GOLD, darker, lighter
from .svg import Pic
from .output import save

W, H = 1280, 720
WALL = "#1B2340"
STRIPE = "#1F2848"
PANEL_LINE = "#263058"
RAIL_Y, SKIRT_Y, FLOOR_Y = 292, 452, 472
FLOOR = "#3A2F2A"
WARM = "#FFD38A"
# The window sits below the top bar, between the two pads' columns.
WIN_X, WIN_Y, WIN_W, WIN_H = 512, 118, 256, 160


def wall(p):
    p.rect(0, 0, W, H, WALL, outline=False)
    # Wallpaper: soft stripes with a small diamond in every other one.
    for k in range(16):
        p.rect(k * 80, 0, 40, RAIL_Y, STRIPE, outline=False)
        for y in range(40, RAIL_Y - 20, 64):
            p.poly([(k * 80 + 60, y - 6), (k * 80 + 65, y), (k * 80 + 60, y + 6), (k * 80 + 55, y)],
                   PANEL_LINE, outline=False)
    # The chair rail and the panelled lower wall.
    p.rect(0, RAIL_Y, W, 10, "#2A3560", stroke="#141A33")
    p.rect(0, RAIL_Y + 10, W, SKIRT_Y - RAIL_Y - 10, "#1D2544", outline=False)
    for k in range(10):
        x = k * 128 + 14
        p.rect(x, RAIL_Y + 24, 100, SKIRT_Y - RAIL_Y - 44, "#1F2848", r=6, stroke=PANEL_LINE)
    p.rect(0, SKIRT_Y, W, FLOOR_Y - SKIRT_Y, "#4A3B32", stroke="#2E241E")
    p.shine("rect", x=0, y=SKIRT_Y + 2, width=W, height=3, opacity=0.08)


def floor(p):
    p.rect(0, FLOOR_Y, W, H - FLOOR_Y, FLOOR, outline=False)
    # Boards run away from the viewer: rows grow taller towards the front, joints staggered.
    y, row, height = FLOOR_Y, 0, 22
    while y < H:
        p.rect(0, y, W, 2, "#2E251F", outline=False)
        step = 190 + row * 20
        for x in range((row * 97) % step, W, step):
            p.rect(x, y, 2, height, "#2E251F", outline=False)
        if row % 2:
            p.rect(0, y + 2, W, height - 2, "#3E322C", outline=False, opacity=0.6)
        y += height
        height += 6
        row += 1


def window(p):
    x, y, w, h = WIN_X, WIN_Y, WIN_W, WIN_H
    # An evening sky, warm at the roofs: the light that falls into the room.
    p.rect(x - 14, y - 14, w + 28, h + 28, "#3A4780", r=10)
    p.rect(x, y, w, h, "#1C2450", outline=False)
    for k, col in enumerate(("#2A2C5E", "#4A3466", "#7A4562", "#C0664E")):
        band = y + h * (0.42 + k * 0.13)
        p.rect(x, band, w, y + h - band, col, outline=False)
    p.circle(x + w - 54, y + 36, 14, "#F4F6FF", glow=True)
    for k, (dx, bw, bh) in enumerate(((5, 30, 62), (40, 24, 96), (68, 38, 48), (110, 28, 84), (142, 34, 70),
                                      (180, 24, 110), (208, 42, 58))):
        p.rect(x + dx, y + h - bh, bw, bh, "#1E1C3A", outline=False)
        for j in range(bh // 22):
            p.rect(x + dx + 5 + (j * 7 + k * 5) % max(6, bw - 12), y + h - bh + 8 + j * 18, 5, 6, GOLD,
                   outline=False, opacity=0.75)
    p.rect(x + w / 2 - 4, y, 8, h, "#3A4780", outline=False)
    p.shine("rect", x=x + 8, y=y + 6, width=w / 2 - 20, height=5, rx=2.5, opacity=0.1)
    # Curtains gathered at the sides, and the sill.
    for cx, flip in ((x - 14, -1), (x + w + 14, 1)):
        p.path("M%d %dh%dc%d 60 %d 120 0 %dh%dZ" % (cx, y - 18, 30 * flip, 10 * flip, -10 * flip, h + 36,
                                                     -30 * flip), "#7A3A4E")
        p.seg(cx + 10 * flip, y - 10, cx + 12 * flip, y + h + 10, darker("#7A3A4E", 0.15), 2)
    p.rect(x - 60, y - 20, w + 120, 6, "#8B5A36", r=3)
    p.rect(x - 26, y + h + 10, w + 52, 12, "#4A3B32", r=3)
    p.shine("rect", x=x - 22, y=y + h + 12, width=w + 44, height=3, opacity=0.15)


def light(p):
    """Warm light from the window falls across the floor in front of the wall."""
    x, y, w, h = WIN_X, WIN_Y, WIN_W, WIN_H
    for k in range(3):
        spread = 40 + k * 50
        p.poly([(x + 10 + k * 20, y + h + 22), (x + w - 10 - k * 20, y + h + 22),
                (x + w + spread, H - 96), (x - spread, H - 96)], WARM, outline=False, opacity=0.035)
    p.ellipse(x + w / 2, FLOOR_Y + 90, w * 0.9, 60, WARM, outline=False, opacity=0.05)


def shelf(p):
    """A small shelf under the window: a few books and a plant until the player brings more."""
    cx, top = 640, 362
    p.rect(cx - 92, top, 184, 10, "#8B5A36", r=2)
    for bx in (cx - 70, cx + 70):
        p.poly([(bx - 6, top + 10), (bx + 6, top + 10), (bx, top + 24)], "#6B4429")
    p.shine("rect", x=cx - 88, y=top + 1, width=176, height=2, opacity=0.2)
    books = (("#3F6FD8", 12, 40), ("#E5533D", 10, 34), ("#4E9F5A", 14, 44), ("#F5B83D", 9, 30))
    x = cx - 40
    for col, bw, bh in books:
        p.rect(x, top - bh, bw, bh, col, r=1.5)
        p.seg(x + 2, top - bh + 6, x + bw - 2, top - bh + 6, lighter(col, 0.4), 1.5)
        x += bw + 1
    p.path("M%d %dl10 -38l10 2l-10 36z" % (x + 2, top), "#A98BFF")
    # The plant in its pot.
    px = cx + 38
    for d in ("M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" % (px, top - 22, px - 22, top - 34, px - 20, top - 52,
                                                           px - 16, top - 56, px - 8, top - 46, px - 2, top - 36,
                                                           px, top - 22),
              "M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" % (px, top - 22, px + 22, top - 34, px + 20, top - 52,
                                                           px + 16, top - 56, px + 8, top - 46, px + 2, top - 36,
                                                           px, top - 22),
              "M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dZ" % (px, top - 22, px - 6, top - 40, px - 4, top - 60,
                                                           px, top - 64, px + 4, top - 60, px + 6, top - 40,
                                                           px, top - 22)):
        p.path(d, "#4E9F5A")
    p.path("M%d %dh28l-4 22h-20z" % (px - 14, top - 22), "#C46A3C")
    p.shine("rect", x=px - 10, y=top - 20, width=4, height=14, opacity=0.25)


def room_background():
    """The fresh room: papered wall, panelling, skirting, boards, the window and its light, a shelf."""
    p = Pic(W, H)
    wall(p)
    floor(p)
    window(p)
    shelf(p)
    light(p)
    return p


def make_room():
    save("Room/room_bg", room_background())
