"""The 24 themes. `python3 -m tools.art.themes` redraws them; each has a file in places/."""
