"""A ruined camp: overgrown, trampled ground with levelled yards where the walls stand."""
from model import terrain

LAND = terrain.Landscape(
    "Ruins", seed=505, hills=1.3, biome="ruin", logs=6, pebbles=90, flat=[(-10.0, 6.0, 12.0), (16.0, -14.0, 8.0)],
    paths=[[(-44.0, 10.0), (-10.0, 6.0), (16.0, -14.0), (40.0, -30.0)]])


def build():
    return terrain.model(LAND)
