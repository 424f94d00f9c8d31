"""A cold snowfield: smooth drifts, grey rock showing through, a trodden trail."""
from model import terrain

LAND = terrain.Landscape(
    "Snowfield", seed=303, hills=1.8, biome="snow", logs=2, pebbles=50,
    paths=[[(-30.0, -40.0), (-10.0, -16.0), (4.0, 6.0), (10.0, 40.0)]])


def build():
    return terrain.model(LAND)
