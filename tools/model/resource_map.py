"""What every resource map's ground shares: 120 m square, the walkable part out to 52 m before the cliffs rise,
the start on the south edge with its exit beside it, and four box points kept level and open to the sky."""

HALF = 56.0  # metres from the centre to where the rim's cliffs stand
RIM = 16.0  # metres of closed border beyond
SCATTER_EDGE = 49.0  # metres: random things stay inside this square
START = (0.0, -48.0)
EXIT = (-5.0, -45.0)
BOXES = [(-30.0, 20.0), (25.0, 32.0), (38.0, -15.0), (-42.0, -25.0)]


def flats(landmark, landmark_radius):
    """Levelled ground: the start and exit, the box points and the landmark's footing."""
    return ([(START[0], START[1], 5.0), (EXIT[0], EXIT[1], 3.0)] + [(x, z, 3.0) for x, z in BOXES]
            + [(landmark[0], landmark[1], landmark_radius)])


def keep_clear(landmark, landmark_radius, extra=()):
    """Spots the scatter surface leaves out: nothing random stands on the way in, on a box or on the landmark."""
    return ([(START[0], START[1], 9.0), (EXIT[0], EXIT[1], 4.0)] + [(x, z, 4.0) for x, z in BOXES]
            + [(landmark[0], landmark[1], landmark_radius + 3.0)] + list(extra))
