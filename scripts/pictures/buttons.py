"""Button faces, progress bars and shop entry backgrounds; the one PNG."""

import struct
import zlib

from .palette import BORDER, CYAN, DISABLED, GOLD, PANEL, RAISED, UP_GREEN, VIOLET, darker, rgb
from .svg import Pic, num
from .output import save
from .emblems import arrow, person


BTN_W, BTN_H = 240, 64
AD_VIOLET = darker(VIOLET, 0.18)  # deep enough for white letters
BTN_LOOKS = {
    "green": (UP_GREEN, "#FFFFFF"),
    "gold": (GOLD, "#3A2A08"),
    "violet": (AD_VIOLET, "#FFFFFF"),
    "off": (RAISED, DISABLED),
}


def button(look, icon):
    """A button face: rounded rectangle of radius 14 with its icon on the left;
    the label is the screen's own text, laid over the right part."""
    fill, ink = BTN_LOOKS[look]
    p = Pic(BTN_W, BTN_H)
    off = look == "off"
    p.rect(2, 6, BTN_W - 4, BTN_H - 8, darker(fill, 0.2), r=14, outline=False)
    p.rect(2, 2, BTN_W - 4, BTN_H - 8, fill, r=14, stroke=BORDER if off else darker(fill))
    if not off:
        p.shine("rect", x=12, y=7, width=BTN_W - 24, height=10, rx=5, opacity=0.25)
    if not icon:
        return p
    p.circle(34, 29, 20, darker(fill, 0.15) if not off else PANEL, outline=False)
    icon(p, 34, 29, 13, ink)
    if off:
        lock(p, BTN_W - 26, 29, 9)
    return p


def lock(p, cx, cy, r, col=DISABLED):
    p.line("M%s %sv%sa%s %s 0 0 1 %s 0v%s" % (num(cx - r * 0.55), num(cy), num(-r * 0.45), num(r * 0.55),
                                            num(r * 0.55), num(r * 1.1), num(r * 0.45)), col, max(1.5, r * 0.25))
    p.rect(cx - r * 0.85, cy - r * 0.1, r * 1.7, r * 1.2, col, r=r * 0.2)


def icon_hire(p, cx, cy, r, ink):
    person(p, cx - r * 0.2, cy + r * 0.05, r * 0.9, ink)
    p.text("+", cx + r * 0.75, cy - r * 0.45, r * 0.7, r * 0.7, ink, max(2, r * 0.2))


def icon_cart(p, cx, cy, r, ink):
    p.line("M%s %sh%sl%s %sh%sl%s %s" % (num(cx - r), num(cy - r * 0.7), num(r * 0.35), num(r * 0.3),
                                          num(r * 1.0), num(r * 1.1), num(r * 0.3), num(-r * 0.75)), ink, 2.5)
    p.circle(cx - r * 0.1, cy + r * 0.65, r * 0.15, ink, outline=False)
    p.circle(cx + r * 0.75, cy + r * 0.65, r * 0.15, ink, outline=False)


def icon_up(p, cx, cy, r, ink):
    arrow(p, cx, cy, r * 0.9, ink, outline=False)


def icon_pay(p, cx, cy, r, ink):
    p.line("M%s %sl%s %sl%s %s" % (num(cx - r * 0.7), num(cy), num(r * 0.5), num(r * 0.5), num(r * 0.9),
                                   num(-r)), ink, 3.5)


def icon_video(p, cx, cy, r, ink):
    p.rect(cx - r, cy - r * 0.65, r * 2, r * 1.3, ink, r=r * 0.25, outline=False)
    fill = AD_VIOLET if ink == "#FFFFFF" else RAISED
    p.poly([(cx - r * 0.3, cy - r * 0.4), (cx + r * 0.5, cy), (cx - r * 0.3, cy + r * 0.4)], fill,
           outline=False)


def icon_flask(p, cx, cy, r, ink):
    """The lab's flask: a neck, a widening body and a level of liquid."""
    p.line("M%s %sv%sl%s %sh%sl%s %sv%s" % (num(cx - r * 0.3), num(cy - r), num(r * 0.7), num(-r * 0.7),
                                            num(r * 1.2), num(r * 2), num(-r * 0.7), num(-r * 1.2),
                                            num(-r * 0.7)), ink, max(2, r * 0.2))
    p.poly([(cx - r * 0.72, cy + r * 0.45), (cx + r * 0.72, cy + r * 0.45), (cx + r * 0.95, cy + r * 0.9),
            (cx - r * 0.95, cy + r * 0.9)], ink, outline=False)


def make_buttons():
    pairs = [("hire_btn", "hire_btn_inactive", "green", icon_hire),
             ("btn_buyitem", "btn_buyitem_inactive", "green", icon_cart),
             ("home_upgrade_player", "home_upgrade_player_inactive", "green", icon_up),
             ("payprice_green", "payprice_grey", "green", icon_pay),
             ("btn_discount_ad_active", "btn_discount_ad_nonactive", "violet", icon_video),
             ("upgrademining_btn", "upgrademining_btn_inactive", "gold", icon_up),
             ("btn_lab_buy", "btn_lab_buy_inactive", "green", icon_flask),
             ("btn_lab_max", None, "gold", icon_pay)]
    for active, inactive, look, icon in pairs:
        save(active, button(look, icon))
        if inactive:
            save(inactive, button("off", icon))
    save("upgrademining_btn_grey.png", png_of(button_grey_png()))
    for look in BTN_LOOKS:
        save("btn_plain_" + look, button(look, None))
    for name, col in (("bar_back", PANEL), ("bar_blue", "#3F8FE0"), ("bar_green", UP_GREEN), ("bar_gold", GOLD)):
        save(name, bar(col))
    for name, fill, line in (("itembg_active", RAISED, GOLD), ("itembg_inactive", PANEL, BORDER)):
        for suffix, ring in (("", None), ("_selected", CYAN)):
            save(name + suffix, item_bg(fill, line, ring))


def bar(col):
    """A progress bar face; screens show part of its width for the fill."""
    p = Pic(240, 20)
    p.rect(1, 1, 238, 18, col, r=9, stroke=BORDER if col == PANEL else darker(col))
    if col != PANEL:
        p.shine("rect", x=8, y=4, width=224, height=4, rx=2, opacity=0.3)
    return p


def item_bg(fill, line, ring):
    """A shop entry: owned items sit flat, items for sale are raised with a gold
    edge, and the selected entry gets a cyan ring. Only an item for sale has the
    plate its price sits on: an owned one shows its tick there instead."""
    p = Pic(168, 224)
    p.rect(3, 3, 162, 218, fill, r=20, stroke=ring or line, lw=4 if ring else 2)
    p.shine("rect", x=14, y=9, width=140, height=8, rx=4, opacity=0.08)
    if fill != PANEL:
        p.rect(14, 182, 140, 32, darker(fill, 0.2), r=12, outline=False)
    return p


# The one picture named with its own ending is a PNG: drawn here pixel by pixel,
# a grey rounded button of radius 14, with four-by-four supersampling for soft edges.

def button_grey_png(w=BTN_W, h=BTN_H, radius=14):
    fill, edge, shade = rgb("#6B7399"), rgb("#4C5373"), rgb("#4C5373")

    def inside(x, y, top, bottom):
        if x < 2 or x > w - 2 or y < top or y > bottom:
            return False
        cx = min(max(x, 2 + radius), w - 2 - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2

    rows = []
    for py in range(h):
        row = bytearray()
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    x, y = px + (sx + 0.5) / 4, py + (sy + 0.5) / 4
                    if inside(x, y, 4, h - 4):
                        col = edge if not inside(x, y, 6, h - 6) or x < 4 or x > w - 4 else fill
                    elif inside(x, y, 6, h - 1):
                        col = shade
                    else:
                        continue
                    for c in range(3):
                        acc[c] += col[c]
                    acc[3] += 1
            a = acc[3] / 16
            rgbv = [acc[c] / acc[3] if acc[3] else 0 for c in range(3)]
            row += bytes([round(v * 255) for v in rgbv] + [round(a * 255)])
        rows.append(bytes(row))
    return w, h, rows


def png_of(image):
    w, h, rows = image

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
