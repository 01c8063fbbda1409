"""Where the pictures go. Every picture is drawn into memory first; then the whole set is
written over the assets tree, or compared with it (--check)."""

from pathlib import Path

from .svg import Pic

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# The folders whose .svg and .png files are all drawn here; anything else there is stale.
OWNED = ("Images", "desktop")

WRITTEN = {}  # path under assets/ -> its bytes


def save_file(rel, pic):
    """rel is the path under assets/ without its ending."""
    text = pic if isinstance(pic, (str, bytes)) else pic.svg()
    ext = ".png" if isinstance(text, bytes) else ".svg"
    rel = rel if rel.endswith(".png") else rel + ext
    WRITTEN[rel] = text if isinstance(text, bytes) else text.encode("utf-8")


def save(name, pic):
    """name is the game's resource name without "Images/"."""
    save_file("Images/" + name, pic)


def both(name, draw, w, h):
    """An item picture and its hidden variant "b" from one drawing."""
    for suffix, sil in (("", False), ("b", True)):
        pic = Pic(w, h, silhouette=sil)
        draw(pic)
        save(name + suffix, pic)


def on_disk(root):
    """The pictures under root's owned folders, as paths under root."""
    found = set()
    for folder in OWNED:
        for path in (root / folder).rglob("*"):
            if path.suffix in (".svg", ".png") and path.is_file():
                found.add(path.relative_to(root).as_posix())
    return found


def write_all(root=ASSETS):
    for rel, data in WRITTEN.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
    for rel in sorted(on_disk(root) - WRITTEN.keys()):
        print("make-pictures: removing stale", rel)
        (root / rel).unlink()
    print("make-pictures: %d pictures in %s" % (len(WRITTEN), root))


def check(root=ASSETS):
    """Lines naming each picture under root that is not what the script draws; none when all are."""
    present = on_disk(root)
    problems = []
    for rel in sorted(WRITTEN):
        if rel not in present:
            problems.append("missing: %s (drawn by the script, not in %s)" % (rel, root))
        elif (root / rel).read_bytes() != WRITTEN[rel]:
            problems.append("differs: %s" % rel)
    for rel in sorted(present - WRITTEN.keys()):
        problems.append("extra:   %s (in %s, not drawn by the script)" % (rel, root))
    return problems
