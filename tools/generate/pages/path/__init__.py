"""Ordered paths. Code only shows segments and switches points off, so the layouts themselves tell what comes next."""

from . import goose, hedgehog


def modules():
    yield goose.page()
    yield hedgehog.page()
