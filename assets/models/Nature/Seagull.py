"""A herring gull for the lake shore: white body and head, grey wings with black tips, a yellow bill and pink feet
tucked under the tail. Two clips: "fly", a full wing beat, and "glide", wings held out and slightly raised, which
the game freezes as a held pose while the bird sails downwards."""
import math

from model import mesh as M
from model import palette as P
from model import rig as R
from model import vmath as vm
from model.gltf import Model, Node

WHITE = P.mix(P.TEXT, P.SNOW, 0.5)
BACK = P.mix(P.STONE, P.SNOW, 0.35)  # the pale grey mantle
TIP = P.PANEL
BILL = P.GOLD
FEET = P.mix(P.DANGER, P.TEXT, 0.55)
EYE = P.PANEL

SPAN = 0.62  # metres from the shoulder to the wing tip
BONES = [
    ("hips", None, (0.0, 0.0, 0.0)),
    ("neck", "hips", (0.0, 0.03, 0.13)),
    ("head", "neck", (0.0, 0.07, 0.19)),
    ("tail", "hips", (0.0, 0.01, -0.15)),
    ("wing_l", "hips", (0.05, 0.04, 0.04)),
    ("hand_l", "wing_l", (0.05 + SPAN * 0.45, 0.04, 0.03)),
    ("wing_r", "hips", (-0.05, 0.04, 0.04)),
    ("hand_r", "wing_r", (-0.05 - SPAN * 0.45, 0.04, 0.03)),
]


def flat(outline, thickness, colour):
    """A flat plate lying in the x-z plane from an outline of (x, z) corners, counter-clockwise seen from above."""
    plate = M.extrude([(x, -z) for x, z in outline], thickness, colour)
    return plate.rotate((1, 0, 0), -90)


def body():
    pts = [(0.0, 0.0, -0.16), (0.0, 0.0, -0.1), (0.0, 0.005, 0.0), (0.0, 0.02, 0.1), (0.0, 0.05, 0.16)]
    torso = M.tube(pts, [0.012, 0.045, 0.06, 0.05, 0.035], 7, WHITE, squash=0.9)
    # the grey mantle on the back between the wings
    torso.f = [(a, b, c, BACK if min(torso.v[a][1], torso.v[b][1], torso.v[c][1]) > 0.035 and
                max(torso.v[a][2], torso.v[b][2], torso.v[c][2]) < 0.12 else col) for a, b, c, col in torso.f]
    torso.bind_by(lambda p: [("hips", 1.0)] if p[2] > -0.1 else [("hips", 0.5), ("tail", 0.5)])
    tail = flat([(-0.045, -0.13), (0.045, -0.13), (0.035, -0.24), (-0.035, -0.24)], 0.012, WHITE)
    tail.translate(0, 0.015, 0).bind("tail")
    feet = M.merge(*[M.box(0.014, 0.012, 0.05, FEET, (x, -0.035, -0.1)) for x in (-0.02, 0.02)]).bind("hips")
    return M.merge(torso, tail, feet)


def head():
    n, h = BONES[1][2], BONES[2][2]
    neck = M.tube([n, vm.lerp(n, h, 0.5), h], [0.04, 0.034, 0.03], 6, WHITE).bind_by(
        lambda p: [("neck", 1.0)] if p[2] < 0.17 else [("neck", 0.4), ("head", 0.6)])
    skull = M.icosphere(0.038, WHITE, 1).scale(0.9, 0.9, 1.1).translate(*vm.add(h, (0.0, 0.01, 0.01)))
    bill = M.tube([vm.add(h, (0, 0.0, 0.035)), vm.add(h, (0, -0.005, 0.075)), vm.add(h, (0, -0.012, 0.095))],
                  [0.012, 0.008, 0.003], 4, BILL)
    eyes = M.merge(*[M.box(0.006, 0.01, 0.01, EYE, (x, h[1] + 0.018, h[2] + 0.022)) for x in (-0.031, 0.031)])
    return M.merge(neck, M.merge(skull, bill, eyes).bind("head"))


def wing(side):
    s = 1.0 if side == "l" else -1.0
    x0, xm, xt = 0.04, 0.05 + SPAN * 0.45, 0.05 + SPAN
    inner = flat([(x0, 0.07), (xm, 0.06), (xm, -0.07), (x0, -0.1)], 0.014, BACK)
    outer = flat([(xm, 0.06), (xt - 0.12, 0.035), (xm + 0.02, -0.07), (xm, -0.07)], 0.01, BACK)
    tip = flat([(xt - 0.12, 0.035), (xt, 0.0), (xt - 0.09, -0.04), (xm + 0.02, -0.07)], 0.009, TIP)
    # a white trailing edge along the inner wing, as on the real bird
    edge = flat([(x0, -0.1), (xm, -0.07), (xm, -0.085), (x0, -0.115)], 0.012, WHITE)
    # built as the left wing; the right one is its mirror image, bones renamed with it
    m = M.merge(inner.bind("wing_l"), edge.bind("wing_l"), outer.bind("hand_l"), tip.bind("hand_l"))
    m.translate(0, 0.04, 0.02)
    return m.mirrored(0) if s < 0 else m


def build_mesh():
    m = M.merge(body(), head(), wing("l"), wing("r"))
    m.vary(0.03, seed=77)
    return m


def wings(pose, shoulder, elbow):
    """Raises both wings by `shoulder` degrees and bends the hands by `elbow` more (positive: up)."""
    pose.turn("wing_l", z=shoulder)
    pose.turn("hand_l", z=elbow)
    pose.turn("wing_r", z=-shoulder)
    pose.turn("hand_r", z=-elbow)


def fly(rig, length=0.5):
    """One full beat: the downstroke is quicker and stronger than the lift, the hands trail behind the shoulders."""
    def pose_at(t):
        ph = 2 * math.pi * t / length
        beat = math.sin(ph)
        p = R.Pose()
        wings(p, 40 * beat + 5, 25 * math.sin(ph - 0.9))
        p.turn("hips", x=3 * math.cos(ph))
        p.turn("head", x=-3 * math.cos(ph))
        p.turn("tail", x=4 * math.sin(ph))
        return p
    return R.Clip("fly", length, pose_at, rate=30)


def glide(rig, length=1.0):
    """Wings out and held in a shallow bow, the tail spread a little."""
    def pose_at(t):
        p = R.Pose()
        wings(p, 8, -6)
        p.turn("tail", x=-5)
        p.turn("head", x=6)
        return p
    return R.Clip("glide", length, pose_at, rate=4)


def build():
    rig = R.Rig(BONES)
    mesh = build_mesh()
    return Model("Seagull", [Node("Seagull_Body", mesh, skinned=True)], rig=rig,
                 clips=[fly(rig), glide(rig)], extras={"kind": "animal", "rootBone": "hips", "inPlace": True})
