"""Noto Emoji pictures, from their npm package. Run as a module, it only fetches the package."""

import hashlib
import json
import subprocess
import sys
import tarfile

from . import AssemblyError, cache

PACKAGE = "@iconify-json/noto@1.2.9"
TARBALL = "iconify-json-noto-1.2.9.tgz"
SHA256 = "3e918d88fc945c0bb3d468dbace6f88caef67f01c9f0e7bcae0915a042e8f1ad"


def fetch(cache_folder):
    """The package's tarball, downloaded unless the cache has it."""
    tarball = cache_folder / TARBALL
    if tarball.exists() and _sha256(tarball) == SHA256:
        return tarball
    print(f"Fetching {PACKAGE}", flush=True)
    with cache.filling(cache_folder) as scratch:
        try:
            subprocess.run(["npm", "pack", PACKAGE], cwd=scratch, capture_output=True, text=True, check=True)
        except FileNotFoundError:
            raise AssemblyError("npm is not installed (sh scripts/install-deps installs it)") from None
        except subprocess.CalledProcessError as error:
            raise AssemblyError(f"cannot fetch {PACKAGE}:\n{error.stderr.strip()}") from None
        if (found := _sha256(scratch / TARBALL)) != SHA256:
            raise AssemblyError(f"{PACKAGE} is not the expected file: its SHA-256 is {found}, not {SHA256}")
    return tarball


def make(names, folder, tarball):
    with tarfile.open(tarball) as archive:
        icons = json.load(archive.extractfile("package/icons.json"))
    if unknown := [name for name in names if name not in icons["icons"] and name not in icons["aliases"]]:
        raise AssemblyError(f"Noto Emoji has no picture named {', '.join(unknown)}")
    width, height = icons["width"], icons["height"]
    for name in names:
        icon = icons["icons"].get(name) or icons["icons"][icons["aliases"][name]["parent"]]
        (folder / f"{name}.svg").write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{icon["body"]}</svg>\n',
            encoding="utf-8")


def _sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


if __name__ == "__main__":
    try:
        fetch(cache.default_folder())
    except AssemblyError as failure:
        sys.exit(f"error: {failure}")
