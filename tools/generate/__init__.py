"""Writes the module files under content/ from the curriculum and the page descriptions."""
