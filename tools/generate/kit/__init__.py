"""The pieces that pages are made from; docs/content-tools.md is the guide."""
