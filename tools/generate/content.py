"""Finds the page descriptions and brings a content folder in line with them."""

import importlib
import pkgutil

from . import pages
from .kit.library import library
from .kit.module import LIBRARY_PATH, library_text, module_text


def generated_files(wanted=None):
    """{file: text} of every module, of one file in pages/, or of the modules with `wanted` in their path."""
    families = [found.name for found in pkgutil.iter_modules(pages.__path__) if not found.name.startswith("_")]
    if wanted in families:
        families, wanted = [wanted], None
    shared = library()
    files = {}
    for family in families:
        for page in importlib.import_module(f"{pages.__name__}.{family}").modules():
            name = f"{page.path}.json"
            if name in files:
                raise ValueError(f"{name} is described twice, the second time in pages/{family}.py")
            if wanted is None or wanted in name:
                files[name] = module_text(page, shared)
    return files and {f"{LIBRARY_PATH}.json": library_text(shared), **files}


def update(folder, files, *, complete, dry_run):
    """Writes the files that differ and, if `files` is complete, removes all other modules. Returns the changes."""
    changes = []
    for name, text in files.items():
        path = folder / name
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        changes.append(f"{'changed' if path.exists() else 'new'}: {name}")
        if not dry_run:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    for path in sorted(folder.rglob("*.json")) if complete else ():
        name = path.relative_to(folder).as_posix()
        if name not in files:
            changes.append(f"stale: {name}")
            if not dry_run:
                path.unlink()
    return changes
