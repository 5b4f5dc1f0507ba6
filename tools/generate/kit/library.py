"""The shared library: the pieces that so many modules hold that they are written once."""


def library():
    return []
