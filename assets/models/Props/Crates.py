"""The loot boxes of the resource maps, each built from a few boxes in its own colours and marks so that it reads
at a glance: `crate(kind)` makes any of them; built alone it is the wooden crate."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

OLIVE = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.3)
WHITE = P.shade(P.SNOW, 0.95)


def _nailed(w, h, d, colour):
    m = M.bevel_box(w, h, d, 0.02, colour, (0, h / 2, 0))
    for y in (0.06, h - 0.06):
        m.merge(M.box(w + 0.01, 0.06, d + 0.01, P.shade(colour, 0.8), (0, y, 0)))
    for s in (-1, 1):
        m.merge(M.box(0.06, h, 0.06, P.shade(colour, 0.8), (s * (w / 2 - 0.02), h / 2, d / 2)))
    return m


def crate(kind):
    if kind == "wooden":
        return _nailed(0.8, 0.55, 0.6, P.EARTH_LIGHT)
    if kind == "locker":
        m = M.bevel_box(0.55, 1.6, 0.45, 0.02, P.mix(P.ACCENT, P.STONE, 0.65), (0, 0.8, 0))
        for y in (1.35, 1.25, 1.15):  # vents
            m.merge(M.box(0.3, 0.03, 0.02, P.shade(P.STONE, 0.5), (0, y, 0.235)))
        m.merge(M.box(0.04, 0.12, 0.03, P.STONE, (0.2, 0.85, 0.235)))
        return m
    if kind == "military":
        m = _nailed(1.0, 0.5, 0.55, OLIVE)
        m.merge(M.box(0.45, 0.12, 0.01, P.TEXT, (0, 0.3, 0.28)))  # stencil
        for s in (-1, 1):
            m.merge(M.box(0.05, 0.06, 0.2, P.shade(P.STONE, 0.4), (s * 0.52, 0.35, 0)))
        return m
    if kind == "frozen":
        m = _nailed(0.9, 0.5, 0.56, P.WOOD)
        m.merge(M.bevel_box(0.95, 0.08, 0.6, 0.03, P.SNOW, (0, 0.52, 0)))
        return m
    if kind == "fisher":
        m = M.bevel_box(0.6, 0.3, 0.35, 0.02, P.mix(P.WATER, P.STONE, 0.3), (0, 0.15, 0))
        m.merge(M.box(0.3, 0.05, 0.04, P.shade(P.STONE, 0.4), (0, 0.34, 0)))
        m.merge(M.cylinder(0.015, 1.2, 4, P.WOOD).rotate((0, 0, 1), 80).translate(0.55, 0.05, -0.22))  # a rod
        return m
    if kind == "medical":
        m = M.bevel_box(0.6, 0.7, 0.3, 0.02, WHITE, (0, 0.35, 0))
        m.merge(M.box(0.22, 0.07, 0.01, P.DANGER, (0, 0.4, 0.155)), M.box(0.07, 0.22, 0.01, P.DANGER, (0, 0.4, 0.155)))
        return m
    if kind == "cargo":
        m = _nailed(1.1, 0.7, 0.8, P.mix(P.WOOD, P.GOLD, 0.2))
        m.merge(M.box(1.14, 0.05, 0.84, P.shade(P.STONE, 0.45), (0, 0.5, 0)))
        m.merge(_nailed(0.5, 0.35, 0.4, P.EARTH_LIGHT).translate(0.2, 0.7, 0))
        return m
    # the airdrop: a crate with a slack orange parachute spread behind it
    m = _nailed(0.8, 0.6, 0.8, OLIVE)
    chute = M.lathe([(1.1, 0.0), (0.8, 0.25), (0.0, 0.35)], 8, P.mix(P.DANGER, P.GOLD, 0.4)).scale(1.0, 0.6, 0.7)
    m.merge(chute.translate(0, 0, -1.2))
    return m


def build():
    return Model("Crate_wooden", [Node("Crate", crate("wooden").vary(0.05, seed=1))], extras={"kind": "box"})
