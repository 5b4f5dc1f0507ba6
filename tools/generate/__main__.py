"""python3 -m tools.generate [--check] [FILTER]"""

import argparse
import sys
from pathlib import Path

from .content import generated_files, update
from .rows import ROOT


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.generate", description="Write the module files.")
    parser.add_argument("filter", nargs="?", help="a file in pages/ (`caidan`), or part of a path (`lession5/`)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file is out of date")
    parser.add_argument("--content", type=Path, default=ROOT / "content", help="the folder to write to")
    args = parser.parse_args()

    files = generated_files(args.filter)
    if not files:
        parser.error(f"no module matches {args.filter}")
    changes = update(args.content, files, complete=args.filter is None, dry_run=args.check)
    for change in changes:
        print(change)
    if args.check and changes:
        sys.exit("content/ is out of date: run python3 -m tools.generate")


main()
