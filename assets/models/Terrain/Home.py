"""The home meadow: gentle ground round a levelled camp, a path out to the exit in the north-east corner."""
from model import terrain

LAND = terrain.Landscape(
    "Home", seed=600000, hills=1.4, biome="meadow", flat=[(0.0, 0.0, 9.0)],
    paths=[[(0.0, 0.0), (8.0, 6.0), (16.0, 18.0), (23.0, 27.0)], [(0.0, 0.0), (-12.0, -4.0), (-26.0, -14.0)]])


def build():
    return terrain.model(LAND)
