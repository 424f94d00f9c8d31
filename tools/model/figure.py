"""Bodies for the shared humanoid rig: head, torso, arms, hands, legs and boots, built from a style.

`build(style)` returns (upper body mesh, legs mesh), both skinned to the rig in its rest pose. Limbs are single
tubes whose joint rings are shared between the two bones, so elbows and knees bend without gaps. A style is a
dict of colours and proportions (see SURVIVOR); characters override what makes them themselves.
"""
import math

from . import mesh as M
from . import palette as P
from . import rig as R
from . import vmath as vm

SURVIVOR = {
    "skin": P.SKIN, "hair": P.WOOD_DARK, "eyes": P.PANEL, "jacket": P.WATER, "jacket_trim": P.shade(P.WATER, 0.7),
    "scarf": P.GOLD, "trousers": P.shade(P.WOOD, 0.95), "boots": P.WOOD_DARK, "soles": P.PANEL, "belt": P.PANEL_RAISED,
    "buckle": P.GOLD, "bag": P.WOOD, "bag_dark": P.shade(P.WOOD, 0.75), "bedroll": P.GRASS_DARK,
    "pad": P.shade(P.WOOD_DARK, 1.15), "mouth": P.shade(P.SKIN, 0.7),
    "shoulders": 0.21, "waist": 0.16, "chest_depth": 0.13, "limb": 1.15, "hunch": 0.0,
    "sleeves": "long", "backpack": True, "pauldron": True, "hair_style": "short", "torn": False, "seed": 1,
}


def limb(points, radii, sides, colour, weights, squash=1.0):
    m = M.tube(points, radii, sides, colour, caps=True, squash=squash)
    n = len(m.v)
    m.w = [None] * n
    for i in range(n):
        m.w[i] = weights[min(i // sides, len(weights) - 1)]
    return m


def head(style):
    s = style
    y0 = 1.555
    # an eight-sided turn, deeper than wide, with a narrower jaw
    h = M.lathe([(0.0, y0 - 0.005), (0.055, y0), (0.082, y0 + 0.045), (0.098, y0 + 0.11), (0.1, y0 + 0.16),
                 (0.085, y0 + 0.215), (0.045, y0 + 0.245), (0.0, y0 + 0.252)], 8, s["skin"], phase=math.pi / 8)
    h.scale(1.0, 1.0, 1.12)
    h.bend(lambda p: (0.0, 0.0, 0.012 if p[2] > 0.05 and p[1] < y0 + 0.08 else 0.0))  # chin forward
    face_z = 0.108
    ey = y0 + 0.115
    for x in (-0.04, 0.04):
        h.merge(M.box(0.026, 0.03, 0.012, s["eyes"], (x, ey, face_z)))
        h.merge(M.box(0.04, 0.012, 0.02, s["hair"] if s["hair_style"] != "bald" else P.shade(s["skin"], 0.75),
                      (x * 1.05, ey + 0.03, face_z - 0.002)).rotate((0, 0, 1), -8 if x > 0 else 8, (x, ey, 0)))
    nose = M.lathe([(0.018, 0.0), (0.0, 0.05)], 4, P.shade(s["skin"], 0.92), phase=math.pi / 4)
    nose.rotate((1, 0, 0), 70).translate(0, ey - 0.035, face_z - 0.012)
    h.merge(nose)
    h.merge(M.box(0.045, 0.008, 0.01, s["mouth"], (0, y0 + 0.045, face_z - 0.008)))
    for x in (-0.1, 0.1):  # ears
        h.merge(M.box(0.02, 0.05, 0.035, P.shade(s["skin"], 0.9), (x, ey - 0.01, -0.005)))
    if s["hair_style"] == "short":
        hair = M.icosphere(0.112, s["hair"], 1).scale(1.0, 0.78, 1.12)
        hair.translate(0, y0 + 0.175, -0.014)
        hair.bend(lambda p: (0.0, -0.03 if p[2] < -0.02 and p[1] < y0 + 0.16 else 0.0, 0.0))  # covers the nape
        hair.displace(0.012, 18.0, seed=s["seed"])
        h.merge(hair)
    elif s["hair_style"] == "tufts":
        for k, (x, z) in enumerate([(0.05, 0.0), (-0.04, -0.04), (0.0, -0.07), (-0.06, 0.03)]):
            t = M.lathe([(0.03, 0.0), (0.0, 0.06)], 4, s["hair"]).rotate((0, 0, 1), 25 * (k - 1.5))
            h.merge(t.translate(x, y0 + 0.215, z))
    h.scale(1.1).translate(0, -y0 * 0.1, 0)  # a touch large, as the style likes: faces read from afar
    return h.bind("head")


def torso(style):
    s = style
    sh, wa, dp = s["shoulders"], s["waist"], s["chest_depth"]
    sides = 8
    levels = [(0.98, wa * 1.02, dp * 0.86), (1.1, wa * 0.98, dp * 0.88), (1.26, sh * 0.9, dp),
              (1.4, sh, dp * 0.95), (1.47, sh * 0.58, dp * 0.7)]
    rings = [M.ring((0, y, -0.01), rx, rz, sides, phase=math.pi / 8) for y, rx, rz in levels]
    m = M.loft(rings, s["jacket"])
    # shoulders square off: the top ring sits a touch lower at the sides
    m.bend(lambda p: (0.0, -0.03 * (abs(p[0]) / sh) ** 2 if p[1] > 1.35 else 0.0, 0.0))
    if s["torn"]:
        m.jitter(0.008, seed=s["seed"])
    m.bind_by(lambda p: [("hips", 1.0)] if p[1] < 1.0 else
              [("spine", 1.0)] if p[1] < 1.16 else [("spine", 0.5), ("chest", 0.5)] if p[1] < 1.2 else
              [("chest", 1.0)])
    # a zip and a hem in the darker trim
    trim = M.box(0.02, 0.4, 0.01, s["jacket_trim"], (0, 1.2, dp * 0.93)).bind("chest")
    hem_rings = [M.ring((0, y, -0.01), wa * 1.06, dp * 0.92, sides, phase=math.pi / 8) for y in (0.95, 1.0)]
    hem = M.loft(hem_rings, s["jacket_trim"] if not s["torn"] else P.shade(s["jacket"], 0.8)).bind("hips")
    if s["torn"]:  # ragged hem: every other corner pulled down
        hem.map(lambda p: (p[0], p[1] - 0.05 if p[1] < 0.97 and (int((math.atan2(p[2], p[0]) + 4) * 2.5) % 2)
                           else p[1], p[2]))
    m.merge(trim, hem)
    if s["torn"]:  # old stains down the front and a rent at the side
        stain = P.mix(P.DANGER, P.WOOD_DARK, 0.55)
        m.merge(M.box(0.09, 0.12, 0.01, stain, (0.05, 1.27, dp * 0.97)).rotate((0, 0, 1), 12, (0.05, 1.27, 0)).bind("chest"),
                M.box(0.06, 0.07, 0.01, stain, (-0.07, 1.12, dp * 0.9)).bind("spine"),
                M.box(0.01, 0.1, 0.06, P.shade(s["skin"], 0.8), (-wa * 1.01, 1.1, 0.0)).bind("spine"))
    if s["scarf"] is not None:
        scarf = M.loft([M.ring((0, y, -0.015), r, r * 0.85, 7) for y, r in ((1.44, 0.085), (1.5, 0.07))],
                       s["scarf"]).bind("chest")
        tail = M.bevel_box(0.06, 0.16, 0.02, 0.008, s["scarf"], (0.04, 1.38, 0.105)).rotate((0, 0, 1), 10,
                                                                                            (0.04, 1.45, 0.1))
        m.merge(scarf, tail.bind("chest"))
    return m


def neck(style):
    return M.cylinder(0.045, 0.12, 6, style["skin"]).translate(0, 1.46, -0.01).bind("neck")


def arm(style, side):
    s = style
    sd = side.lower()
    sx = 1.0 if side == "L" else -1.0
    r = R.Rig()
    sh, el, wr = r.rest["upper_arm_" + sd], r.rest["lower_arm_" + sd], r.rest["hand_" + sd]
    k = s["limb"]
    shoulder = vm.add(sh, (-sx * 0.02, 0.02, 0))
    pts = [shoulder, vm.lerp(sh, el, 0.5), el, vm.lerp(el, wr, 0.55), vm.add(wr, (0, 0.02, 0))]
    up, lo = "upper_arm_" + sd, "lower_arm_" + sd
    weights = [[(up, 1.0)], [(up, 1.0)], [(up, 0.5), (lo, 0.5)], [(lo, 1.0)], [(lo, 1.0)]]
    radii = [0.06 * k, 0.05 * k, 0.043 * k, 0.04 * k, 0.034 * k]
    m = limb(pts, radii, 6, s["jacket"], weights)
    if s["sleeves"] == "short":  # bare forearm below the elbow
        m = limb(pts[:3], radii[:3], 6, s["jacket"], weights[:3])
        m.merge(limb(pts[2:], [r * 0.85 for r in radii[2:]], 6, s["skin"], weights[2:]))
    else:
        cuff = limb([vm.add(wr, (0, 0.055, 0)), vm.add(wr, (0, 0.025, 0))], [0.04 * k, 0.04 * k], 6,
                    s["jacket_trim"], [[(lo, 1.0)]] * 2)
        m.merge(cuff)
    if s["pauldron"] and side == "L":
        pad = M.bevel_box(0.13, 0.05, 0.14, 0.02, s["pad"], (0, 0, 0)).bend(
            lambda p: (0.0, -0.03 * abs(p[0]) / 0.065, 0.0))
        pad.rotate((0, 0, 1), -25).translate(sh[0] + 0.015, sh[1] + 0.035, sh[2]).bind(up)
        strap = M.box(0.1, 0.016, 0.11, P.shade(s["pad"], 0.7), (sh[0] + 0.01, sh[1] - 0.04, sh[2])).bind(up)
        m.merge(pad, strap)
    hand = M.bevel_box(0.05, 0.09, 0.085, 0.015, s["skin"], (wr[0] + sx * 0.005, wr[1] - 0.045, wr[2] + 0.005))
    thumb = M.box(0.022, 0.045, 0.025, s["skin"], (wr[0] - sx * 0.02, wr[1] - 0.035,
                                                                wr[2] + 0.05)).rotate((1, 0, 0), -20,
                                                                                      (0, wr[1], wr[2]))
    fingers = M.box(0.045, 0.012, 0.075, P.shade(s["skin"], 0.9), (wr[0] + sx * 0.008, wr[1] - 0.085,
                                                                   wr[2] + 0.005))
    m.merge(hand.merge(thumb, fingers).bind("hand_" + sd))
    return m


def pelvis(style):
    s = style
    rings = [M.ring((0, y, -0.01), rx, rz, 8, phase=math.pi / 8)
             for y, rx, rz in ((0.8, 0.13, 0.09), (0.88, 0.16, 0.105), (1.0, s["waist"] * 0.98, 0.1))]
    m = M.loft(rings, s["trousers"], cap_start=False).bind("hips")
    # the crotch: drop the centre of the lower ring between the legs
    belt = M.loft([M.ring((0, y, -0.01), s["waist"] + 0.008, 0.108, 8, phase=math.pi / 8) for y in (0.955, 0.995)],
                  s["belt"]).bind("hips")
    buckle = M.box(0.05, 0.04, 0.02, s["buckle"], (0, 0.975, 0.1)).bind("hips")
    pouch = M.box(0.08, 0.09, 0.05, s["bag_dark"], (0.13, 0.93, 0.03)).rotate((0, 1, 0), 30, (0.13, 0, 0))
    m.merge(belt, buckle)
    if s["backpack"]:
        m.merge(pouch.bind("hips"))
    return m


def leg(style, side):
    s = style
    sd = side.lower()
    r = R.Rig()
    hp, kn, an = r.rest["upper_leg_" + sd], r.rest["lower_leg_" + sd], r.rest["foot_" + sd]
    up, lo, ft = "upper_leg_" + sd, "lower_leg_" + sd, "foot_" + sd
    k = s["limb"]
    pts = [vm.add(hp, (0, 0.06, 0)), vm.lerp(hp, kn, 0.45), kn, vm.lerp(kn, an, 0.5), vm.add(an, (0, 0.15, 0))]
    weights = [[("hips", 0.3), (up, 0.7)], [(up, 1.0)], [(up, 0.5), (lo, 0.5)], [(lo, 1.0)], [(lo, 1.0)]]
    m = limb(pts, [0.098 * k, 0.08 * k, 0.062 * k, 0.058 * k, 0.05 * k], 6, s["trousers"], weights)
    if s["torn"] and side == "R":  # one trouser leg torn off below the knee
        m = limb(pts[:3], [0.098 * k, 0.08 * k, 0.062 * k], 6, s["trousers"], weights[:3])
        m.merge(limb(pts[2:], [0.045 * k, 0.045 * k, 0.038 * k], 6, s["skin"], weights[2:]))
    # knee pad on the left, worn armour
    if s["pauldron"] and side == "L":
        m.merge(M.box(0.08, 0.09, 0.03, s["pad"], (kn[0], kn[1], kn[2] + 0.055)).bind(lo))
    # boot: a shaft round the shin and the foot itself
    shaft = M.lathe([(0.058, an[1] - 0.02), (0.058, an[1] + 0.1), (0.064, an[1] + 0.16)], 7, s["boots"])
    shaft.translate(an[0], 0, an[2]).bind(lo)
    foot = M.bevel_box(0.1, 0.1, 0.235, 0.025, s["boots"], (an[0], 0.06, an[2] + 0.05))
    foot.bend(lambda p: (0.0, -0.02 if p[2] > an[2] + 0.1 and p[1] > 0.05 else 0.0, 0.0))  # toe slopes down
    sole = M.box(0.106, 0.025, 0.245, s["soles"], (an[0], 0.0125, an[2] + 0.05))
    m.merge(shaft, foot.merge(sole).bind(ft))
    return m


def backpack(style):
    s = style
    bag = M.bevel_box(0.28, 0.34, 0.14, 0.04, s["bag"], (0, 1.22, -0.2))
    flap = M.box(0.29, 0.1, 0.15, s["bag_dark"], (0, 1.34, -0.195))
    pocket = M.box(0.18, 0.12, 0.05, s["bag_dark"], (0, 1.12, -0.28))
    roll = M.cylinder(0.055, 0.34, 7, s["bedroll"]).rotate((0, 0, 1), 90).translate(0.17, 1.44, -0.19)
    tie = M.cylinder(0.058, 0.025, 7, s["belt"]).rotate((0, 0, 1), 90)
    roll.merge(tie.copy().translate(0.09, 1.44, -0.19), tie.translate(-0.07, 1.44, -0.19))
    m = M.merge(bag, flap, pocket, roll)
    for x in (-0.09, 0.09):  # shoulder straps over the front
        strap = M.box(0.035, 0.3, 0.012, s["belt"], (x, 1.28, 0.115)).rotate((1, 0, 0), -6, (0, 1.28, 0.1))
        over = M.box(0.035, 0.012, 0.24, s["belt"], (x * 1.1, 1.455, -0.03))
        m.merge(strap, over)
    return m.bind("chest")


def build(style):
    """(upper body, legs) meshes for a style; see SURVIVOR for the keys."""
    s = dict(SURVIVOR)
    s.update(style)
    body = M.merge(head(s), neck(s), torso(s), arm(s, "L"), arm(s, "R"))
    if s["backpack"]:
        body.merge(backpack(s))
    legs = M.merge(pelvis(s), leg(s, "L"), leg(s, "R"))
    body.vary(0.05, seed=s["seed"])
    legs.vary(0.05, seed=s["seed"] + 1)
    return body, legs
