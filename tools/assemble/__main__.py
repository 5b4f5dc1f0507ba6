"""python3 -m tools.assemble SOURCE DESTINATION [FONT...]"""

import argparse
import sys
from pathlib import Path

from tools.voice.syllables import VoiceError

from . import AssemblyError, cache
from .folder import assemble


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.assemble", description="Assembles the content folder.")
    parser.add_argument("source", type=Path, help="the committed content")
    parser.add_argument("destination", type=Path, help="the folder to fill; anything else in it is removed")
    parser.add_argument("fonts", type=Path, nargs="*", help="the font files to ship")
    arguments = parser.parse_args()
    try:
        assemble(arguments.source, arguments.fonts, arguments.destination, cache.default_folder())
    except (AssemblyError, VoiceError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
