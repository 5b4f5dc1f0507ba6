"""Assembles the one content folder that the program, the tests and the tools run on."""


class AssemblyError(Exception):
    """The content cannot be assembled; the message says why."""
