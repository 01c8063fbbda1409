"""The room's backdrop."""

from .palette import GOLD
from .svg import Pic
from .output import save


def room_background():
    """The room behind the furniture: wall, floor and a window onto a night city."""
    p = Pic(1280, 720)
    p.rect(0, 0, 1280, 720, "#1B2340", outline=False)
    for k in range(16):
        p.rect(k * 80, 0, 40, 470, "#1F2848", outline=False)
    p.rect(0, 470, 1280, 250, "#3A2F2A", outline=False)
    for k in range(9):
        p.rect(0, 480 + k * 28, 1280, 2, "#33291F", outline=False)
    p.rect(0, 462, 1280, 14, "#4A3B32", outline=False)
    # The window stands in the gap between the top bar's two panels, clear of both.
    p.rect(504, 60, 272, 230, "#3A4780", r=10)
    p.rect(518, 74, 244, 202, "#0F1630", r=4, outline=False)
    for k, (x, w, h) in enumerate(((523, 31, 90), (559, 24, 140), (587, 39, 70), (631, 28, 120), (664, 34, 100),
                                   (703, 24, 160), (731, 28, 80))):
        p.rect(x, 276 - h, w, h, "#1E2A4F", outline=False)
        for j in range(h // 20):
            p.rect(x + 6 + (j * 7 + k * 5) % max(6, w - 14), 276 - h + 8 + j * 18, 5, 6, GOLD, outline=False,
                   opacity=0.7)
    p.circle(718, 110, 16, "#F4F6FF", glow=True)
    p.rect(636, 74, 8, 202, "#3A4780", outline=False)
    p.shine("rect", x=526, y=80, width=94, height=6, rx=3, opacity=0.08)
    return p


def make_room():
    save("Room/room_bg", room_background())
