"""Lays labelled screenshots out on sheets, with ImageMagick."""

import subprocess
import textwrap

TILE = "640x360+6+6"
TILES_PER_SHEET = 12  # more would be too small to judge once the sheet is fitted to a screen
LABEL_COLUMNS = 66


class Sheet:
    """Collects shots of a preview's screen in the folder `scratch`."""

    def __init__(self, preview, scratch):
        self._preview = preview
        self._scratch = scratch
        self._tiles = []

    def add(self, caption):
        """Takes the screen as it is; its label also lists what was heard since the tile before."""
        file = self._scratch / f"{len(self._tiles)}.png"
        self._preview(f"shot {file}")
        heard = ", ".join(self._preview.sounds())
        label = textwrap.fill(f"{caption}   [{heard}]" if heard else caption, LABEL_COLUMNS, max_lines=3)
        self._tiles.append((label, file))

    def write(self, out, font):
        """Writes `out`, or out-1, out-2 ... when the tiles need several sheets, and returns the files."""
        pages = [self._tiles[i:i + TILES_PER_SHEET] for i in range(0, len(self._tiles), TILES_PER_SHEET)]
        files = [out] if len(pages) == 1 else [out.with_stem(f"{out.stem}-{n + 1}") for n in range(len(pages))]
        out.parent.mkdir(parents=True, exist_ok=True)
        for tiles, file in zip(pages, files):
            columns = 3 if len(tiles) > 4 else min(len(tiles), 2)
            command = ["montage", "-font", font, "-pointsize", "18", "-background", "#30343a", "-fill", "white"]
            for label, shot in tiles:
                command += ["-label", label.replace("%", "%%"), shot]
            command += ["-tile", f"{columns}x", "-geometry", TILE, "-depth", "8", "-quality", "10", file]
            subprocess.run(command, check=True)
        return files
