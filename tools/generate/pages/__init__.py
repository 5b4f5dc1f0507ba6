"""Page descriptions, one file a family. Each defines `modules()`; files that start with `_` are helpers."""
