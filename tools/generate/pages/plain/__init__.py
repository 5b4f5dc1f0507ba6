"""The press-and-hear pages, which no code runs."""

from .blends import blackboard, block_towers, caterpillars, tugboats
from .dots import dots_come_off
from .sentence import first_sentence
from .words import pond_words, riverside


def modules():
    pages = (pond_words, caterpillars, blackboard, block_towers, tugboats, riverside, dots_come_off, first_sentence)
    return [page() for page in pages]
