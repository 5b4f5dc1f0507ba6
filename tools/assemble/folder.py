"""Which files the content folder holds, and bringing it up to date."""

import hashlib
import os
import re
import shutil
from pathlib import Path

from tools import voice
from tools.voice import music, speech

from . import AssemblyError, cache, pictures

_REFERENCE = re.compile(rb'"/((?:speech|sounds)/[^"/]+\.ogg|pictures/[^"/]+\.svg)"')


def assemble(source, fonts, destination, cache_folder):
    """Makes `destination` hold the files of `source`, the `fonts`, what the modules name, and nothing else."""
    files = _files_in(source)
    files.pop("CMakeLists.txt", None)
    named = {reference.decode() for name, path in files.items() if name.endswith(".json")
             for reference in _REFERENCE.findall(Path(path).read_bytes())}
    for font in fonts:
        if not font.exists():
            raise AssemblyError(f"the font {font} is missing (sh scripts/install-deps installs it)")
        files[f"fonts/{font.name}"] = font
    _mirror(files | _made(named, cache_folder), destination)


def _made(named, cache_folder):
    """Where each of the `named` files lies in the cache, once the missing ones are made."""

    def make_pictures(names, folder):
        pictures.make(names, folder, pictures.fetch(cache_folder))

    def make_sounds(names, folder):
        for name in names:
            music.make(name, folder / f"{name}.ogg")

    voice_version = _version(Path(voice.__file__).parent.glob("*.*"))
    files = {}
    for kind, version, make in (("pictures", _version([Path(pictures.__file__)]), make_pictures),
                                ("sounds", voice_version, make_sounds),
                                ("speech", voice_version, speech.make)):
        folder = cache_folder / f"{kind}-{version}"
        wanted = {name: folder / os.path.basename(name) for name in named if name.startswith(kind)}
        if missing := sorted(path.stem for path in wanted.values() if not path.exists()):
            with cache.filling(folder) as scratch:
                make(missing, scratch)
        files |= wanted
    return files


def _version(recipe_files):
    """Changes with the recipe, so that nothing made by another one is used."""
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(recipe_files))).hexdigest()[:12]


def _files_in(folder):
    return {os.path.relpath(path, folder): path
            for parent, _, names in os.walk(folder) for path in (os.path.join(parent, name) for name in names)}


def _mirror(files, destination):
    present = _files_in(destination)
    for name in present.keys() - files.keys():
        os.remove(present[name])
    for parent, _, _ in os.walk(destination, topdown=False):
        if not os.listdir(parent):
            os.rmdir(parent)
    for name, source in files.items():
        if name not in present or _stamp(source) != _stamp(present[name]):
            (destination / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, destination / name)


def _stamp(path):
    status = os.stat(path)
    return status.st_size, status.st_mtime_ns
