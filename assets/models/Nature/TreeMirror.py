"""A tree as a lake sees it: a bare trunk and a rounded crown of a few facets, for the water's mirror image alone,
where the whole tree would be too dear for a picture 256 pixels across. One metre of crown radius; the scene scales
it to each kind of tree."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    m = M.Mesh()
    m.merge(M.cylinder(0.12, 2.0, 4, P.WOOD))
    m.merge(M.lathe([(0.0, 1.4), (0.9, 2.0), (1.0, 3.2), (0.6, 4.3), (0.0, 4.8)], 6, P.GRASS, cap_bottom=False,
                    cap_top=False))
    return Model("TreeMirror", [Node("TreeMirror", m)])
