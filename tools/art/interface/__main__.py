"""Redraws the interface pictures: python3 -m tools.art.interface (needs python3-fonttools)."""

from importlib import import_module

FAMILIES = "buttons flags icons logos objectives panels showcase social splash tutorial world"

for family in FAMILIES.split():
    import_module(f"{__package__}.{family}").draw()
