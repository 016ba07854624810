"""One file for each theme, with its `background()`, `ground(strip)` and `ball()`."""
