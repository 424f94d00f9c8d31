"""A lake shore: a meadow running down to open water with a sandy margin."""
from model import terrain

LAND = terrain.Landscape(
    "Lakeshore", seed=404, hills=1.2, biome="shore", lake=(14.0, 12.0, 20.0, 2.5), logs=3, pebbles=50,
    paths=[[(-40.0, -36.0), (-20.0, -16.0), (-6.0, -4.0), (-4.0, 10.0)]])


def build():
    return terrain.model(LAND)
