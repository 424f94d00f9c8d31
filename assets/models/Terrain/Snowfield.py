"""A cold snowfield: smooth drifts, grey rock showing through, a trodden trail up to the frozen ridge."""
from model import resource_map as R
from model import terrain

LANDMARK = (10.0, 28.0)  # the frozen ridge's ice spire
LAND = terrain.Landscape(
    "Snowfield", seed=303, half=R.HALF, rim=R.RIM, hills=1.8, biome="snow", logs=2, pebbles=50,
    flat=R.flats(LANDMARK, 6.0),
    paths=[[R.START, (-6.0, -30.0), (-10.0, -16.0), (4.0, 6.0), (8.0, 20.0)]])
KEEP = R.keep_clear(LANDMARK, 7.0)


def build():
    return terrain.model(LAND)
