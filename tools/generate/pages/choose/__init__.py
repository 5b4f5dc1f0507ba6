"""Click-to-choose. Each scene deals its right and wrong things out to `a1`, `a2`... as its row judges them."""

from ...rows import read_rows
from . import cars, hunts, river, spider, words


def modules():
    rows = {(row.lesson, row.game): row for row in read_rows("games/choose")}
    yield cars.page(rows[2, 1])
    yield hunts.ducks(rows[10, 1])
    yield hunts.drums(rows[18, 1])
    yield river.page(rows[25, 1])
    yield words.stall(rows[35, 1])
    yield hunts.windows(36, rows[18, 1])
    yield spider.page(rows[39, 2])
    yield words.train(rows[39, 3])
