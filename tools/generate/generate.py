#!/usr/bin/env python3
"""Write module files from content/curriculum.json and a family's template.

Usage: tools/generate/generate.py FAMILY [--lessons 1,2,13] [--check] [--content DIR]

A template is tools/generate/templates/FAMILY.py. It either defines

    FILE = "Menu/lession{number}/caidan.json"   # where each lesson's module goes
    def applies(lesson): ...                      # optional: which lessons get one
    def build(lesson): ...                        # the module, as a dict

or, for modules that are not one per lesson,

    def modules(curriculum): ...                  # {relative path: module dict}

--check writes nothing and exits 1 when a file differs from what the
template gives (hand edits show up here: fold them into the template, or
stop generating that file). Files are written only when their text changes.
"""

import argparse
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import contentlib  # noqa: E402


def load_template(family):
    path = os.path.join(HERE, "templates", family + ".py")
    if not os.path.exists(path):
        known = sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "templates"))
                       if f.endswith(".py") and not f.startswith("_"))
        sys.exit("generate: no template %s (have: %s)" % (path, ", ".join(known) or "none"))
    spec = importlib.util.spec_from_file_location("template_" + family, path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def outputs(template, curriculum, only=None):
    """(relative path, module dict) for everything the template makes."""
    if hasattr(template, "modules"):
        return sorted(template.modules(curriculum).items())
    applies = getattr(template, "applies", lambda lesson: True)
    out = []
    for lesson in curriculum["lessons"]:
        if only and lesson["number"] not in only:
            continue
        if applies(lesson):
            out.append((template.FILE.format(number=lesson["number"]), template.build(lesson)))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description="Write module files from the curriculum.")
    ap.add_argument("family")
    ap.add_argument("--lessons", help="comma-separated lesson numbers (default: all)")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when files differ")
    ap.add_argument("--content", default=contentlib.CONTENT, help="content folder")
    args = ap.parse_args(argv)
    only = {int(n) for n in args.lessons.split(",")} if args.lessons else None

    curriculum = contentlib.load_curriculum(args.content)
    template = load_template(args.family)
    differ = 0
    for rel, mod in outputs(template, curriculum, only):
        state = contentlib.write(args.content, rel, mod, check=args.check)
        if state != "same":
            differ += 1
            print("%s %s" % ("differs:" if args.check else state + ":", rel))
    if args.check and differ:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
