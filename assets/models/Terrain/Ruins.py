"""A ruined camp: overgrown, trampled ground with levelled yards where the burnt mill and its walls stand."""
from model import resource_map as R
from model import terrain

LANDMARK = (-8.0, 4.0)  # the burnt mill
YARD = (16.0, -12.0)  # the wrecked truck's yard
LAND = terrain.Landscape(
    "Ruins", seed=505, half=R.HALF, rim=R.RIM, hills=1.3, biome="ruin", logs=6, pebbles=90,
    flat=R.flats(LANDMARK, 12.0) + [(YARD[0], YARD[1], 7.0)],
    paths=[[R.START, (4.0, -34.0), YARD, (-2.0, -4.0), LANDMARK, (-30.0, 20.0)], [YARD, (38.0, -15.0)]])
KEEP = R.keep_clear(LANDMARK, 10.0, [(YARD[0], YARD[1], 6.0)])


def build():
    return terrain.model(LAND)
