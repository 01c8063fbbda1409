"""Gifts: the free gift and the video gift of the gift popup, and the falling gift of the
main screen."""

from .palette import CYAN, GOLD, VIOLET, darker, lighter
from .svg import Pic
from .output import save
from .buttons import AD_VIOLET


def gift_box(p, x, y, w, h, body, ribbon):
    """A wrapped box with its lid, a ribbon across and a bow on top."""
    lid = h * 0.28
    p.rect(x + w * 0.06, y + lid, w * 0.88, h - lid, body, r=6)
    p.rect(x, y, w, lid + 4, lighter(body, 0.15), r=5)
    cx = x + w / 2
    p.rect(cx - w * 0.08, y, w * 0.16, h, ribbon, outline=False)
    p.seg(cx - w * 0.08, y, cx - w * 0.08, y + h, darker(ribbon, 0.25), 1.5)
    p.seg(cx + w * 0.08, y, cx + w * 0.08, y + h, darker(ribbon, 0.25), 1.5)
    bow = w * 0.28
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (cx, y, cx - bow * 0.6, y - bow, cx - bow * 1.3, y - bow * 0.4,
                                                        cx - bow * 0.5, y), ribbon)
    p.path("M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ" % (cx, y, cx + bow * 0.6, y - bow, cx + bow * 1.3, y - bow * 0.4,
                                                        cx + bow * 0.5, y), ribbon)
    p.circle(cx, y, w * 0.06, darker(ribbon, 0.1))
    p.shine("rect", x=x + 6, y=y + 3, width=w * 0.3, height=3, rx=1.5)


def gift_free():
    """The free gift: a red box with a gold ribbon and a few sparkles."""
    p = Pic(128, 128)
    gift_box(p, 20, 44, 88, 72, "#E5533D", GOLD)
    for cx, cy, r in ((18, 30, 6), (108, 24, 8), (112, 62, 5)):
        p.poly([(cx, cy - r), (cx + r * 0.3, cy - r * 0.3), (cx + r, cy), (cx + r * 0.3, cy + r * 0.3), (cx, cy + r),
                (cx - r * 0.3, cy + r * 0.3), (cx - r, cy), (cx - r * 0.3, cy - r * 0.3)], "#FFE066")
    return p


def play_badge(p, cx, cy, r):
    p.circle(cx, cy, r, AD_VIOLET)
    p.poly([(cx - r * 0.35, cy - r * 0.5), (cx + r * 0.55, cy), (cx - r * 0.35, cy + r * 0.5)], "#FFFFFF")


def gift_video():
    """The video gift: a violet box with a cyan ribbon and the play badge of the videos."""
    p = Pic(128, 128)
    gift_box(p, 16, 44, 88, 72, VIOLET, CYAN)
    play_badge(p, 100, 94, 20)
    return p


def dropping_gift():
    """The falling gift: a small box under a striped parachute."""
    p = Pic(96, 96)
    p.path("M8 40C8 10 88 10 88 40Z", "#4FD1E8")
    p.path("M32 40C32 14 64 14 64 40Z", "#FFFFFF", outline=False, opacity=0.55)
    for x1, x2 in ((10, 36), (48, 48), (86, 60)):
        p.seg(x1, 40, x2, 62, "#F4F6FF", 1.5)
    gift_box(p, 30, 62, 36, 30, "#E5533D", GOLD)
    return p


def make_gifts():
    save("gift_free", gift_free())
    save("gift_video", gift_video())
    save("dropping_gift", dropping_gift())
