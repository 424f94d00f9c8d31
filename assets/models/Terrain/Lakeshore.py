"""A lake shore: a meadow running down to open water with a sandy margin, a dead lighthouse on the west bank."""
from model import resource_map as R
from model import terrain

LANDMARK = (-11.0, 22.0)  # the lighthouse
LAND = terrain.Landscape(
    "Lakeshore", seed=404, half=R.HALF, rim=R.RIM, hills=1.2, biome="shore", lake=(12.0, 6.0, 18.0, 2.5), logs=3,
    pebbles=50, flat=R.flats(LANDMARK, 4.0),
    paths=[[R.START, (-4.0, -34.0), (-14.0, -16.0), (-16.0, 4.0), LANDMARK], [(-16.0, 4.0), (-34.0, 10.0)]])
KEEP = R.keep_clear(LANDMARK, 4.0)


def build():
    return terrain.model(LAND)
