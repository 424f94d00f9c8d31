"""The deer, and the four-legged rig and body the wild animals share (the boar and the wolf borrow them).

The deer is slender and tall on thin legs, fawn with a pale belly and rump, a white tail and forked antlers, so it
reads apart from the squat dark boar and the grey wolf at a distance. It has no attack: it grazes, startles and
flees. Clips are in place (navigation moves the animal): idle, walk, run, hit and die; the fighting animals add an
attack. Legs are placed by reach, so the hooves stay put on the ground while they bear weight.
"""
import math

from model import mesh as M
from model import palette as P
from model import rig as R
from model import vmath as vm
from model.gltf import Model, Node

SIDES = ("L", "R")
ENDS = ("front", "rear")

DEER = {
    "name": "Animal_Deer",
    "hip_y": 0.92, "shoulder_y": 0.98, "half": 0.42, "width": 0.1,  # hip and shoulder joints, half body length
    "body_r": 0.19, "body_squash": 1.25, "belly_drop": 0.02,
    "neck": (0.0, 0.36, 0.2), "head_len": 0.3, "head_r": 0.075, "snout_r": 0.04,
    "leg_r": (0.06, 0.035, 0.025), "knee": 0.5,  # leg radii at top, knee and hoof; knee height as a share of hip
    "coat": P.mix(P.EARTH_LIGHT, P.WOOD, 0.35), "coat_dark": P.shade(P.WOOD, 0.95), "belly": P.mix(P.TEXT, P.EARTH_LIGHT, 0.45),
    "hoof": P.shade(P.WOOD_DARK, 0.6), "nose": P.PANEL, "eyes": P.PANEL, "horn": P.mix(P.EARTH_LIGHT, P.TEXT, 0.5),
    "tail": P.TEXT, "ears": "tall", "antlers": True, "tusks": False, "mane": False, "tail_len": 0.12,
    "seed": 21,
}

# Walk: four beats, a foot lifted in turn; run: a bounding gallop with the hind feet together and the fore pair.
WALK = {"period": 0.7, "stride": 1.25, "duty": 0.6, "lift": 0.1, "offsets": {("rear", "L"): 0.0, ("front", "L"): 0.25,
        ("rear", "R"): 0.5, ("front", "R"): 0.75}, "bob": 0.02, "pitch": 2.0}
RUN = {"period": 0.45, "stride": 2.4, "duty": 0.28, "lift": 0.22, "offsets": {("rear", "L"): 0.0, ("rear", "R"): 0.08,
       ("front", "L"): 0.45, ("front", "R"): 0.53}, "bob": 0.07, "pitch": 7.0}


def leg_bones(end, side):
    return ("upper_%s_%s" % (end, side.lower()), "lower_%s_%s" % (end, side.lower()), "hoof_%s_%s" % (end, side.lower()))


def bones(s):
    """The rig's bone list: root first (the hips carry the clips' translation), then body, head, tail and legs."""
    hy, sy, h, w = s["hip_y"], s["shoulder_y"], s["half"], s["width"]
    neck = (0.0, sy + 0.06, h + 0.08)
    head = vm.add(neck, s["neck"])
    out = [("hips", None, (0.0, hy, -h)), ("spine", "hips", (0.0, (hy + sy) / 2 + 0.02, 0.0)),
           ("chest", "spine", (0.0, sy, h)), ("neck", "chest", neck), ("head", "neck", head),
           ("tail", "hips", (0.0, hy + 0.06, -h - 0.14))]
    for end in ENDS:
        z, top, parent = (h, sy - 0.04, "chest") if end == "front" else (-h, hy - 0.04, "hips")
        for side in SIDES:
            x = w if side == "L" else -w
            up, lo, ft = leg_bones(end, side)
            out += [(up, parent, (x, top, z)), (lo, up, (x, top * s["knee"], z + (0.0 if end == "front" else -0.04))),
                    (ft, lo, (x, 0.04, z))]
    return out


def weights_along(z, s):
    """Body skin by length: rump on the hips, the middle shared, the fore quarters on the chest."""
    h = s["half"]
    t = min(1.0, max(0.0, (z + h) / (2 * h)))
    if t < 0.5:
        return [("hips", 1.0 - t * 2), ("spine", t * 2)]
    return [("spine", 2 - t * 2), ("chest", t * 2 - 1)]


def body(s, rig):
    h, r = s["half"], s["body_r"]
    hy, sy = s["hip_y"], s["shoulder_y"]
    zs = [-h - 0.17, -h - 0.08, -h + 0.08, -0.1, 0.15, h, h + 0.14]
    rs = [0.35, 0.85, 1.0, 0.97, 1.0, 0.95, 0.55]
    pts = []
    for z in zs:
        t = min(1.0, max(0.0, (z + h) / (2 * h)))
        pts.append((0.0, hy + (sy - hy) * t + 0.04 - (s["belly_drop"] if -0.2 < z < 0.2 else 0.0), z))
    torso = M.tube(pts, [r * k for k in rs], 8, s["coat"], caps=True, squash=1.0)
    torso.scale(1.0, s["body_squash"], 1.0)
    torso.translate(0, -(s["body_squash"] - 1) * (hy + sy) / 2, 0)
    belly_y = (hy + sy) / 2 - r * 0.5
    torso.f = [(a, b, c, s["belly"] if max(torso.v[a][1], torso.v[b][1], torso.v[c][1]) < belly_y + 0.02 else col)
               for a, b, c, col in torso.f]
    torso.bind_by(lambda p: weights_along(p[2], s))
    if s["mane"]:  # a dark ridge of bristles along the back
        for k in range(7):
            z = -h + 0.1 + k * (2 * h) / 6
            t = (z + h) / (2 * h)
            y = hy + (sy - hy) * t + r * s["body_squash"] + 0.01
            tuft = M.lathe([(0.045, 0.0), (0.0, 0.09 + 0.03 * math.sin(k * 1.7))], 4, s["coat_dark"])
            tuft.rotate((1, 0, 0), -25).translate(0, y - 0.03, z)
            torso.merge(tuft.bind_by(lambda p: weights_along(p[2], s)))
    return torso


def neck_and_head(s, rig):
    n, hd = rig.rest["neck"], rig.rest["head"]
    neck = M.tube([vm.add(n, (0, -0.06, -0.06)), vm.lerp(n, hd, 0.5), vm.add(hd, (0, 0.01, -0.02))],
                  [s["body_r"] * 0.6, s["head_r"] * 1.15, s["head_r"] * 0.95], 7, s["coat"], squash=1.15)
    neck.bind_by(lambda p: [("chest", 0.6), ("neck", 0.4)] if vm.length(vm.sub(p, n)) < 0.12 else
                 [("neck", 1.0)] if vm.length(vm.sub(p, hd)) > 0.1 else [("neck", 0.4), ("head", 0.6)])
    # the head runs forward and down from the poll to the nose
    L, hr, sr = s["head_len"], s["head_r"], s["snout_r"]
    d = vm.norm((0.0, -0.45, 1.0))
    skull = M.tube([hd, vm.add(hd, vm.mul(d, L * 0.4)), vm.add(hd, vm.mul(d, L))], [hr, hr * 0.85, sr], 7, s["coat"],
                   squash=1.1)
    tip = vm.add(hd, vm.mul(d, L))
    nose = M.box(sr * 1.6, sr * 1.2, 0.03, s["nose"], vm.add(tip, (0, 0.005, 0.0)))
    head = M.merge(skull, nose)
    eye_at = vm.add(hd, vm.mul(d, L * 0.3))
    for x in (-1, 1):
        head.merge(M.box(0.012, 0.024, 0.03, s["eyes"], (x * hr * 0.92, eye_at[1] + 0.02, eye_at[2])))
        if s["ears"] == "tall":
            ear = M.lathe([(0.03, 0.0), (0.036, 0.06), (0.0, 0.13)], 4, s["coat_dark"]).scale(1.0, 1.0, 0.45)
            ear.rotate((0, 0, 1), -x * 55).translate(x * hr * 0.7, hd[1] + 0.05, hd[2] - 0.01)
        elif s["ears"] == "pointed":
            ear = M.lathe([(0.035, 0.0), (0.0, 0.1)], 4, s["coat_dark"]).scale(1.0, 1.0, 0.5)
            ear.rotate((0, 0, 1), -x * 18).translate(x * hr * 0.6, hd[1] + 0.05, hd[2] - 0.01)
        else:  # floppy, tipped forward
            ear = M.lathe([(0.035, 0.0), (0.0, 0.08)], 4, s["coat_dark"]).scale(1.0, 1.0, 0.4)
            ear.rotate((1, 0, 0), 40).rotate((0, 0, 1), -x * 40).translate(x * hr * 0.7, hd[1] + 0.05, hd[2] + 0.01)
        head.merge(ear)
        if s["antlers"]:
            base = (x * hr * 0.4, hd[1] + 0.06, hd[2] + 0.02)
            beam = M.tube([base, vm.add(base, (x * 0.06, 0.12, -0.02)), vm.add(base, (x * 0.1, 0.24, 0.02)),
                           vm.add(base, (x * 0.12, 0.34, 0.08))], [0.018, 0.015, 0.012, 0.005], 4, s["horn"])
            tine = M.tube([vm.add(base, (x * 0.05, 0.1, -0.02)), vm.add(base, (x * 0.05, 0.2, 0.08))], [0.012, 0.004],
                          4, s["horn"])
            tine2 = M.tube([vm.add(base, (x * 0.1, 0.24, 0.02)), vm.add(base, (x * 0.17, 0.32, -0.04))], [0.01, 0.004],
                           4, s["horn"])
            head.merge(beam, tine, tine2)
        if s["tusks"]:
            t0 = vm.add(tip, (x * sr * 0.9, -0.02, -0.05))
            head.merge(M.tube([t0, vm.add(t0, (x * 0.02, 0.05, 0.03)), vm.add(t0, (x * 0.01, 0.08, 0.01))],
                              [0.013, 0.009, 0.003], 4, s["horn"]))
    if s.get("jaw"):  # a wolf's muzzle shows a pale lower jaw
        head.merge(M.box(sr * 1.5, 0.025, L * 0.5, s["belly"], vm.add(hd, vm.add(vm.mul(d, L * 0.7), (0, -0.04, 0)))))
    head.bind("head")
    return M.merge(neck, head)


def tail(s, rig):
    t = rig.rest["tail"]
    n = s["tail_len"]
    if s["tail_len"] > 0.25:  # long and bushy
        m = M.tube([t, vm.add(t, (0, -0.08, -0.12)), vm.add(t, (0, -0.2, -0.22)), vm.add(t, (0, -0.34, -0.26))],
                   [0.035, 0.06, 0.055, 0.01], 6, s["coat"])
        m.f = [(a, b, c, s["coat_dark"] if m.v[a][1] < t[1] - 0.28 else col) for a, b, c, col in m.f]
    else:
        m = M.tube([t, vm.add(t, (0, -0.03, -n * 0.6)), vm.add(t, (0, -0.08, -n))], [0.035, 0.04, 0.01], 5, s["tail"])
    return m.bind("tail")


def leg(s, rig, end, side):
    up, lo, ft = leg_bones(end, side)
    a, b, c = rig.rest[up], rig.rest[lo], rig.rest[ft]
    r0, r1, r2 = s["leg_r"]
    thick = 1.6 if end == "rear" else 1.3
    pts = [vm.add(a, (0, 0.1, 0.0)), vm.lerp(a, b, 0.5), b, vm.lerp(b, c, 0.5), vm.add(c, (0, 0.03, 0))]
    wts = [[(up, 1.0)], [(up, 1.0)], [(up, 0.5), (lo, 0.5)], [(lo, 1.0)], [(lo, 0.7), (ft, 0.3)]]
    m = M.tube(pts, [r0 * thick, r0 * 0.85, r1, r1 * 0.9, r2], 6, s["coat"])
    m.w = [wts[min(i // 6, len(wts) - 1)] for i in range(len(m.v))]
    m.f = [(i, j, k, s["coat_dark"] if m.v[i][1] < b[1] else col) for i, j, k, col in m.f]
    hoof = M.bevel_box(r2 * 2.4, 0.06, r2 * 2.8, 0.01, s["hoof"], (c[0], 0.03, c[2] + 0.01)).bind(ft)
    return M.merge(m, hoof)


def build_mesh(s, rig):
    m = M.merge(body(s, rig), neck_and_head(s, rig), tail(s, rig),
                *[leg(s, rig, e, sd) for e in ENDS for sd in SIDES])
    m.vary(0.05, seed=s["seed"])
    return m


# Posing -----------------------------------------------------------------------------------------------------------

def place_leg(rig, pose, end, side, target, lift_pitch=0.0):
    """Bends a leg so its hoof lands on a point, the fore knee's joint in front and the hind hock behind, as in
    life; the hoof is pitched `lift_pitch` degrees."""
    up, lo, ft = leg_bones(end, side)
    for b in (up, lo, ft):
        pose.rot.pop(b, None)
    world = rig.solve(pose)
    parent = "chest" if end == "front" else "hips"
    pq = world[parent][1]
    pole = vm.qrot(pq, (0.0, 0.0, 1.0 if end == "front" else -1.0))
    ws = R.bend_limb(rig, pose, world, (up, lo, ft), pq, target, pole, 1e-3)
    pose.rot[ft] = vm.qnorm(vm.qmul(vm.qconj(ws), vm.qaxis((1, 0, 0), lift_pitch)))


def ground(rig, end, side, dz=0.0, dy=0.0):
    return vm.add(rig.rest[leg_bones(end, side)[2]], (0.0, dy, dz))


def stand(rig, pose, spread=None):
    for end in ENDS:
        for side in SIDES:
            dz = (spread or {}).get((end, side), 0.0)
            place_leg(rig, pose, end, side, ground(rig, end, side, dz))


def gait(rig, g, upper=None, crouch=0.03):
    """An in-place cycle: each hoof is planted while it bears weight and slides back under the body at the ground
    speed (which the navigation then cancels by moving the animal), then swings forward in an arc."""
    period, stride, duty = g["period"], g["stride"], g["duty"]
    speed = stride / period
    reach = speed * period * duty  # how far a hoof travels back while planted

    def foot(end, side, t):
        ph = (t / period + g["offsets"][(end, side)]) % 1.0
        if ph < duty:
            return ground(rig, end, side, reach / 2 - reach * ph / duty), 0.0
        s = (ph - duty) / (1 - duty)
        e = s * s * (3 - 2 * s)
        return ground(rig, end, side, -reach / 2 + reach * e, g["lift"] * math.sin(math.pi * s)), -30 * math.sin(math.pi * s)

    def pose_at(t):
        ph = (t / period) % 1.0
        y = -crouch - g["bob"] * (0.5 + 0.5 * math.cos(4 * math.pi * ph))
        p = R.Pose(hips=vm.add(rig.rest["hips"], (0.0, y, 0.0)))
        c = math.cos(2 * math.pi * ph)
        p.turn("hips", x=-g["pitch"] * c * 0.5)
        p.turn("spine", x=g["pitch"] * c * 0.5)
        p.turn("chest", x=g["pitch"] * c * 0.3)
        p.turn("tail", x=-10 + 8 * c)
        if upper:
            upper(p, ph)
        for end in ENDS:
            for side in SIDES:
                target, pitch = foot(end, side, t)
                place_leg(rig, p, end, side, target, pitch)
        return p

    return pose_at, speed


def keyed(rig, keys, legs=None):
    """Key poses through the body's bones, eased, with the hooves placed each frame by `legs(pose, t)` (planted where
    they stand by default) so that nothing slides."""
    body_at = R.keyed(rig, keys)

    def pose_at(t):
        p = body_at(t)
        if legs:
            legs(p, t)
        else:
            stand(rig, p)
        return p
    return pose_at


def idle_graze(rig, s, length=5.0):
    """Stands, looks about, lowers its head to crop the grass and lifts it again; ears and tail flick."""
    def pose_at(t):
        w = math.sin(2 * math.pi * t / length)
        graze = max(0.0, math.sin(2 * math.pi * (t / length - 0.3))) ** 1.5
        p = R.Pose(hips=vm.add(rig.rest["hips"], (0.0, -0.02 + 0.005 * math.sin(2 * math.pi * t / 2.5), 0.0)))
        p.turn("spine", x=1.5 * math.sin(2 * math.pi * t / 2.5))
        p.turn("neck", x=60 * graze - 10 * (1 - graze), y=18 * math.sin(2 * math.pi * t / length * 2) * (1 - graze))
        p.turn("head", x=20 * graze + 5 * w, z=4 * math.sin(2 * math.pi * t / 1.25))
        p.turn("tail", x=-5 + 12 * max(0.0, math.sin(2 * math.pi * t / 1.25)) ** 4, y=10 * math.sin(2 * math.pi * t))
        stand(rig, p)
        return p
    return R.Clip("idle", length, pose_at, rate=10)


def walk(rig, s, g=WALK):
    def upper(p, ph):
        p.turn("neck", x=-6 + 4 * math.cos(4 * math.pi * ph))
        p.turn("head", x=6)
    pose_at, speed = gait(rig, g, upper)
    return R.Clip("walk", g["period"], pose_at, rate=24, cycleDistance=g["stride"], speed=speed, rootMotion=False)


def run(rig, s, g=RUN):
    def upper(p, ph):
        p.turn("neck", x=12 + 10 * math.cos(2 * math.pi * ph))
        p.turn("head", x=-4)
        p.turn("tail", x=-35)
    pose_at, speed = gait(rig, g, upper, crouch=0.05)
    return R.Clip("run", g["period"], pose_at, rate=30, cycleDistance=g["stride"], speed=speed, rootMotion=False)


def hit(rig, s, length=0.6):
    """Flinches from the blow: the body jerks up and back, head thrown high, then settles."""
    hy = rig.rest["hips"]
    keys = [(0.0, {}, hy),
            (0.1, {"hips": (6, 0, 4), "spine": (-4, 0, 0), "neck": (-30, 12, 0), "head": (-15, 0, 8), "tail": (-40, 0, 0)},
             vm.add(hy, (0.0, 0.03, -0.04))),
            (0.25, {"hips": (2, 0, 2), "neck": (-15, 6, 0), "head": (-6, 0, 4), "tail": (-20, 0, 0)}, vm.add(hy, (0, 0.01, -0.02))),
            (length, {}, hy)]
    return R.Clip("hit", length, keyed(rig, keys), rate=25, loop=False)


def die(rig, s, length=1.3):
    """Stumbles, the fore legs fold, and it rolls onto its side and lies still, legs out."""
    hy = rig.rest["hips"]
    low = s["body_r"] * s["body_squash"] * 0.8
    legs_out = {}
    for end in ENDS:
        for side in SIDES:
            up, lo, ft = leg_bones(end, side)
            legs_out[up] = (20 if end == "front" else -15, 0, 0)
            legs_out[lo] = (-25 if end == "front" else 25, 0, 0)
    fold = {}
    for side in SIDES:
        up, lo, ft = leg_bones("front", side)
        fold[up] = (-20, 0, 0)
        fold[lo] = (110, 0, 0)
    keys = [(0.0, {}, hy),
            (0.35, dict(fold, hips=(14, 0, 6), neck=(-25, 0, 0), head=(10, 0, 0)), vm.add(hy, (0.0, -0.15, 0.0))),
            (0.8, dict(legs_out, hips=(-4, 0, 80), neck=(20, 0, 20), head=(10, 0, 10), tail=(10, 0, 0)),
             (-0.08, low, hy[2])),
            (0.95, dict(legs_out, hips=(-2, 0, 86), neck=(28, 0, 24), head=(14, 0, 12), tail=(15, 0, 0)),
             (-0.1, low * 0.92, hy[2])),
            (length, dict(legs_out, hips=(-2, 0, 88), neck=(30, 0, 25), head=(15, 0, 14), tail=(15, 0, 0)),
             (-0.1, low * 0.9, hy[2]))]

    def legs(p, t):
        if t < 0.35:  # the hind hooves bear the weight until the fall
            for side in SIDES:
                place_leg(rig, p, "rear", side, ground(rig, "rear", side))
    return R.Clip("die", length, keyed(rig, keys, legs), rate=25, loop=False, holdsLastPose=True)


def animal_model(s, clips_of):
    rig = R.Rig(bones(s))
    mesh = build_mesh(s, rig)
    clips = clips_of(rig, s)
    return Model(s["name"], [Node(s["name"] + "_Body", mesh, skinned=True)], rig=rig, clips=clips,
                 extras={"kind": "animal", "rootBone": "hips", "inPlace": True})


def build():
    return animal_model(DEER, lambda rig, s: [idle_graze(rig, s), walk(rig, s), run(rig, s), hit(rig, s),
                                              die(rig, s)])
