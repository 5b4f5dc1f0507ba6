"""The drag games. A scene is a function of its row that gives a `parts.Scene`."""

from ...kit.figures import guide
from ...kit.game import game_page
from ...rows import read_rows
from . import naming, patterns, sorting, tones

_FAMILIES = {"drag_by_key": "kKeyTextRows", "drag_by_position": "kPositionRows", "drag_by_symbol": "kSymbolRows"}
_SCENES = {**naming.SCENES, **patterns.SCENES, **sorting.SCENES, **tones.SCENES}
_BORROWED_ROWS = {(34, 3): (17, 3)}


def _named(pieces, prefixes, count):
    names = [f"{prefix}{number}" for prefix in prefixes for number in range(1, count + 1)]
    return [piece.named(name) for piece, name in zip(pieces, names, strict=True)]


def _page(lesson, game, family, row):
    scene = _SCENES[lesson, game](row)
    targets = _named(scene.targets, row.get("targetPrefix", "b"), row.targets)
    pieces = _named(scene.pieces, row.get("piecePrefixes", "a"), row.pieces)
    # A piece is never raised, so those that must cross others on their way out of a side tray lie above them.
    pieces.sort(key=lambda piece: -piece.x)
    content = (scene.setting, guide(), targets, pieces)
    return game_page(lesson, game, family, scene.task, content, runs=row, backdrop=scene.backdrop)


def modules():
    tables = ((family, read_rows("activities/drag", table)) for family, table in _FAMILIES.items())
    rows = {(row.lesson, row.game): (family, row) for family, table in tables for row in table}
    for page in _SCENES:
        yield _page(*page, *rows[_BORROWED_ROWS.get(page, page)])
