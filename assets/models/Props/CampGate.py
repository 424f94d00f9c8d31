"""The camp gate at the end of the path: two weathered posts under a crossbeam hung with a lantern and a painted
sign, a worn stone threshold between them. Walking through it leaves home for the valley."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

SPAN = 2.4  # metres between the posts


def build():
    m = M.Mesh()
    for x in (-SPAN / 2, SPAN / 2):
        m.merge(M.cylinder(0.13, 2.9, 6, P.WOOD_DARK, top_radius=0.11).translate(x, 0, 0))
        m.merge(M.box(0.12, 0.5, 0.12, P.WOOD, (x * 0.82, 2.5, 0)).rotate((0, 0, 1), 45 if x > 0 else -45, (x * 0.82, 2.5, 0)))
    m.merge(M.box(SPAN + 0.7, 0.2, 0.22, P.WOOD, (0, 2.85, 0)))
    m.merge(M.bevel_box(1.1, 0.36, 0.05, 0.03, P.EARTH_LIGHT, (0, 2.45, 0.12)))  # sign
    for k in range(3):  # painted arrow on the sign
        m.merge(M.box(0.2, 0.05, 0.02, P.ACCENT, (-0.25 + 0.22 * k, 2.45, 0.155)))
    m.merge(M.box(0.02, 0.3, 0.02, P.PANEL, (0.9, 2.6, 0)))  # lantern chain
    lantern = M.cylinder(0.1, 0.22, 6, P.GOLD, top_radius=0.08).translate(0.9, 2.22, 0)
    lantern.merge(M.lathe([(0.12, 0.0), (0.0, 0.08)], 6, P.PANEL).translate(0.9, 2.44, 0))
    m.merge(lantern)
    m.merge(M.bevel_box(SPAN + 0.4, 0.12, 0.9, 0.05, P.shade(P.STONE, 0.9), (0, 0.02, 0)))  # threshold
    return Model("CampGate", [Node("CampGate", m.vary(0.05, seed=71))], extras={"kind": "gate"})
