"""Reads a family's table from its rows.h, so that pages are made from the rows its code runs."""

import ast
import re
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]

_TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])'|-?\d[\w.]*|\w+(?:::\w+)*|\S)""", re.S)


class Row(dict):
    """Designated initialisers, read as `row.lesson`; `row.get("field", default)` where a row may leave one out."""

    def __getattribute__(self, name):
        # Fields come first, so that one called `items` or `keys` is not hidden by the dict's method.
        return self[name] if name in self else super().__getattribute__(name)


class Call(NamedTuple):
    name: str
    args: list


class _Parser:
    def __init__(self, source):
        self._tokens = [token for token in _TOKEN.findall(source) if token]
        self._at = 0

    def constant(self, name):
        """The value of `constexpr ... name = value` (or `name[] = `, `name{...}`), or None without one."""
        for match in (index for index, token in enumerate(self._tokens) if token == "constexpr"):
            end = next(i for i in range(match, len(self._tokens)) if self._tokens[i] in "[={(;")
            if self._tokens[end - 1] == name and self._tokens[end] != "(":
                start = next(i for i in range(end, len(self._tokens)) if self._tokens[i] in "={")
                resume, self._at = self._at, start + (self._tokens[start] == "=")
                value = self._value()
                self._at = resume
                return value
        return None

    def _next(self):
        self._at += 1
        return self._tokens[self._at - 1]

    def _accept(self, token):
        found = self._tokens[self._at] == token
        self._at += found
        return found

    def _value(self):
        token = self._next()
        if token == "{":
            return self._list("}")
        if re.match(r"""["']|-?\d""", token):
            return ast.literal_eval(token)
        if not re.match(r"\w", token):
            raise ValueError(f"expected a value, found {token}")
        name = token.split("::")[-1]
        if self._accept("("):
            return Call(name, self._list(")"))
        if self._accept("{"):
            return self._list("}")
        if name in ("true", "false"):
            return name == "true"
        known = self.constant(name)
        return name if known is None else known

    def _list(self, closing):
        values, fields = [], Row()
        while not self._accept(closing):
            if self._accept("."):
                name = self._next()
                self._accept("=")
                fields[name] = self._value()
            else:
                values.append(self._value())
            if not self._accept(",") and self._tokens[self._at] != closing:
                raise ValueError(f"expected , or {closing}, found {self._tokens[self._at]}")
        return fields or values


def parse_rows(source, table="kRows"):
    """Enumerators become their bare names, calls Calls, braces lists or Rows, and named constants their values."""
    rows = _Parser(source).constant(table)
    if rows is None:
        raise ValueError(f"no constant {table}")
    return rows


def read_rows(folder, table="kRows"):
    """The table (or any other constant) of the family in `folder`, such as "games/choose"."""
    path = ROOT / folder / "rows.h"
    try:
        return parse_rows(path.read_text(encoding="utf-8"), table)
    except (ValueError, SyntaxError) as error:
        raise ValueError(f"{path}: {error}") from error
