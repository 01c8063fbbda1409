"""Icons: crystals, trends, batteries, rewards, lab upgrades, coolers and the shell's icons."""

import math

from .palette import (BORDER, CYAN, DISABLED, DOWN_RED, GOLD, MUTED, PANEL, RAISED, UP_GREEN, VIOLET, darker,
                      lighter, luminance)
from .svg import Pic
from .output import save
from .coins import coin_disc
from .items import legs
from .emblems import (arrow, battery_mark, bolt, btc_up, clover, coins_plus, energy_mark, gem, gem_mark,
                      item_up, money_bag, people_down, price_up, stopwatch, tag_down, tap_hand, two_people)
from .buttons import AD_VIOLET, icon_cart, lock


def icon_pic(size=64):
    return Pic(size, size)


def crystal_icon(disabled):
    p = icon_pic()
    gem(p, 32, 30, 26, "#6B7399" if disabled else CYAN)
    return p


def trend(up):
    p = icon_pic(32)
    arrow(p, 16, 16, 13, UP_GREEN if up else DOWN_RED, up=up)
    return p


BATTERY_COLOURS = ["#5BBE6A", "#4FD1E8", "#3F8FE0", "#6A7BE0", "#A98BFF", "#D96BD9", "#FF7A59",
                   "#F5B83D", "#FFE066"]


def battery(level):
    """Battery of level 1..9: its own colour, the charge rising with the level,
    and the level written on it."""
    col = BATTERY_COLOURS[level - 1]
    p = icon_pic()
    p.rect(24, 4, 16, 7, darker(col, 0.2), r=2)
    p.rect(14, 9, 36, 52, "#2C3763", r=8, stroke=darker(col, 0.25), lw=2.5)
    charge = 12 + level * 4
    p.rect(19, 56 - charge, 26, charge, col, r=4, outline=False)
    p.shine("rect", x=18, y=13, width=5, height=42, rx=2.5, opacity=0.3)
    p.text(str(level), 32, 35, 20, 20, "#FFFFFF" if luminance(col) < 0.6 else "#1A1F33", 3)
    return p


def battery_slot():
    p = icon_pic()
    p.rect(24, 4, 16, 7, PANEL, r=2, stroke=BORDER)
    p.rect(14, 9, 36, 52, PANEL, r=8, stroke=MUTED, lw=2, stroke_dasharray="5 4")
    p.text("+", 32, 35, 16, 16, DISABLED, 3)
    return p


def crystals_chest():
    p = icon_pic(96)
    p.rect(12, 50, 72, 38, "#8B5A36", r=6)
    for cx, col in ((30, CYAN), (48, VIOLET), (64, CYAN)):
        gem(p, cx, 40, 13, col)
    p.rect(12, 50, 72, 12, "#A8703F", r=4)
    p.rect(24, 50, 8, 38, GOLD, r=2)
    p.rect(64, 50, 8, 38, GOLD, r=2)
    p.rect(42, 58, 12, 14, GOLD, r=3)
    p.shine("rect", x=36, y=52, width=22, height=4, rx=2)
    return p


# Battery sets 1..7: the chest grows richer with the set. Wood, then iron, silver and gold
# fittings; more batteries stand in it, of the higher colours the set favours; the top sets
# carry gems and a glow.
SET_LOOKS = [
    # body, lid band, fittings, batteries shown (levels), gems
    ("#7A4E2E", "#94613A", "#5D6690", (1, 2), 0),
    ("#7A4E2E", "#94613A", "#8C96B8", (1, 2, 3), 0),
    ("#6B3F2A", "#86512F", "#C9D1E8", (2, 3, 3), 1),
    ("#7C2E2E", "#9A3B35", "#C9D1E8", (3, 4, 4, 5), 1),
    ("#3B3F78", "#4B5196", GOLD, (4, 5, 5, 6), 2),
    ("#4B2E78", "#5E3B96", GOLD, (5, 6, 6, 7, 6), 3),
    ("#8A5A12", "#B07A1C", "#FFE066", (6, 7, 6, 7, 6), 5),
]


def battery_set(set_id):
    body, band, metal, levels, gems = SET_LOOKS[set_id - 1]
    p = icon_pic(96)
    if set_id >= 6:
        p.circle(48, 50, 44, GOLD if set_id == 7 else VIOLET, outline=False, opacity=0.12)
    step = 64 / len(levels)
    for k, level in enumerate(levels):
        col = BATTERY_COLOURS[level - 1]
        x = 16 + k * step + (step - 12) / 2
        top = 26 + (k % 2) * 6
        p.rect(x + 3, top - 4, 6, 5, darker(col, 0.2), r=1.5, outline=False)
        p.rect(x, top, 12, 30, col, r=3, stroke=darker(col, 0.25))
    p.rect(10, 50, 76, 38, body, r=6, stroke=darker(body, 0.3))
    p.rect(10, 50, 76, 11, band, r=4, stroke=darker(band, 0.3))
    for x in (22, 66):
        p.rect(x, 50, 8, 38, metal, r=2, stroke=darker(metal, 0.3))
    p.rect(41, 58, 14, 16, metal, r=3, stroke=darker(metal, 0.3))
    p.circle(48, 66, 2.5, darker(body, 0.4), outline=False)
    for k in range(gems):
        gem(p, 48 + (k - (gems - 1) / 2) * 13, 82, 5, (CYAN, VIOLET, "#FF7A59", CYAN, VIOLET)[k])
    p.shine("rect", x=16, y=52, width=20, height=4, rx=2)
    return p


def reward_money():
    p = icon_pic(96)
    for k, dx in enumerate((-8, 4, -2)):
        p.rect(14 + dx, 56 - k * 12, 64, 26, "#4E9F5A", r=5)
        p.rect(20 + dx, 60 - k * 12, 52, 18, "#6CBF6E", r=3, lw=1.5)
        p.circle(46 + dx, 69 - k * 12, 6, "#4E9F5A", lw=1.5)
    p.shine("rect", x=22, y=38, width=40, height=3, rx=1.5)
    coin_disc(p, 72, 72, 16, GOLD, "$")
    return p


def reward_energy(active):
    p = icon_pic(96)
    gem(p, 46, 46, 34, CYAN if active else VIOLET)
    if active:
        bolt(p, 74, 24, 16, GOLD)
    return p


def lab_upgrade(index):
    emblem = [money_bag, item_up, two_people, stopwatch, tag_down, tap_hand, clover, coins_plus, btc_up][index - 1]
    p = icon_pic(96)
    p.rect(3, 3, 90, 90, RAISED, r=20, stroke=BORDER)
    p.circle(48, 48, 34, "#34407A", outline=False)
    emblem(p, 48, 50, 28)
    return p


COOLER_COLOURS = ["#3F8FE0", "#4FA35A", "#8A6CF0", "#E8A92E", "#D9577E", "#2FB5C9", "#E5733D", "#6A7BE0",
                  "#3FAF8A"]


def power_station(index):
    """Cooler index 1..9: a cooling unit in its own colour with a big fan and a
    badge of what it improves."""
    col = COOLER_COLOURS[index - 1]
    emblem = [tap_hand, price_up, gem_mark, btc_up, people_down, energy_mark, tag_down, battery_mark,
              clover][index - 1]
    p = icon_pic(96)
    legs(p, (16, 72), 80, 90, darker(col, 0.4), 8)
    p.rect(6, 12, 84, 70, col, r=12)
    p.shine("rect", x=12, y=16, width=72, height=5, rx=2.5)
    p.circle(34, 47, 24, darker(col, 0.35))
    p.circle(34, 47, 20, "#1A2038", outline=False)
    for k in range(4):
        p.group("rotate(%d 34 47)" % (k * 90 + index * 9))
        p.path("M34 47C30 38 32 30 38 28C44 30 42 40 34 47Z", lighter(col, 0.35), lw=1.2)
        p.end()
    p.circle(34, 47, 4, lighter(col, 0.5))
    p.rect(62, 22, 24, 50, darker(col, 0.25), r=6, outline=False)
    for k in range(3):
        p.rect(65, 58 + k * 4, 18, 2, darker(col, 0.45), outline=False)
    emblem(p, 74, 38, 11)
    return p


def shell_icons():
    """Icons the screens use for navigation and small controls."""
    def box(draw, size=64):
        p = icon_pic(size)
        draw(p)
        return p
    return {
        "Icons/gift": box(lambda p: (p.rect(10, 28, 44, 30, "#E5533D", r=4), p.rect(6, 20, 52, 12, "#FF7A59", r=3),
                                     p.rect(28, 20, 8, 38, GOLD, outline=False),
                                     p.path("M32 20C24 8 12 12 18 20ZM32 20C40 8 52 12 46 20Z", GOLD),
                                     p.shine("rect", x=10, y=22, width=16, height=3, rx=1.5))),
        "Icons/settings": box(lambda p: settings_gear(p)),
        "Icons/close": box(lambda p: (p.circle(32, 32, 26, DOWN_RED), p.line("M22 22L42 42M42 22L22 42", "#FFFFFF", 5),
                                      p.shine("ellipse", cx=24, cy=18, rx=9, ry=4))),
        "Icons/tick": box(lambda p: p.line("M14 34L27 46L50 18", UP_GREEN, 7)),
        "Icons/checkbox": box(lambda p: p.rect(8, 8, 48, 48, PANEL, r=10, stroke=BORDER, lw=3)),
        "Icons/play_ad": box(lambda p: (p.rect(6, 14, 52, 36, AD_VIOLET, r=9),
                                        p.poly([(26, 22), (42, 32), (26, 42)], "#FFFFFF", outline=False),
                                        p.shine("rect", x=12, y=18, width=40, height=4, rx=2))),
        "Icons/lab": box(lambda p: (p.path("M24 8h16v16l14 26a6 6 0 0 1 -5 8h-34a6 6 0 0 1 -5 -8l14 -26z", "#BFE9F7"),
                                    p.path("M17 40h30l6 11a4 4 0 0 1 -4 5h-34a4 4 0 0 1 -4 -5z", CYAN, outline=False),
                                    p.circle(28, 47, 3, "#FFFFFF", outline=False),
                                    p.shine("rect", x=26, y=12, width=4, height=12, rx=2))),
        "Icons/workers": box(lambda p: two_people(p, 32, 32, 26)),
        "Icons/bank": box(lambda p: (p.poly([(8, 24), (32, 8), (56, 24)], GOLD),
                                     p.rect(12, 26, 40, 6, GOLD), legs(p, (15, 26, 38, 47), 32, 50, "#E6E9F2", 5),
                                     p.rect(8, 50, 48, 7, GOLD, r=2), p.shine("rect", x=14, y=27, width=20, height=2))),
        "Icons/shop": box(lambda p: (icon_cart(p, 32, 32, 22, GOLD))),
        "Icons/room": box(lambda p: (p.poly([(6, 30), (32, 8), (58, 30)], "#E5533D"),
                                     p.rect(13, 28, 38, 28, "#F4F6FF", r=2), p.rect(27, 38, 10, 18, "#8B5A36", r=2),
                                     p.shine("rect", x=16, y=31, width=10, height=3, rx=1.5))),
        "Icons/cooler": box(lambda p: snowflake(p)),
        "Icons/batteries": box(lambda p: (p.rect(26, 4, 12, 6, darker(UP_GREEN, 0.2), r=2),
                                          p.rect(16, 9, 32, 50, "#2C3763", r=7, stroke=darker(UP_GREEN, 0.25), lw=2.5),
                                          p.rect(21, 26, 22, 28, UP_GREEN, r=4, outline=False),
                                          bolt(p, 32, 34, 14, GOLD),
                                          p.shine("rect", x=20, y=13, width=4, height=38, rx=2, opacity=0.3))),
        "Icons/trophy": box(lambda p: (p.path("M18 10h28v12a14 14 0 0 1 -28 0z", GOLD),
                                       p.line("M18 14h-8v4a8 8 0 0 0 8 8M46 14h8v4a8 8 0 0 1 -8 8", GOLD, 3),
                                       p.rect(28, 36, 8, 10, darker(GOLD, 0.15)), p.rect(18, 46, 28, 8, "#8B5A36", r=2),
                                       p.shine("rect", x=22, y=13, width=4, height=14, rx=2))),
        "Icons/boost": box(lambda p: (bolt(p, 32, 32, 26, GOLD))),
        "Icons/sound": box(lambda p: (p.poly([(10, 24), (20, 24), (32, 12), (32, 52), (20, 40), (10, 40)], "#E6E9F2"),
                                      p.line("M40 24a10 10 0 0 1 0 16M46 16a20 20 0 0 1 0 32", "#E6E9F2", 3))),
        "Icons/music": box(lambda p: (p.line("M24 46V14l26 -6v32", "#E6E9F2", 4),
                                      p.ellipse(18, 46, 8, 6, "#E6E9F2"), p.ellipse(44, 40, 8, 6, "#E6E9F2"))),
        "Icons/lock": box(lambda p: lock(p, 32, 32, 22, MUTED)),
        "Icons/crystal_passive": box(lambda p: gem(p, 32, 30, 26, VIOLET)),
        "Icons/reset": box(lambda p: (p.line("M48 22A20 20 0 1 0 52 36", CYAN, 6),
                                      p.poly([(40, 12), (56, 14), (52, 28)], CYAN, outline=False))),
        "Icons/money": box(lambda p: coin_disc(p, 32, 32, 26, GOLD, "$")),
        "Icons/tap": box(lambda p: tap_hand(p, 34, 36, 24)),
        "Icons/checkbox_ticked": box(lambda p: (p.rect(8, 8, 48, 48, PANEL, r=10, stroke=BORDER, lw=3),
                                                p.line("M18 33L28 43L47 20", UP_GREEN, 6))),
    }


def settings_gear(p):
    pts = []
    for k in range(16):
        a = math.pi * 2 * k / 16
        rr = 26 if k % 2 == 0 else 20
        for off in (-0.12, 0.12):
            pts.append((32 + rr * math.cos(a + off), 32 + rr * math.sin(a + off)))
    p.poly(pts, "#9AA3C7")
    p.circle(32, 32, 9, PANEL)
    p.shine("ellipse", cx=24, cy=20, rx=7, ry=3)


def snowflake(p):
    for k in range(3):
        p.group("rotate(%d 32 32)" % (k * 60))
        p.line("M32 6V58M24 12l8 6l8 -6M24 52l8 -6l8 6", CYAN, 4)
        p.end()


def make_icons():
    save("crystal_icon", crystal_icon(False))
    save("crystal_icon_disabled", crystal_icon(True))
    save("crypta_price_up", trend(True))
    save("crypta_price_down", trend(False))
    for level in range(1, 10):
        save("batteries_%d" % level, battery(level))
    save("battery_slot", battery_slot())
    save("crystals_chest", crystals_chest())
    for set_id in range(1, len(SET_LOOKS) + 1):
        save("battery_set_%d" % set_id, battery_set(set_id))
    save("ad_reward_money", reward_money())
    save("ad_reward_yellow_energy", reward_energy(True))
    save("ad_reward_blue_energy", reward_energy(False))
    for index in range(1, 10):
        save("upgrade_%d_new" % index, lab_upgrade(index))
        save("power_station_%d" % index, power_station(index))
    for name, pic in shell_icons().items():
        save(name, pic)
