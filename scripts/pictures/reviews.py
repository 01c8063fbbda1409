"""The gift zone's watch-point icon and the three pictures of the rating request."""

from .palette import CYAN, DOWN_RED, GOLD, MUTED, RAISED, darker
from .svg import Pic
from .output import save
from .buttons import AD_VIOLET
from .flags import star_points

FACE = "#FFD45C"


def watch_point():
    """A small screen playing a video, with the gold point it earns."""
    p = Pic(64, 64)
    p.rect(4, 10, 46, 34, AD_VIOLET, r=8)
    p.poly([(21, 18), (35, 27), (21, 36)], "#FFFFFF", outline=False)
    p.rect(18, 44, 18, 5, darker(AD_VIOLET, 0.2), r=2)
    p.shine("rect", x=9, y=14, width=34, height=3, rx=1.5)
    p.circle(48, 46, 13, GOLD)
    p.line("M48 40V52M42 46H54", "#FFFFFF", 3.5)
    return p


def face(p, cx, cy, r, mouth):
    p.circle(cx, cy, r, FACE)
    p.circle(cx - r * 0.35, cy - r * 0.2, r * 0.1, "#3A2A10", outline=False)
    p.circle(cx + r * 0.35, cy - r * 0.2, r * 0.1, "#3A2A10", outline=False)
    p.line(mouth, "#3A2A10", 4)
    p.shine("ellipse", cx=cx - r * 0.4, cy=cy - r * 0.6, rx=r * 0.3, ry=r * 0.12)


def review_ask():
    """A thoughtful face and a question mark."""
    p = Pic(140, 140)
    p.circle(70, 70, 66, RAISED, outline=False)
    face(p, 62, 76, 40, "M48 96H76")
    p.circle(112, 34, 20, CYAN)
    p.text("?", 112, 34, 22, 18, "#FFFFFF", 4)
    return p


def review_like():
    """A happy face under five gold stars."""
    p = Pic(140, 140)
    p.circle(70, 70, 66, RAISED, outline=False)
    face(p, 70, 84, 38, "M54 94Q70 110 86 94")
    for k in range(5):
        cx = 22 + k * 24
        cy = 26 if k in (0, 4) else 20 if k in (1, 3) else 16
        p.poly(star_points(cx, cy, 11), GOLD, stroke=darker(GOLD), lw=1.5)
    return p


def review_not_like():
    """A sad face and a note to tell what to mend."""
    p = Pic(140, 140)
    p.circle(70, 70, 66, RAISED, outline=False)
    face(p, 58, 78, 38, "M44 100Q58 86 72 100")
    p.rect(88, 24, 40, 48, "#F4F6FF", r=6, stroke=MUTED)
    for y in (36, 46, 56):
        p.seg(96, y, 120, y, MUTED, 3)
    p.seg(108, 88, 124, 72, DOWN_RED, 5)
    p.circle(104, 92, 4, darker(DOWN_RED), outline=False)
    p.shine("rect", x=92, y=28, width=12, height=3, rx=1.5)
    return p


def make_reviews():
    save("Icons/ad_watch_point", watch_point())
    save("review_ask", review_ask())
    save("review_like", review_like())
    save("review_not_like", review_not_like())
