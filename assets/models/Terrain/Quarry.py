"""A quarry: stony, broken ground under tall cliffs, a cart track through the middle."""
from model import terrain

LAND = terrain.Landscape(
    "Quarry", seed=202, hills=2.6, biome="quarry", cliff=15.0, logs=1, pebbles=140,
    paths=[[(-44.0, 0.0), (-20.0, 4.0), (0.0, 0.0), (20.0, -6.0), (44.0, -4.0)]])


def build():
    return terrain.model(LAND)
