"""A forest floor: darker, hillier ground with a winding track from the south edge up to the old lookout."""
from model import resource_map as R
from model import terrain

LANDMARK = (6.0, 16.0)  # the lookout tower
LAND = terrain.Landscape(
    "Forest", seed=101, half=R.HALF, rim=R.RIM, hills=2.2, biome="forest", logs=9, pebbles=40,
    flat=R.flats(LANDMARK, 5.0),
    paths=[[R.START, (-2.0, -36.0), (-12.0, -18.0), (0.0, -4.0), LANDMARK, (20.0, 26.0), (34.0, 42.0)],
           [(0.0, -4.0), (-20.0, 6.0), (-30.0, 20.0)]])
KEEP = R.keep_clear(LANDMARK, 5.0)


def build():
    return terrain.model(LAND)
