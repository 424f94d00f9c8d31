"""A quarry: stony, broken ground under tall cliffs, a cart track from the south edge past the old winding tower."""
from model import resource_map as R
from model import terrain

LANDMARK = (-8.0, 18.0)  # the winding tower over the shaft
LAND = terrain.Landscape(
    "Quarry", seed=202, half=R.HALF, rim=R.RIM, hills=2.6, biome="quarry", cliff=15.0, logs=1, pebbles=140,
    flat=R.flats(LANDMARK, 7.0),
    paths=[[R.START, (2.0, -30.0), (-6.0, -10.0), (-8.0, 10.0)], [(-44.0, 0.0), (-20.0, 4.0), (0.0, 0.0),
                                                                   (20.0, -6.0), (44.0, -4.0)]])
KEEP = R.keep_clear(LANDMARK, 7.0)


def build():
    return terrain.model(LAND)
