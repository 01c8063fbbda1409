"""The colours of the game's look and the shades drawn from them."""

import colorsys

PANEL = "#1F2745"
RAISED = "#2C3763"
BORDER = "#3A4780"
MUTED = "#9AA3C7"
DISABLED = "#5D6690"
GOLD = "#F5B83D"
CYAN = "#4FD1E8"
VIOLET = "#A98BFF"
UP_GREEN = "#629B42"    # rgb(98,155,66)
DOWN_RED = "#EE3824"    # rgb(238,56,36)
SIL_FILL = "#0B0F20"    # hidden items: the silhouette and its rim
SIL_RIM = "#46528C"


def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def hls(h, l, s):
    return hexc(*colorsys.hls_to_rgb((h % 360) / 360, l, s))


def darker(col, amount=0.28):
    """One shade darker: the outline of every filled shape."""
    h, l, s = colorsys.rgb_to_hls(*rgb(col))
    return hexc(*colorsys.hls_to_rgb(h, l * (1 - amount), s))


def lighter(col, amount=0.3):
    h, l, s = colorsys.rgb_to_hls(*rgb(col))
    return hexc(*colorsys.hls_to_rgb(h, l + (1 - l) * amount, s))


def luminance(col):
    r, g, b = rgb(col)
    return 0.299 * r + 0.587 * g + 0.114 * b


def ink_on(col):
    """Letter colour that reads on a fill."""
    return "#1A1F33" if luminance(col) > 0.6 else "#FFFFFF"
