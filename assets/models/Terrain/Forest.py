"""A forest floor: darker, hillier ground with a winding track."""
from model import terrain

LAND = terrain.Landscape(
    "Forest", seed=101, hills=2.2, biome="forest", logs=9, pebbles=40,
    paths=[[(-40.0, -30.0), (-18.0, -12.0), (0.0, -8.0), (14.0, 6.0), (20.0, 24.0), (36.0, 40.0)]])


def build():
    return terrain.model(LAND)
