"""Makes labelled contact sheets of pages and prints the names of their files."""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from . import subjects
from .preview import BUILD, Preview, PreviewError
from .sheet import TILES_PER_SHEET, Sheet


def parse_arguments():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("-o", "--out", type=Path, default=BUILD / "sheet.png", help="default: build/sheet.png")
    common.add_argument("--do", default="", metavar="COMMANDS", help="run after each open, e.g. 'click a1; step 12'")
    common.add_argument("--content", type=Path, default=BUILD / "content", help="default: build/content")
    common.add_argument("--preview", type=Path, default=BUILD / "pinyin-preview", help="the program to run")

    parser = argparse.ArgumentParser(prog="python3 -m tools.sheet", description=__doc__)
    choices = parser.add_subparsers(dest="subject", required=True)

    def subject(name, description):
        return choices.add_parser(name, help=description, parents=[common])

    subject("lesson", "every page of a lesson").add_argument("number", type=int)
    subject("family", "every page of a family").add_argument("name")
    subject("pages", "the listed modules").add_argument("modules", nargs="+")
    film = subject("film", "evenly spaced frames of an animation")
    film.add_argument("module")
    film.add_argument("-n", "--tiles", type=int, default=TILES_PER_SHEET)
    film.add_argument("--frames", type=int, help="how long to film; default: until the root stops or starts over")
    states = subject("states", "one page, after each list of commands in turn")
    states.add_argument("module")
    states.add_argument("steps", nargs="+", metavar="COMMANDS")
    return parser.parse_args()


def listed_modules(args):
    if args.subject == "lesson":
        return subjects.modules(args.content, f"Menu/lession{args.number}/*.json")
    if args.subject == "family":
        return subjects.modules(args.content, family=args.name)
    return args.modules


def make_sheets(args):
    with Preview(args.content, args.preview) as preview, tempfile.TemporaryDirectory() as scratch:
        sheet = Sheet(preview, Path(scratch))
        if args.subject == "film":
            subjects.film(preview, sheet, args.module, args.do, args.tiles, args.frames)
        elif args.subject == "states":
            subjects.states(preview, sheet, args.module, args.do, args.steps)
        else:
            subjects.pages(preview, sheet, listed_modules(args), args.do)
        return sheet.write(args.out, args.content / "fonts" / "Andika-Regular.ttf")


def main():
    try:
        files = make_sheets(parse_arguments())
    except (PreviewError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(str(error))
    if not files:
        sys.exit("no such pages")
    print(*files, sep="\n")


if __name__ == "__main__":
    main()
