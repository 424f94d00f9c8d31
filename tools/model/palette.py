"""The game's palette (sRGB hex) and small shade variations of it.

Colours are kept as sRGB triples 0..1 while modelling; the glTF writer turns them into linear COLOR_0 values, as
glTF requires.
"""


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


GRASS_LIGHT = hex_colour("#7FA650")
GRASS = hex_colour("#5E8C45")
GRASS_DARK = hex_colour("#3F6B43")
EARTH_LIGHT = hex_colour("#B08D5F")
WOOD = hex_colour("#7A5638")
WOOD_DARK = hex_colour("#4E3A2A")
STONE = hex_colour("#8E949A")
SNOW = hex_colour("#E8EFF4")
WATER = hex_colour("#3F8FA3")
SKY = hex_colour("#7DB4DB")
HORIZON = hex_colour("#D9E4DF")
NIGHT_SKY = hex_colour("#16203A")
NIGHT_HORIZON = hex_colour("#3A4A68")
PANEL = hex_colour("#1C2226")
PANEL_RAISED = hex_colour("#2C353B")
TEXT = hex_colour("#F2EEE4")
ACCENT = hex_colour("#0AC9B5")
GOLD = hex_colour("#F2B441")
DANGER = hex_colour("#EA3614")


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a colour, kept in range."""
    if factor >= 1.0:
        t = factor - 1.0
        return tuple(min(1.0, c + (1.0 - c) * t) for c in colour)
    return tuple(max(0.0, c * factor) for c in colour)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# People: the palette has no skin, so skin is the light earth lifted towards the panel text colour.
SKIN = mix(EARTH_LIGHT, TEXT, 0.35)
SKIN_SHADOW = shade(SKIN, 0.85)
ZOMBIE_SKIN = mix(GRASS_LIGHT, STONE, 0.45)
