"""The 35 workers' faces.

Picture n serves workers n, n + 35 and n + 70, and the worker table keeps those three names
all women's or all men's, so each face is drawn for the names it carries: women with longer
hair, rosier lips and maybe earrings, men with short hair and maybe a beard; never a
moustache on a woman's face."""

from .palette import BORDER, darker, lighter
from .svg import Pic
from .output import save


SKIN = {"pale": "#F7D7C4", "light": "#F3C9A5", "warm": "#EDB98A", "olive": "#D6A273", "tan": "#C27E4F",
        "brown": "#9A5B30", "deep": "#70401F"}
HAIR = {"black": "#2B1D14", "brown": "#5A3825", "chestnut": "#8A4E25", "blond": "#E3B65A", "red": "#B5461F",
        "grey": "#A8ADB5", "white": "#E6E8EC", "auburn": "#7A2E1C"}
CLOTHES = ["#3F6FD8", "#E5533D", "#4E9F5A", "#A98BFF", "#F5B83D", "#2B2E3D", "#4FD1E8", "#D9577E", "#8B5A36"]
BACKDROPS = ["#2C3763", "#3A2F63", "#2F4F63", "#44305A", "#2F5A4A"]

# One row per picture, in picture order; the comment names the workers it serves.
# (woman?, skin, hair colour, hair style, extra)
FACES = [
    (True, "pale", "blond", "long", "earrings"),        # 1  Anna, Jana, Valeria
    (False, "light", "brown", "crop", "beard"),         # 2  Boris, Kirill, Wim
    (True, "warm", "chestnut", "bob", "glasses"),       # 3  Clara, Lena, Yvonne
    (False, "pale", "black", "side", "stubble"),        # 4  Dmitri, Marek, Zoltan
    (True, "olive", "black", "bun", "earrings"),        # 5  Elena, Nadia, Berta
    (False, "warm", "red", "spiky", "headphones"),      # 6  Felix, Oskar, Arno
    (True, "light", "red", "ponytail", "none"),         # 7  Greta, Petra, Dora
    (False, "tan", "black", "curly", "moustache"),      # 8  Hugo, Roman, Cyril
    (True, "pale", "brown", "curls", "headphones"),     # 9  Irina, Sonja, Frida
    (False, "light", "blond", "side", "glasses"),       # 10 Jonas, Tomas, Erik
    (True, "warm", "blond", "bob", "earrings"),         # 11 Katya, Ulla, Hanna
    (False, "brown", "black", "crop", "none"),          # 12 Leon, Viktor, Gleb
    (True, "light", "black", "long", "glasses"),        # 13 Mila, Wanda, Julia
    (False, "pale", "grey", "bald", "beard"),           # 14 Nikolai, Zeno, Ivo
    (True, "tan", "brown", "ponytail", "earrings"),     # 15 Olga, Yasmin, Lidia
    (False, "warm", "chestnut", "cap", "none"),         # 16 Pavel, Bruno, Kasper
    (True, "deep", "black", "curls", "none"),           # 17 Quinn, Alina, Yara
    (True, "olive", "auburn", "long", "none"),          # 18 Rosa, Carmen, Nora
    (False, "light", "brown", "side", "headphones"),    # 19 Stefan, Denis, Otto
    (True, "pale", "chestnut", "bun", "glasses"),       # 20 Tanya, Edith, Paula
    (False, "brown", "black", "curly", "beard"),        # 21 Umar, Filip, Rafael
    (True, "warm", "black", "bob", "none"),             # 22 Vera, Gloria, Sabina
    (False, "pale", "white", "bald", "moustache"),      # 23 Walter, Henrik, Timur
    (True, "light", "blond", "ponytail", "headphones"), # 24 Xenia, Ines, Una
    (False, "olive", "black", "spiky", "none"),         # 25 Yuri, Jakob, Vlad
    (True, "brown", "brown", "long", "earrings"),       # 26 Zoe, Karin, Wilma
    (False, "tan", "brown", "cap", "glasses"),          # 27 Adrian, Lukas, Milan
    (True, "light", "red", "curls", "earrings"),        # 28 Bianca, Marta, Zara
    (False, "warm", "blond", "crop", "none"),           # 29 Caspar, Nils, Anton
    (True, "olive", "brown", "bun", "none"),            # 30 Daria, Orla, Beatrix
    (False, "light", "chestnut", "curly", "glasses"),   # 31 Emil, Pietro, Cosmo
    (True, "deep", "black", "bob", "earrings"),         # 32 Fiona, Rita, Delia
    (False, "brown", "grey", "side", "beard"),          # 33 Gustav, Simon, Elias
    (True, "pale", "grey", "bun", "glasses"),           # 34 Helga, Tessa, Flora
    (False, "light", "black", "spiky", "beard"),        # 35 Igor, Ugo, Goran
]


def hair_back(p, style, col):
    """What of the hair falls behind the face and shoulders."""
    if style == "long":
        p.path("M25 46C22 18 36 11 48 11C61 11 74 18 71 46L76 84H20Z", col)
    elif style == "curls":
        for cx, cy in ((26, 52), (70, 52), (24, 66), (72, 66), (28, 78), (68, 78)):
            p.circle(cx, cy, 9, col, lw=1.5)
        p.path("M26 50C22 18 36 11 48 11C61 11 74 18 70 50Z", col)
    elif style == "bob":
        p.path("M27 46C24 20 36 13 48 13C60 13 72 20 69 46L70 62H26Z", col)
    elif style == "ponytail":
        p.path("M64 30C78 34 80 54 74 72C72 60 70 48 62 40Z", col)


def hair_front(p, style, col, cloth):
    """The hair over the forehead."""
    if style in ("long", "bob", "curls"):
        p.path("M29 44C27 22 38 16 48 16C60 16 69 22 67 44C64 32 56 26 46 27C40 28 33 33 29 44Z", col)
    elif style == "bun":
        p.circle(48, 13, 9, col)
        p.path("M29 42C26 22 38 18 48 18C60 18 70 22 67 42C64 32 58 28 48 28C38 28 32 32 29 42Z", col)
    elif style == "ponytail":
        p.path("M29 42C26 22 38 17 48 17C60 17 70 22 67 42C62 30 56 27 48 27C40 27 33 31 29 42Z", col)
        p.circle(66, 30, 3.5, "#D9577E")
    elif style == "crop":
        p.path("M29 40C27 22 38 17 48 17C60 17 69 22 67 40C63 31 57 28 48 28C39 28 33 31 29 40Z", col)
    elif style == "side":
        p.path("M29 42C26 22 36 14 52 15C64 16 70 22 67 42C64 30 60 27 54 26C48 30 38 32 29 42Z", col)
    elif style == "spiky":
        p.poly([(29, 40), (28, 24), (34, 26), (36, 14), (42, 22), (48, 10), (54, 22), (60, 14), (62, 26),
                (68, 24), (67, 40), (60, 30), (36, 30)], col)
    elif style == "curly":
        for cx, cy in ((33, 31), (38, 23), (46, 19), (54, 20), (61, 25), (64, 33)):
            p.circle(cx, cy, 7, col, lw=1.5)
    elif style == "bald":
        p.path("M28 46C27 38 28 33 30 31L33 46Z", col)
        p.path("M68 46C69 38 68 33 66 31L63 46Z", col)
    elif style == "cap":
        p.path("M28 36C28 22 36 16 48 16C60 16 68 22 68 36Z", cloth)
        p.path("M48 34h30a4 4 0 0 1 0 6h-30z", darker(cloth, 0.15))
        p.shine("path", d="M36 24C40 20 44 19 48 19v5C44 24 40 25 36 27Z")


def accessory(p, kind, hair):
    if kind == "glasses":
        for cx in (41, 55):
            p.circle(cx, 44, 6, "#FFFFFF", stroke="#1A1F33", lw=2, opacity=0.25)
        p.seg(47, 44, 49, 44, "#1A1F33", 2)
    elif kind == "beard":
        p.path("M31 48C32 62 40 66 48 66C56 66 64 62 65 48C62 56 56 58 48 58C40 58 34 56 31 48Z", hair)
    elif kind == "stubble":
        p.path("M33 50C35 60 41 63 48 63C55 63 61 60 63 50C60 56 55 58 48 58C41 58 36 56 33 50Z", hair, outline=False,
               opacity=0.35)
    elif kind == "moustache":
        p.path("M40 54C44 51 52 51 56 54C52 56 44 56 40 54Z", hair)
    elif kind == "headphones":
        p.line("M28 44C26 16 70 16 68 44", "#3A4058", 4)
        p.rect(24, 38, 8, 16, "#3A4058", r=3)
        p.rect(64, 38, 8, 16, "#3A4058", r=3)
    elif kind == "earrings":
        for cx in (30, 66):
            p.circle(cx, 54, 2.6, "#F5B83D", lw=1)


def face(p, woman, skin, hair, mouth_up):
    p.rect(42, 58, 12, 12, darker(skin, 0.12), r=3)
    p.ellipse(30, 46, 4, 6, darker(skin, 0.05))
    p.ellipse(66, 46, 4, 6, darker(skin, 0.05))
    # A woman's face a little narrower at the jaw, a man's squarer.
    if woman:
        p.path("M30 40C30 26 38 21 48 21C58 21 66 26 66 40C66 54 58 63 48 63C38 63 30 54 30 40Z", skin)
    else:
        p.path("M30 38C30 26 38 21 48 21C58 21 66 26 66 38C66 52 63 62 48 63C33 62 30 52 30 38Z", skin)
    for cx in (41, 55):
        p.circle(cx, 44, 2.4, "#1A1F33", outline=False)
    brow = darker(hair, 0.1) if hair not in (HAIR["white"], HAIR["grey"]) else "#7D828C"
    if woman:
        p.line("M37 38Q40.5 35.5 44 37", brow, 1.6)
        p.line("M52 37Q55.5 35.5 59 38", brow, 1.6)
        for x, dx in ((38.4, -1.6), (57.6, 1.6)):
            p.seg(x, 43, x + dx, 41.6, "#1A1F33", 1.2)
        p.ellipse(36, 51, 3.4, 2, "#E8877F", outline=False, opacity=0.45)
        p.ellipse(60, 51, 3.4, 2, "#E8877F", outline=False, opacity=0.45)
        p.line("M43 54Q48 %s 53 54" % ("58" if mouth_up else "56.5"), "#C2455A", 2.4)
    else:
        p.seg(37, 37.5, 44, 36, darker(hair, 0.1) if brow != "#7D828C" else brow, 2.6)
        p.seg(52, 36, 59, 37.5, darker(hair, 0.1) if brow != "#7D828C" else brow, 2.6)
        p.line("M43 55Q48 %s 53 55" % ("58.5" if mouth_up else "57"), "#8A3A3A", 2)


def worker(i):
    """Face i (0-based), as the row of FACES says."""
    woman, skin_name, hair_name, style, extra = FACES[i]
    skin, hair = SKIN[skin_name], HAIR[hair_name]
    # Pink stays with the women: on a small face the shirt's colour is read as much as the hair.
    clothes = CLOTHES if woman else [c for c in CLOTHES if c != "#D9577E"]
    cloth = clothes[(i * 5) % len(clothes)]
    p = Pic(96, 96)
    p.circle(48, 48, 46, BACKDROPS[i % 5], stroke=BORDER)
    hair_back(p, style, hair)
    if woman:
        p.path("M16 96C16 78 30 70 48 70C66 70 80 78 80 96Z", cloth)
        p.path("M40 70C42 76 54 76 56 70Z", lighter(cloth, 0.45))
    else:
        p.path("M12 96C12 76 28 68 48 68C68 68 84 76 84 96Z", cloth)
        p.path("M40 68L48 80L56 68Z", lighter(cloth, 0.45) if i % 3 else "#F4F6FF")
    p.shine("path", d="M20 86C22 78 28 74 36 72C30 76 26 82 25 90Z")
    face(p, woman, skin, hair, i % 4 != 0)
    hair_front(p, style, hair, cloth)
    accessory(p, extra, hair)
    return p


def make_workers():
    for i in range(len(FACES)):
        save("Workers/worker%d" % (i + 1), worker(i))
