"""The 52 room items, each drawn as the furniture or device its title names, and their hidden variants."""

import math

from .palette import CYAN, DOWN_RED, GOLD, UP_GREEN, darker, lighter, luminance
from .svg import Pic, num
from .output import both, save
from .coins import coin_disc
from .flags import star


# One drawer per kind of furniture or device; the item table below gives each of
# the 52 items its drawer and colours, so items of one kind still differ.

WOOD = "#A8703F"
DARK_WOOD = "#7A4E2B"
STEEL = "#8D99B8"


def legs(p, xs, y0, y1, col, w=5):
    for x in xs:
        p.rect(x, y0, w, y1 - y0, col, r=1.5)


def desk(p, top=WOOD, drawer=DARK_WOOD):
    legs(p, (20, 103), 66, 112, darker(top, 0.1))
    p.rect(74, 66, 34, 30, drawer, r=3)
    p.rect(80, 73, 22, 6, lighter(drawer, 0.2), r=2)
    p.rect(80, 84, 22, 6, lighter(drawer, 0.2), r=2)
    p.rect(12, 56, 104, 12, top, r=4)
    p.shine("rect", x=16, y=58, width=96, height=3, rx=1.5)
    p.rect(26, 50, 30, 6, "#3D4466", r=2)
    p.ellipse(66, 52, 5, 3.5, "#D9DCE8")


def crt(p, body="#D8CCA8", screen="#2F5E3A"):
    p.rect(40, 92, 48, 10, darker(body, 0.12), r=3)
    p.rect(20, 18, 88, 74, body, r=10)
    p.rect(30, 27, 68, 52, screen, r=8)
    p.shine("path", d="M36 34h26l-20 30h-6z", opacity=0.25)
    p.circle(96, 85, 2.5, "#63C46A", outline=False)
    p.rect(26, 104, 76, 12, lighter(body, 0.1), r=3)
    for i in range(6):
        p.rect(31 + i * 11, 107.5, 8, 5, darker(body, 0.15), r=1, outline=False)


def office_chair(p, seat="#3E4A78", frame="#2B2F40"):
    p.rect(62, 78, 5, 22, frame, r=2)
    p.line("M36 112L64 100L92 112M50 116L64 100L78 116", frame, 5)
    for x in (34, 50, 78, 94):
        p.circle(x, 114, 4, "#1C1F2B")
    p.rect(38, 18, 52, 52, seat, r=16)
    p.shine("rect", x=44, y=23, width=40, height=8, rx=4)
    p.rect(30, 68, 68, 14, lighter(seat, 0.1), r=7)
    p.rect(24, 54, 8, 22, frame, r=4)
    p.rect(96, 54, 8, 22, frame, r=4)


def bed(p, frame="#8B5A36", sheet="#6C8ED8", pillow="#F1F1F6"):
    p.rect(10, 40, 14, 74, frame, r=4)
    p.rect(108, 64, 12, 50, frame, r=4)
    p.rect(18, 70, 96, 30, sheet, r=6)
    p.rect(20, 58, 34, 16, pillow, r=7)
    p.path("M48 66h66v32h-66z", lighter(sheet, 0.15))
    p.shine("rect", x=52, y=69, width=58, height=5, rx=2.5)
    legs(p, (20, 104), 100, 118, darker(frame, 0.1), 8)


def pencils(p, cup="#4FA3C7", colours=("#E5533D", "#F5B83D", "#5BBE6A", "#6A7BE0")):
    for i, col in enumerate(colours):
        x = 38 + i * 14
        top = 14 + (i % 2) * 10
        p.poly([(x, top + 14), (x + 5, top), (x + 10, top + 14)], "#F2D2A2")
        p.poly([(x + 3.5, top + 4.5), (x + 5, top), (x + 6.5, top + 4.5)], col, outline=False)
        p.rect(x, top + 14, 10, 60, col, r=1)
    p.path("M30 64h68l-6 50a6 6 0 0 1 -6 5h-44a6 6 0 0 1 -6 -5z", cup)
    p.shine("rect", x=38, y=70, width=8, height=40, rx=4)


def speaker_box(p, x, y, w, h, box, cone, display=None):
    p.rect(x, y, w, h, box, r=6)
    p.shine("rect", x=x + 4, y=y + 4, width=w - 8, height=4, rx=2)
    small = min(w, h) * 0.18
    big = min(w * 0.36, h * 0.24)
    p.circle(x + w / 2, y + h * 0.28, small, darker(box, 0.2))
    p.circle(x + w / 2, y + h * 0.28, small * 0.45, cone)
    p.circle(x + w / 2, y + h * 0.68, big, darker(box, 0.2))
    p.circle(x + w / 2, y + h * 0.68, big * 0.5, cone)
    if display:
        p.rect(x + w * 0.2, y + h * 0.45, w * 0.6, h * 0.06, display, r=1, outline=False)


def mono_speaker(p, box="#8B6A4A", cone="#3A3A3A"):
    speaker_box(p, 36, 12, 56, 104, box, cone)


def speaker_pair(p, box="#2F3447", cone="#6F7DB0", display="#4FD1E8"):
    speaker_box(p, 8, 30, 44, 84, box, cone, display)
    speaker_box(p, 76, 30, 44, 84, box, cone, display)


def big_speakers(p, box="#1E2130", cone="#D94F4F"):
    speaker_box(p, 4, 10, 40, 106, box, cone)
    speaker_box(p, 84, 10, 40, 106, box, cone)
    p.rect(46, 70, 36, 46, lighter(box, 0.1), r=5)
    p.circle(64, 93, 13, darker(box, 0.2))
    p.circle(64, 93, 6, cone)


def table_lamp(p, shade="#F2C94C", base="#5A6A8E", glow="#FFF3B0"):
    p.ellipse(64, 112, 26, 6, base)
    p.rect(61, 60, 6, 52, darker(base, 0.1), r=2)
    p.circle(64, 56, 28, glow, glow=True)
    p.path("M40 62h48l-12 -42h-24z", shade)
    p.shine("path", d="M48 56l9 -32h6l-6 32z")


def arm_lamp(p, shade="#4FD1E8", arm="#8D99B8", glow="#D8F7FF"):
    p.ellipse(34, 112, 22, 6, arm)
    p.line("M34 110L50 62L86 40", arm, 6)
    p.circle(50, 62, 5, darker(arm, 0.2))
    p.poly([(100, 90), (118, 90), (96, 62)], glow, glow=True)
    p.path("M78 30l22 -6l16 30l-22 12z", shade)
    p.shine("path", d="M84 32l12 -3l4 8l-12 4z")


def tv(p, frame="#2B2E3D", screen="#1B2B45"):
    p.rect(46, 98, 36, 8, darker(frame, 0.05), r=2)
    p.rect(30, 106, 68, 8, frame, r=3)
    p.rect(6, 16, 116, 82, frame, r=8)
    p.rect(13, 23, 102, 68, screen, r=4)
    bars = [(22, 60, 76, 1), (32, 50, 68, 1), (42, 58, 80, 0), (52, 46, 64, 1), (62, 40, 58, 1),
            (72, 48, 66, 0), (82, 36, 52, 1), (92, 30, 48, 1), (102, 34, 50, 0)]
    for x, y0, y1, up in bars:
        col = UP_GREEN if up else DOWN_RED
        p.seg(x + 3, y0 - 5, x + 3, y1 + 5, col, 1.5)
        p.rect(x, y0, 6, y1 - y0, col, r=1, outline=False)
    p.shine("path", d="M18 28h40l-28 24h-12z", opacity=0.18)


def monitor(p, x, y, w, h, frame, screen, stand=True):
    if stand:
        p.rect(x + w / 2 - 4, y + h, 8, 10, darker(frame, 0.1))
        p.rect(x + w / 2 - 16, y + h + 9, 32, 5, frame, r=2)
    p.rect(x, y, w, h, frame, r=5)
    p.rect(x + 5, y + 5, w - 10, h - 10, screen, r=3)
    p.shine("path", d="M%s %sh%sl-%s %sh-%sz" % (num(x + 8), num(y + 8), num(w * 0.4), num(w * 0.2),
                                                   num(h * 0.45), num(w * 0.2)), opacity=0.2)


def tower(p, x, y, w, h, body, light):
    p.rect(x, y, w, h, body, r=4)
    p.rect(x + 4, y + 6, w - 8, 5, darker(body, 0.2), r=2, outline=False)
    p.rect(x + 4, y + 14, w - 8, 5, darker(body, 0.2), r=2, outline=False)
    p.circle(x + w / 2, y + h - 12, 3.5, light)


def computer(p, frame="#4A5270", screen="#2F6FB0", body="#3A4058", light="#63C46A", label=None):
    monitor(p, 8, 22, 78, 58, frame, screen)
    tower(p, 92, 34, 30, 80, body, light)
    if label:
        p.text(label, 47, 51, 22, 50, "#FFFFFF")
    p.rect(14, 104, 70, 10, lighter(frame, 0.2), r=3)


def dual_computer(p, frame="#3A3F55", screen="#6B4FD8", body="#2E3246", light=CYAN, label="2"):
    monitor(p, 2, 26, 56, 44, frame, screen)
    monitor(p, 60, 26, 56, 44, frame, lighter(screen, 0.2))
    p.text(label, 30, 48, 18, 30, "#FFFFFF")
    tower(p, 98, 60, 26, 56, body, light)
    p.rect(12, 104, 80, 10, lighter(frame, 0.25), r=3)


def gaming_computer(p, frame="#1F2233", screen="#0F3B4A", body="#262A3D"):
    p.rect(52, 76, 10, 14, frame)
    p.rect(36, 88, 42, 6, frame, r=3)
    p.path("M4 22Q58 12 112 22V74Q58 66 4 74Z", frame)
    p.path("M10 27Q58 18 106 27V68Q58 61 10 68Z", screen, outline=False)
    p.line("M16 58L36 46L52 52L72 34L100 30", CYAN, 3)
    tower(p, 96, 52, 28, 64, body, "#FF4FD8")
    p.rect(98, 80, 24, 3, "#FF4FD8", outline=False)
    p.rect(98, 86, 24, 3, CYAN, outline=False)
    p.shine("path", d="M14 30Q40 24 60 23l-20 20h-26z", opacity=0.2)
    p.rect(10, 104, 80, 10, "#3A3F55", r=3)


def framed_picture(p, frame="#C08A3E", sky="#7EC8F0", hill="#4E9F5A", sun=GOLD):
    p.rect(10, 18, 108, 88, frame, r=6)
    p.rect(20, 28, 88, 68, sky, r=2)
    p.circle(86, 46, 10, sun)
    p.poly([(20, 96), (48, 52), (70, 80), (84, 64), (108, 96)], hill)
    p.poly([(42, 62), (48, 52), (54, 62)], "#F4F6FF", outline=False)
    p.shine("rect", x=14, y=22, width=100, height=3, rx=1.5)


def heart_picture(p, frame="#E07AA8", back="#FBE3EE", heart="#E5485E"):
    p.rect(18, 12, 92, 104, frame, r=8)
    p.rect(28, 22, 72, 84, back, r=3)
    p.path("M64 92C40 74 34 62 38 52C42 42 56 40 64 52C72 40 86 42 90 52C94 62 88 74 64 92Z", heart)
    p.shine("ellipse", cx=50, cy=54, rx=6, ry=4)
    p.seg(40, 98, 88, 98, darker(back, 0.2), 2)


def hanging_lamps(p, shades=("#F5B83D", "#4FD1E8", "#FF7A59"), glow="#FFF3B0"):
    for i, col in enumerate(shades):
        x = 22 + i * 42
        drop = 34 + (i % 2) * 22
        p.seg(x, 0, x, drop, "#6B7399", 2)
        p.circle(x, drop + 20, 12, glow, glow=True)
        p.path("M%s %sh24l-6 -16h-12z" % (num(x - 12), num(drop + 16)), col)
    p.shine("path", d="M18 44l3 -6h4l-2 6z")


def hanging_lamp_part(p, i, shades=("#F5B83D", "#4FD1E8", "#FF7A59"), glow="#FFF3B0"):
    """One lamp of item 11 alone, for the room's part-by-part fade."""
    col = shades[i]
    p.seg(24, 0, 24, 34, "#6B7399", 2)
    p.circle(24, 54, 12, glow, glow=True)
    p.path("M12 50h24l-6 -16h-12z", col)
    p.shine("path", d="M20 44l3 -6h4l-2 6z")


def bookshelf(p, wood=WOOD, books=("#E5533D", "#4F8FE0", "#F5B83D", "#5BBE6A", "#A98BFF"), tall=False):
    top = 6 if tall else 20
    p.rect(16, top, 96, 116 - top, wood, r=4)
    shelves = 4 if tall else 3
    inner = (116 - top - 8) / shelves
    for s in range(shelves):
        y = top + 4 + s * inner
        p.rect(22, y, 84, inner - 6, darker(wood, 0.35), r=2, outline=False)
        x = 24
        for b in range(7):
            col = books[(b + s * 2) % len(books)]
            w = 8 + (b * 3 + s) % 4
            h = inner - 10 - (b + s) % 3 * 3
            if x + w > 104:
                break
            p.rect(x, y + inner - 6 - h, w, h, col, r=1, lw=1.5)
            x += w + 2
    if tall:
        p.rect(20, top + 4, 42, 106 - top, "#BFE4F5", r=2, stroke="#7FA6BF", lw=1.5, opacity=0.3)
    p.shine("rect", x=20, y=top + 2, width=88, height=2, rx=1)


def book(p, cover="#3F6FD8", label="1", band=GOLD, star=False):
    p.rect(30, 14, 72, 100, darker(cover, 0.3), r=6)
    p.rect(24, 10, 72, 100, cover, r=6)
    p.rect(24, 10, 12, 100, darker(cover, 0.15), r=4)
    p.rect(44, 28, 42, 8, band, r=2)
    if star:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 20 if i % 2 == 0 else 8
            pts.append((65 + rr * math.cos(a), 68 + rr * math.sin(a)))
        p.poly(pts, band)
        if label:
            p.text(label, 65, 96, 10, 20, band)
    else:
        p.text(label, 65, 68, 30, 40, band, 4)
    p.shine("rect", x=40, y=14, width=4, height=92, rx=2)


def book_stack(p, covers=("#E5533D", "#3F6FD8", "#5BBE6A", "#F5B83D"), pick=False, coin_mark=False):
    y = 104
    for i, col in enumerate(covers):
        shift = (i % 2) * 8 - 4
        p.rect(22 + shift, y - 18, 84, 18, col, r=3)
        p.rect(26 + shift, y - 13, 76, 3, lighter(col, 0.35), r=1.5, outline=False)
        y -= 20
    if pick:
        p.line("M62 28L96 8", "#8B5A36", 5)
        p.path("M82 2Q100 4 108 22Q98 12 86 10Z", STEEL)
    if coin_mark:
        coin_disc(p, 64, 22, 16, GOLD, "B")
    p.shine("rect", x=24, y=88, width=30, height=3, rx=1.5)


def safe(p, x=26, y=24, w=76, h=88, body="#5F6B85", dial=GOLD, mark=None):
    p.rect(x, y, w, h, body, r=8)
    p.rect(x + 7, y + 7, w - 14, h - 14, lighter(body, 0.12), r=5)
    p.circle(x + w * 0.55, y + h / 2, min(w, h) * 0.18, dial)
    p.circle(x + w * 0.55, y + h / 2, min(w, h) * 0.07, darker(dial, 0.3))
    p.rect(x + w - 16, y + h * 0.3, 5, h * 0.4, darker(body, 0.2), r=2)
    p.shine("rect", x=x + 10, y=y + 10, width=w - 20, height=4, rx=2)
    if mark:
        p.text(mark, x + w * 0.3, y + h * 0.26, 11, 14, dial)
    legs(p, (x + 6, x + w - 14), y + h, y + h + 6, darker(body, 0.2), 8)


def two_safes(p, body="#4D8A6A", dial=GOLD):
    safe(p, 14, 14, 60, 50, "#6A5F85", dial, "$")
    safe(p, 54, 58, 64, 56, body, dial, "$")


def pc_case(p, body="#3A4058", accent=CYAN, strong=False):
    w = 64 if strong else 50
    x = 64 - w / 2
    p.rect(x, 8, w, 108, body, r=6)
    p.rect(x + 6, 14, w - 12, 22, darker(body, 0.25), r=3)
    for i in range(5):
        p.rect(x + 8, 46 + i * 9, w - 16, 4, darker(body, 0.2), r=2, outline=False)
    p.circle(64, 100, 5, accent)
    p.rect(x + 8, 24, w - 16, 3, accent, r=1.5, outline=False)
    if strong:
        for cx, cy in ((x + 5, 13), (x + w - 5, 13), (x + 5, 111), (x + w - 5, 111)):
            p.circle(cx, cy, 2.5, STEEL, lw=1)
        p.rect(x - 4, 40, 4, 44, STEEL, r=2)
        p.rect(x + w, 40, 4, 44, STEEL, r=2)
    p.shine("rect", x=x + 4, y=10, width=4, height=100, rx=2)


def armchair(p, col="#8B5A36"):
    p.rect(30, 16, 68, 62, col, r=16)
    p.rect(24, 66, 80, 30, lighter(col, 0.12), r=10)
    p.rect(14, 52, 20, 50, darker(col, 0.08), r=9)
    p.rect(94, 52, 20, 50, darker(col, 0.08), r=9)
    legs(p, (22, 100), 100, 114, darker(col, 0.35), 6)
    p.shine("rect", x=38, y=22, width=52, height=6, rx=3)


def coffee_table(p, top="#C9905A", leg=DARK_WOOD):
    p.ellipse(64, 66, 56, 16, darker(top, 0.15))
    p.ellipse(64, 62, 56, 16, top)
    p.shine("ellipse", cx=52, cy=58, rx=24, ry=5)
    legs(p, (24, 58, 98), 72, 112, leg, 6)
    p.path("M70 52h18v-8a9 9 0 0 0 -18 0z", "#E5533D")


def tall_locker(p, body="#6A7BA8", handle=GOLD):
    p.rect(28, 6, 72, 112, body, r=6)
    p.seg(64, 10, 64, 114, darker(body, 0.3), 2)
    for x in (36, 72):
        for i in range(3):
            p.rect(x, 14 + i * 6, 20, 3, darker(body, 0.25), r=1.5, outline=False)
    p.rect(56, 60, 4, 14, handle, r=2)
    p.rect(68, 60, 4, 14, handle, r=2)
    p.shine("rect", x=32, y=10, width=4, height=104, rx=2)


def projector(p, body="#E6E9F2", lens="#3A4780", beam="#FFF3B0"):
    p.poly([(86, 50), (126, 30), (126, 82), (86, 70)], beam, glow=True)
    p.rect(14, 46, 76, 36, body, r=8)
    p.circle(78, 60, 13, darker(body, 0.4))
    p.circle(78, 60, 8, lens)
    p.circle(40, 52, 9, darker(body, 0.15))
    p.circle(40, 52, 4, lens, outline=False)
    legs(p, (22, 76), 82, 94, darker(body, 0.4), 6)
    p.rect(30, 88, 40, 26, "#5A6A8E", r=4)
    p.shine("rect", x=20, y=50, width=16, height=4, rx=2)


def plant(p, pot="#C46A3E", leaf="#4E9F5A", bubbles=False):
    for d, col in (("M64 70C40 60 24 40 30 18C48 24 60 44 64 70Z", leaf),
                   ("M64 70C88 60 104 40 98 18C80 24 68 44 64 70Z", lighter(leaf, 0.15)),
                   ("M64 72C54 48 56 22 66 6C76 22 74 48 64 72Z", darker(leaf, 0.05))):
        p.path(d, col)
    p.path("M38 70h52l-6 44a6 6 0 0 1 -6 5h-28a6 6 0 0 1 -6 -5z", pot)
    p.rect(34, 66, 60, 10, darker(pot, 0.1), r=3)
    p.shine("rect", x=44, y=80, width=6, height=30, rx=3)
    if bubbles:
        for cx, cy, r in ((104, 52, 7), (112, 34, 5), (20, 50, 6)):
            p.circle(cx, cy, r, "#BFE9F7", lw=1.5)
        p.text("O2", 106, 72, 9, 14, "#7FC8E0")


def plant_part(p, i, pot="#C46A3E", leaf="#4E9F5A"):
    """One plant of item 41 alone: a big and a small pot."""
    if i == 0:
        plant(p, pot, leaf, bubbles=True)
    else:
        plant(p, "#5A8FC4", lighter(leaf, 0.1))


def phone(p, body="#2B2E3D", screen="#1F4F7A", future=False):
    if future:
        p.rect(36, 6, 56, 116, body, r=16)
        p.rect(41, 12, 46, 104, screen, r=12)
        p.rect(52, 16, 24, 4, body, r=2, outline=False)
    else:
        p.rect(38, 8, 52, 112, body, r=10)
        p.rect(43, 20, 42, 84, screen, r=3)
        p.circle(64, 112, 4, darker(body, 0.3) if luminance(body) > 0.3 else lighter(body, 0.2))
    p.line("M48 84L56 70L64 76L72 52L80 44", UP_GREEN, 3)
    p.text("$", 56, 36, 10, 10, GOLD)
    p.shine("rect", x=45, y=22, width=5, height=50, rx=2.5, opacity=0.25)


def laptop(p, lid="#8D99B8", screen="#1F4F7A", small=False, sticker=None):
    k = 0.72 if small else 1.0
    w, h = 88 * k, 58 * k
    x, y = 64 - w / 2, 90 - h - 8 * k
    p.rect(x, y, w, h, lid, r=6)
    p.rect(x + 5, y + 5, w - 10, h - 10, screen, r=3)
    p.path("M%s %sh%sl8 12h-%sz" % (num(x - 4), num(y + h), num(w + 8), num(w + 24)), lighter(lid, 0.15))
    p.rect(64 - 10 * k, y + h + 3, 20 * k, 3, darker(lid, 0.2), r=1.5, outline=False)
    if sticker:
        coin_disc(p, 64, y + h / 2, 12 * k, sticker, "B")
    else:
        p.line("M%s %sL%s %sL%s %sL%s %s" % (num(x + 12), num(y + h - 14), num(x + w * 0.4), num(y + h * 0.45),
                                               num(x + w * 0.6), num(y + h * 0.6), num(x + w - 12), num(y + 14)),
               UP_GREEN, 3)
    p.shine("path", d="M%s %sh%sl-%s %sh-%sz" % (num(x + 8), num(y + 8), num(w * 0.3), num(w * 0.15),
                                                   num(h * 0.4), num(w * 0.15)), opacity=0.2)


def wall_clock(p, rim="#3F6FD8", face="#F4F6FF"):
    p.circle(64, 64, 52, rim)
    p.circle(64, 64, 42, face)
    for i in range(12):
        a = i * math.pi / 6
        r0 = 34 if i % 3 else 30
        p.seg(64 + r0 * math.cos(a), 64 + r0 * math.sin(a), 64 + 38 * math.cos(a), 64 + 38 * math.sin(a),
              "#3D4466", 2.5 if i % 3 == 0 else 1.5)
    p.seg(64, 64, 64, 36, "#1A1F33", 4)
    p.seg(64, 64, 84, 70, "#1A1F33", 3)
    p.seg(64, 64, 44, 86, DOWN_RED, 1.5)
    p.circle(64, 64, 4, DOWN_RED)
    p.text("$", 64, 82, 8, 8, UP_GREEN)
    p.shine("path", d="M26 50A40 40 0 0 1 60 22L60 28A34 34 0 0 0 32 52Z")


def tablet(p, body="#E6E9F2", pad="#2C3763"):
    p.rect(10, 22, 108, 84, body, r=10)
    p.rect(18, 30, 92, 68, pad, r=6)
    p.circle(54, 58, 10, lighter(pad, 0.2), outline=False)
    p.path("M56 56l18 8l-8 3l6 10l-4 2l-6 -10l-6 6z", "#F4F6FF")
    p.shine("rect", x=22, y=34, width=40, height=4, rx=2, opacity=0.2)


def floor_lamp(p, shade="#F2C94C", pole="#5A6A8E", glow="#FFF3B0", x=64):
    p.ellipse(x, 116, 20, 5, pole)
    p.rect(x - 3, 34, 6, 82, darker(pole, 0.1), r=2)
    p.circle(x, 30, 26, glow, glow=True)
    p.path("M%s 40h40l-10 -32h-20z" % num(x - 20), shade)
    p.shine("path", d="M%s 36l7 -24h5l-5 24z" % num(x - 12))


def floor_lamps(p, shades=("#F2C94C", "#FF9E6B")):
    floor_lamp(p, shades[0], x=36)
    floor_lamp(p, shades[1], "#7A5AA8", x=92)


def vase(p, body="#4FD1E8", flowers=("#FF7A9E", "#F5B83D", "#A98BFF")):
    for i, col in enumerate(flowers):
        x = 44 + i * 20
        y = 20 + (i % 2) * 10
        p.seg(64, 70, x, y + 8, "#4E9F5A", 3)
        for a in range(5):
            ang = a * math.pi * 2 / 5
            p.circle(x + 7 * math.cos(ang), y + 7 * math.sin(ang), 5, col, lw=1.5)
        p.circle(x, y, 4, GOLD, lw=1)
    p.path("M50 66h28c0 10 12 16 12 32c0 12 -10 18 -26 18s-26 -6 -26 -18c0 -16 12 -22 12 -32z", body)
    p.shine("path", d="M48 84c2 -6 6 -8 8 -10c-2 6 -2 14 0 24c-6 -2 -9 -8 -8 -14z")


def chest(p, wood="#8B5A36", band=GOLD, glow="#FFF3B0"):
    p.circle(64, 50, 40, glow, glow=True)
    p.rect(16, 58, 96, 54, wood, r=6)
    p.path("M16 60v-14a22 22 0 0 1 22 -22h52a22 22 0 0 1 22 22v14z", lighter(wood, 0.1))
    p.rect(30, 26, 10, 86, band, r=2)
    p.rect(88, 26, 10, 86, band, r=2)
    p.rect(56, 56, 16, 20, band, r=3)
    p.circle(64, 64, 3, darker(band, 0.5), outline=False)
    p.text("?", 64, 92, 14, 10, band)
    p.shine("rect", x=44, y=30, width=40, height=5, rx=2.5)


def altar(p, stone="#8D99B8", glow="#FFE7A0"):
    p.circle(64, 34, 30, glow, glow=True)
    p.rect(20, 100, 88, 16, darker(stone, 0.1), r=4)
    p.rect(34, 60, 60, 42, stone, r=4)
    p.rect(26, 52, 76, 12, lighter(stone, 0.15), r=4)
    p.seg(46, 72, 46, 92, darker(stone, 0.25), 2)
    p.seg(82, 72, 82, 92, darker(stone, 0.25), 2)
    coin_disc(p, 64, 32, 18, GOLD, "B")
    p.shine("rect", x=38, y=64, width=5, height=34, rx=2.5)


def item_table():
    """Item index -> how it is drawn. Items of one kind differ in colours and parts."""
    return {
        1: lambda p: desk(p),
        2: lambda p: crt(p),
        3: lambda p: office_chair(p),
        4: lambda p: bed(p),
        5: lambda p: pencils(p),
        6: lambda p: mono_speaker(p),
        7: lambda p: table_lamp(p),
        8: lambda p: tv(p),
        9: lambda p: computer(p, "#6B7399", "#3E7CC4", "#5A6180", "#63C46A"),
        10: lambda p: framed_picture(p),
        11: lambda p: hanging_lamps(p),
        12: lambda p: bookshelf(p),
        13: lambda p: book(p, "#3F6FD8", "1"),
        14: lambda p: speaker_pair(p),
        15: lambda p: safe(p, 34, 40, 60, 66, "#5F6B85", GOLD),
        16: lambda p: computer(p, "#3A4058", "#2F6FB0", "#2E3246", CYAN, "1"),
        17: lambda p: pc_case(p, "#3A4058", CYAN),
        18: lambda p: armchair(p, "#8B5A36"),
        19: lambda p: coffee_table(p),
        20: lambda p: tall_locker(p),
        21: lambda p: dual_computer(p),
        22: lambda p: book(p, "#C0392B", "2"),
        23: lambda p: armchair(p, "#3F6FD8"),
        24: lambda p: projector(p),
        25: lambda p: safe(p, 22, 18, 84, 92, "#4D8A6A", GOLD, "$"),
        26: lambda p: two_safes(p),
        27: lambda p: bookshelf(p, DARK_WOOD, ("#F5B83D", "#C0392B", "#2E86AB", "#6E5A9E"), tall=True),
        28: lambda p: gaming_computer(p),
        29: lambda p: plant(p, bubbles=True),
        30: lambda p: phone(p, "#2B2E3D", "#1F4F7A"),
        31: lambda p: laptop(p, "#8D99B8", "#1F4F7A"),
        32: lambda p: wall_clock(p),
        33: lambda p: book_stack(p),
        34: lambda p: floor_lamps(p),
        35: lambda p: book_stack(p, ("#4A3B2A", "#3A4058", "#5C3B3B", "#2F4A3A"), pick=True),
        36: lambda p: arm_lamp(p),
        37: lambda p: laptop(p, "#2B2E3D", "#243A6B", sticker=GOLD),
        38: lambda p: phone(p, "#E6E9F2", "#3E2F7A"),
        39: lambda p: pc_case(p, "#5A6180", "#FF4FD8", strong=True),
        40: lambda p: tablet(p),
        41: lambda p: (plant(p, "#5A8FC4", "#3F8F6A"), p.group("translate(58 38) scale(0.55)"),
                       plant(p, "#C46A3E", "#6CBF4E"), p.end()),
        42: lambda p: big_speakers(p),
        43: lambda p: floor_lamp(p, "#FF9E6B", "#7A5AA8"),
        44: lambda p: laptop(p, "#E6A7C5", "#2C3763", small=True),
        45: lambda p: phone(p, "#1F2233", "#0F5B6A", future=True),
        46: lambda p: book(p, "#6E3FA8", "", GOLD, star=True),
        47: lambda p: book(p, "#1F7A5A", "2", GOLD, star=True),
        48: lambda p: vase(p),
        49: lambda p: chest(p),
        50: lambda p: altar(p),
        51: lambda p: book_stack(p, ("#F5B83D", "#E0A030", "#C98A20", "#F2C94C"), coin_mark=True),
        52: lambda p: heart_picture(p),
    }


# Items whose room picture is made of parts that fade in one by one.
ITEM_PARTS = {
    11: [lambda p, i=i: hanging_lamp_part(p, i) for i in range(3)],
    34: [lambda p: floor_lamp(p, "#F2C94C"), lambda p: floor_lamp(p, "#FF9E6B", "#7A5AA8")],
    41: [lambda p, i=i: plant_part(p, i) for i in range(2)],
}
ITEM_PART_SIZES = {11: (48, 80), 34: (128, 128), 41: (128, 128)}


def make_items():
    table = item_table()
    assert sorted(table) == list(range(1, 53))
    for index, draw in table.items():
        both("Room/item_%d" % index, draw, 128, 128)
    for index, parts in ITEM_PARTS.items():
        w, h = ITEM_PART_SIZES[index]
        for n, draw in enumerate(parts, start=1):
            pic = Pic(w, h)
            draw(pic)
            save("Room/item_%d_piece%d" % (index, n), pic)
