"""python3 -m tools.voice FOLDER [STEM...]: utterances to listen to, made as the build makes them."""

import argparse
import sys
from pathlib import Path

from . import speech
from .syllables import SYLLABLES, VoiceError


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.voice", description="Speaks into FOLDER/STEM.ogg.")
    parser.add_argument("folder", type=Path)
    parser.add_argument("stems", nargs="*", help="such as ma1_ma5; every syllable in four tones if there is none")
    arguments = parser.parse_args()
    arguments.folder.mkdir(parents=True, exist_ok=True)
    try:
        speech.make(arguments.stems or [spelling + tone for spelling in SYLLABLES for tone in "1234"], arguments.folder)
    except VoiceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
