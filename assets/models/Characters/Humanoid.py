"""The player's clip set: the shared rig and every clip of the player's animator, with no meshes (the body parts worn
come from other files and follow the rig by bone name).

Locomotion keeps its feet planted: walks and runs carry their travel on the hips (root motion), and the unarmed ones
are the body's only speed. Actions have a wind-up, a strike on the moment the game deals the blow, and a recovery;
the moments are recorded in each clip's extras. Upper-body clips (guns, the bomb, the flinch) pose the spine and
above only, for the masked layers. Hands that hold something are placed by a two-bone reach and turned so that the
held model's +z (barrel, handle) points where the pose says.
"""
import math
import pathlib
import runpy

from model import rig as R
from model import vmath as vm
from model.gltf import Model

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))

ARMED_WALK_SPEED = 2.0  # m/s of the four armed walks, the player's walking speed with a weapon
ARMED_RUN_SPEED = 6.0  # m/s of the forced forward run
RELOAD = {"pistol": 1.8, "rifle": 3.0, "shotgun": 3.5}  # seconds, the guns' reload times
SHOOT = {"pistol": 0.3, "rifle": 0.6, "shotgun": 0.6}  # seconds, shorter than each gun's shot interval
MELEE_HIT, MELEE_END = 0.4, 0.6  # seconds into the swing: blow lands, action ends
PUNCH_HIT = 0.6
GATHER_HIT, FELL_HIT, MINE_HIT = 0.5, 0.7, 1.0
CLIMB_LENGTH = 1.6  # seconds; the hand grips over 0.19-0.3 of it and the body stands on top by 0.8
LEDGE = 2.45  # metres above the start at which the climb's hands grip (the game matches the real ledge)

# ---- helpers ---------------------------------------------------------------------------------------------------


def ease(s):
    return s * s * (3 - 2 * s)


def basis_quat(fwd, up):
    """The rotation taking +z onto fwd and +y (as near as it can) onto up."""
    z = vm.norm(fwd)
    x = vm.norm(vm.cross(up, z))
    y = vm.cross(z, x)
    m00, m01, m02 = x[0], y[0], z[0]
    m10, m11, m12 = x[1], y[1], z[1]
    m20, m21, m22 = x[2], y[2], z[2]
    tr = m00 + m11 + m22
    if tr > 0:
        s = math.sqrt(tr + 1.0) * 2
        q = ((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s)
    elif m00 > m11 and m00 > m22:
        s = math.sqrt(1.0 + m00 - m11 - m22) * 2
        q = (0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s)
    elif m11 > m22:
        s = math.sqrt(1.0 + m11 - m00 - m22) * 2
        q = ((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s)
    else:
        s = math.sqrt(1.0 + m22 - m00 - m11) * 2
        q = ((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s)
    return vm.qnorm(q)


def reach_arm(rig, p, side, target):
    """Bends an arm so its wrist lands on a point of the rig's space, the elbow down, back and out."""
    sd = side.lower()
    ua, la, hd = "upper_arm_" + sd, "lower_arm_" + sd, "hand_" + sd
    for b in (ua, la):
        p.rot.pop(b, None)
    w = rig.solve(p)
    cq = w["chest"][1]
    s = 1.0 if side == "L" else -1.0
    pole = vm.qrot(cq, (0.6 * s, -1.0, -0.5))
    R.bend_limb(rig, p, w, (ua, la, hd), cq, target, pole, 1e-3, fallback=(0.0, -1.0, 0.0))


def orient_hand(rig, p, side, fwd, up):
    """Turns a hand so that its +z points along fwd and its +y towards up (directions in the rig's space)."""
    sd = side.lower()
    w = rig.solve(p)
    q = basis_quat(fwd, up)
    p.rot["hand_" + sd] = vm.qnorm(vm.qmul(vm.qconj(w["lower_arm_" + sd][1]), q))


def lerp_value(a, b, s):
    if isinstance(a, dict):
        out = {}
        for k in set(a) | set(b):
            out[k] = lerp_value(a.get(k, (0.0, 0.0, 0.0)), b.get(k, (0.0, 0.0, 0.0)), s)
        return out
    return tuple(x + (y - x) * s for x, y in zip(a, b))


def posed(rig, keys, upper_only=False):
    """A pose function through key poses [(time, params)], eased between keys. Params (all optional):
    "hips": position; "rot": {bone: (x, y, z) degrees}; "R", "L": wrist targets as offsets from the chest along the
    rig's own axes (so a twisting torso does not swing what the hands hold off its line), or "Rw", "Lw" in the
    rig's space; "Rfwd", "Rup", "Lfwd", "Lup": where the hand's +z and +y point, along the rig's axes;
    "FL", "FR": ankle targets in the rig's space (feet stay flat, pitched by "FLp", "FRp" degrees)."""
    def params_at(t):
        k = 0
        while k < len(keys) - 2 and t > keys[k + 1][0]:
            k += 1
        t0, a = keys[k]
        t1, b = keys[min(k + 1, len(keys) - 1)]
        s = 0.0 if t1 <= t0 else ease(min(1.0, max(0.0, (t - t0) / (t1 - t0))))
        out = {}
        for name in set(a) | set(b):
            if name == "rot":  # a key without turns is the rest pose
                va, vb = a.get(name, {}), b.get(name, {})
            elif name == "hips":
                va, vb = a.get(name, rig.rest["hips"]), b.get(name, rig.rest["hips"])
            else:  # a place or direction a key leaves out holds its neighbour's
                va, vb = a.get(name, b.get(name)), b.get(name, a.get(name))
            out[name] = lerp_value(va, vb, s) if not isinstance(va, (int, float)) else va + (vb - va) * s
        return out

    def pose_at(t):
        q = params_at(t)
        p = R.Pose(hips=None if upper_only else q.get("hips", rig.rest["hips"]))
        for bone, e in q.get("rot", {}).items():
            p.turn(bone, *e)
        chest = rig.solve(p)["chest"]
        for side in ("R", "L"):
            target = None
            if side in q:
                target = vm.add(chest[0], q[side])
            elif side + "w" in q:
                target = q[side + "w"]
            if target is not None:
                reach_arm(rig, p, side, target)
        for side in ("R", "L"):
            if side + "fwd" in q:
                orient_hand(rig, p, side, q[side + "fwd"], q.get(side + "up", (0.0, 1.0, 0.0)))
        for side in ("L", "R"):
            if "F" + side in q:
                R.reach_leg(rig, p, side, q["F" + side], q.get("F" + side + "p", 0.0))
        return p
    return pose_at


def stand(rig, width=1.0, forward_l=0.0, forward_r=0.0):
    """Ankle places of a standing figure."""
    out = {}
    for side, dz in (("L", forward_l), ("R", forward_r)):
        a = rig.rest["foot_" + side.lower()]
        out["F" + side] = (a[0] * width, a[1], a[2] + dz)
    return out


def with_feet(feet, params):
    out = dict(feet)
    out.update(params)
    return out


def travel_gait(rig, period, stride, duty, lift, bob, heading, hips_height, upper=None, roll=1.0, lean=0.0,
                twist=6.0, width=0.0, offset=(0.0, 0.0)):
    """A stepping cycle that travels `stride` metres per period towards `heading` degrees in the rig's space (0 is
    +z, forward; 90 is +x, the figure's left). Planted feet stay put on the ground and only the forward walk rolls
    them heel to toe (`roll`); `width` spreads the feet, `offset` moves where they land (x, z)."""
    d = (math.sin(math.radians(heading)), 0.0, math.cos(math.radians(heading)))
    speed = stride / period
    ay = rig.rest["foot_l"][1]

    def planted(side, cycle, off):
        home = rig.rest["foot_" + side.lower()]
        x = home[0] + (width if side == "L" else -width) + offset[0]
        z = home[2] + offset[1]
        along = (cycle - off) * stride + stride * duty / 2.0
        return (x + d[0] * along, ay, z + d[2] * along)

    def stance_pitch(s):
        if s < R.HEEL_SHARE:
            return R.HEEL_STRIKE * (1 - s / R.HEEL_SHARE) ** 2 * roll, R.HEEL
        if s > 1 - R.TOE_SHARE:
            k = (s - (1 - R.TOE_SHARE)) / R.TOE_SHARE
            return -R.TOE_OFF * k * k * roll, R.TOE
        return 0.0, None

    def stance(ankle, s):
        pitch, pivot = stance_pitch(s)
        if pivot is None or abs(pitch) < 1e-9:
            return ankle, pitch
        return R._rolled(ankle, pivot, pitch), pitch

    def foot(side, t):
        off = 0.0 if side == "L" else 0.5
        ph = (t / period + off) % 1.0
        cycle = math.floor(t / period + off)
        if ph < duty:
            return stance(planted(side, cycle, off), ph / duty)
        s = (ph - duty) / (1.0 - duty)
        a, pa = stance(planted(side, cycle, off), 1.0)
        b, pb = stance(planted(side, cycle + 1, off), 0.0)
        e = ease(s)
        pos = vm.lerp(a, b, e)
        pos = (pos[0], pos[1] + lift * math.sin(math.pi * s) ** 1.5, pos[2])
        return pos, pa + (pb - pa) * e + 10.0 * roll * math.sin(math.pi * s)

    def pose_at(t):
        ph = (t / period) % 1.0
        y = hips_height - bob * (0.5 + 0.5 * math.cos(4 * math.pi * (ph - duty / 2.0)))
        over = math.cos(2 * math.pi * (ph - duty / 2.0))
        rest = rig.rest["hips"]
        p = R.Pose(hips=(rest[0] + d[0] * speed * t, y, rest[2] + d[2] * speed * t))
        p.turn("hips", x=lean, y=-twist * math.cos(2 * math.pi * ph), z=2.5 * over)
        for side in ("L", "R"):
            ankle, pitch = foot(side, t)
            R.reach_leg(rig, p, side, ankle, pitch)
        if upper:
            upper(p, ph)
        return p

    return pose_at, speed


def clip(name, length, pose_at, rate=30, loop=True, **extras):
    return R.Clip(name, length, pose_at, rate=rate, loop=loop, **extras)


# ---- unarmed locomotion ----------------------------------------------------------------------------------------


def turn(rig, side):
    """Turning on the spot: small alternating steps, the body leaning into the turn (the body itself is turned by
    the game, so the feet step where it takes them)."""
    s = 1.0 if side == "L" else -1.0

    def pose_at(t):
        ph = t / 0.8
        p = R.Pose(hips=(0.0, 0.925 - 0.012 * abs(math.sin(2 * math.pi * ph)), 0.0))
        p.turn("hips", y=6 * s, z=-2 * s)
        for leg, off in (("L", 0.0), ("R", 0.5)):
            a = rig.rest["foot_" + leg.lower()]
            k = (ph + off) % 1.0
            up = 0.06 * math.sin(2 * math.pi * k) if k < 0.5 else 0.0
            R.reach_leg(rig, p, leg, (a[0] * 1.2, a[1] + up, a[2] + 0.02 * math.sin(2 * math.pi * k)))
        p.turn("spine", x=3, y=8 * s)
        p.turn("chest", y=6 * s)
        p.turn("head", y=14 * s)
        R.swing_arm(p, "L", forward=6, out=10 + 4 * s, elbow=20)
        R.swing_arm(p, "R", forward=6, out=10 - 4 * s, elbow=20)
        return p
    return clip("turn_left" if side == "L" else "turn_right", 0.8, pose_at, rate=20)


def airborne(rig, rising):
    """In the air: rising with the knees drawn up, or falling with the legs reaching for the ground."""
    def pose_at(t):
        w = math.sin(2 * math.pi * t / 0.6)
        p = R.Pose(hips=(0.0, 0.95, 0.0))
        if rising:
            R.reach_leg(rig, p, "L", (0.1, 0.42, 0.12), 20)
            R.reach_leg(rig, p, "R", (-0.1, 0.3, -0.1), -10)
            p.turn("spine", x=8)
            R.swing_arm(p, "L", forward=35 + 4 * w, out=25, elbow=40)
            R.swing_arm(p, "R", forward=-20 - 4 * w, out=25, elbow=35)
        else:
            R.reach_leg(rig, p, "L", (0.12, 0.16, 0.14), 10)
            R.reach_leg(rig, p, "R", (-0.12, 0.2, -0.06), 0)
            p.turn("spine", x=4)
            R.swing_arm(p, "L", forward=15, out=45 + 5 * w, elbow=25)
            R.swing_arm(p, "R", forward=10, out=45 - 5 * w, elbow=25)
        p.turn("head", x=-6 if rising else 6)
        return p
    return clip("jump_up" if rising else "fall", 0.6, pose_at, rate=10)


def crouch(rig):
    feet = stand(rig, 1.5, 0.05, -0.08)
    keys = [(0.0, with_feet(feet, {"hips": (0.0, 0.62, -0.05), "rot": {"spine": (22, 0, 0), "head": (-15, 0, 0),
                                                                      "upper_arm_l": (-30, 0, 8),
                                                                      "lower_arm_l": (-50, 0, 0),
                                                                      "upper_arm_r": (-30, 0, -8),
                                                                      "lower_arm_r": (-50, 0, 0)}})),
            (2.0, with_feet(feet, {"hips": (0.0, 0.63, -0.05), "rot": {"spine": (20, 0, 0), "head": (-14, 0, 0),
                                                                      "upper_arm_l": (-30, 0, 8),
                                                                      "lower_arm_l": (-50, 0, 0),
                                                                      "upper_arm_r": (-30, 0, -8),
                                                                      "lower_arm_r": (-50, 0, 0)}}))]
    return clip("crouch", 2.0, posed(rig, keys), rate=5)


def climb(rig):
    """The jump onto a ledge: crouch, spring, both hands on the edge (the game matches the right hand to the real
    edge over 0.19-0.3 of the clip), pull up, a knee over, and stand on top by 0.8. The hips carry the whole rise."""
    top = LEDGE + rig.rest["foot_l"][1]
    hands = {"Lw": (0.2, LEDGE, 0.42), "Rw": (-0.2, LEDGE, 0.42), "Lfwd": (0, 0, 1), "Rfwd": (0, 0, 1)}
    keys = [
        # standing through the blend into the state (the rise counts only once the state is current), then the dip
        (0.0, with_feet(stand(rig), {"hips": (0.0, 0.95, 0.0), "rot": {"spine": (5, 0, 0)}})),
        (0.1, with_feet(stand(rig), {"hips": (0.0, 0.95, 0.0), "rot": {"spine": (8, 0, 0)}})),
        (0.2, with_feet(stand(rig, 1.1, 0.04, 0.0), {"hips": (0.0, 0.74, -0.02),
                                                      "rot": {"spine": (25, 0, 0), "head": (-25, 0, 0),
                                                              "upper_arm_l": (40, 0, 10), "upper_arm_r": (40, 0, -10)}})),
        # the spring: arms thrown up at the edge
        (0.32, {"hips": (0.0, 1.25, 0.12), "rot": {"spine": (0, 0, 0), "head": (-30, 0, 0)},
               "Lw": (0.2, LEDGE + 0.05, 0.4), "Rw": (-0.2, LEDGE + 0.05, 0.4),
               "FL": (0.1, 0.4, 0.12), "FR": (-0.1, 0.2, -0.05), "FLp": -20, "FRp": -30}),
        (0.48, dict(hands, hips=(0.0, 1.32, 0.16), rot={"spine": (6, 0, 0), "head": (-25, 0, 0)},
                    FL=(0.1, 0.55, 0.36), FR=(-0.1, 0.3, 0.3), FLp=-10, FRp=-20)),
        # pulling up: chest to the edge, feet walking up the face
        (0.85, dict(hands, hips=(0.0, 2.05, 0.3), rot={"spine": (30, 0, 0), "chest": (15, 0, 0), "head": (-30, 0, 0)},
                    FL=(0.1, 1.45, 0.42), FR=(-0.1, 1.05, 0.38), FLp=-30, FRp=-20)),
        # a knee over the edge, weight onto the hands
        (1.05, dict(hands, hips=(0.0, 2.72, 0.4), rot={"spine": (45, 0, 0), "chest": (10, 0, 0), "head": (-35, 0, 0)},
                    FL=(0.1, top + 0.02, 0.62), FR=(-0.1, 2.15, 0.35), FLp=0, FRp=-40)),
        # standing on top
        (1.28, {"hips": (0.0, top + 0.82, 0.74), "rot": {"spine": (25, 0, 0), "head": (-15, 0, 0)},
                "L": (0.2, -0.2, 0.3), "R": (-0.2, -0.2, 0.3), "FL": (0.1, top, 0.74), "FR": (-0.1, top, 0.66)}),
        (CLIMB_LENGTH, {"hips": (0.0, top + 0.865, 0.74), "rot": {"spine": (2, 0, 0)},
                        "L": (0.23, -0.32, 0.02), "R": (-0.23, -0.32, 0.02),
                        "FL": (0.1, top, 0.74), "FR": (-0.1, top, 0.72)}),
    ]
    return clip("jump_high", CLIMB_LENGTH, posed(rig, keys), loop=False, rootMotion=True, rootMotionY=True,
                gripWindow=[0.19, 0.3], onTopAt=0.8, ledge=LEDGE)


# ---- armed locomotion ------------------------------------------------------------------------------------------


def armed_upper(kind, rig=None):
    """Arms of the armed lower-body clips, seen only while the upper-body layer is faded out (the forced run): a
    long gun is carried across the chest in both hands, a pistol or a bomb in a pumping right hand."""
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        p.turn("spine", x=6.0, y=5.0 * c)
        p.turn("head", x=-6.0, y=-5.0 * c)
        if kind == "rifle":
            chest = rig.solve(p)["chest"][0]
            bob = 0.015 * c
            reach_arm(rig, p, "R", vm.add(chest, (-0.12, -0.04 + bob, 0.24)))
            reach_arm(rig, p, "L", vm.add(chest, (0.1, 0.1 + bob, 0.3)))
            orient_hand(rig, p, "R", (0.45, 0.5, 0.74), (0.0, 1.0, 0.0))
            orient_hand(rig, p, "L", (-0.5, 0.3, 0.8), (0.0, 1.0, 0.0))
        else:
            R.swing_arm(p, "R", forward=10 + 40 * c, out=10, elbow=85 + 10 * c)
            R.swing_arm(p, "L", forward=10 - 40 * c, out=10, elbow=85 - 10 * c)
    return upper


def armed_idle(rig):
    feet = stand(rig, 1.6, 0.06, -0.1)

    def key(t, b):
        return (t, with_feet(feet, {"hips": (0.0, 0.91 - 0.006 * b, -0.02),
                                    "rot": {"hips": (0, -8, 0), "spine": (4 + b, 8, 0), "chest": (0, 2, 0),
                                            "head": (-3, -2, 0), "upper_arm_l": (-10, 0, 8),
                                            "lower_arm_l": (-25, 0, 0), "upper_arm_r": (-12, 0, -8),
                                            "lower_arm_r": (-30, 0, 0)}}))
    keys = [key(0.0, 0.0), key(1.5, 1.0), key(3.0, 0.0)]
    return clip("armed_idle", 3.0, posed(rig, keys), rate=10)


def armed_walk(rig, name, heading):
    """A walk at the armed walking speed towards a heading of the rig's space; the back walk is the forward walk
    played backwards, heel and toe included."""
    period = {0: 0.9, 180: 0.7}.get(heading, 0.7)  # seconds a cycle: stepping back or aside takes shorter steps
    stride = ARMED_WALK_SPEED * period
    if heading == 180:
        fwd, speed = travel_gait(rig, period, stride, 0.62, 0.08, 0.02, 0, 0.9, upper=armed_upper("pistol"),
                                 width=0.03)

        def pose_at(t):
            return fwd(period - t)
        return clip(name, period, pose_at, rate=30, cycleDistance=stride, speed=speed, rootMotion=True,
                    direction=[0.0, 0.0, -1.0])
    side = heading in (90, -90)
    pose_at, speed = travel_gait(rig, period, stride, 0.55 if side else 0.62, 0.09, 0.02, heading, 0.9,
                                 upper=armed_upper("pistol"), roll=0.0 if side else 1.0, twist=2.0 if side else 6.0,
                                 width=0.07 if side else 0.03, offset=(0.0, 0.0))
    # the game's right is the modelling frame's -x
    game_dir = [-math.sin(math.radians(heading)), 0.0, math.cos(math.radians(heading))]
    return clip(name, period, pose_at, rate=30, cycleDistance=stride, speed=speed, rootMotion=True,
                direction=[round(v, 3) for v in game_dir])


def armed_run(rig, name, kind):
    period = 0.6
    stride = ARMED_RUN_SPEED * period
    pose_at, speed = travel_gait(rig, period, stride, 0.26, 0.22, 0.035, 0, 0.85, upper=armed_upper(kind, rig), lean=6.0,
                                 twist=8.0, offset=(0.0, -0.03))
    return clip(name, period, pose_at, rate=30, cycleDistance=stride, speed=speed, rootMotion=True)


# ---- actions on layer 0 ----------------------------------------------------------------------------------------


def melee(rig):
    """The swing of a one-handed weapon: raised over the right shoulder, cut down across to the left on the hit,
    and back to guard."""
    feet = stand(rig, 1.5, 0.12, -0.1)
    guard = {"rot": {"hips": (0, -10, 0), "spine": (5, -10, 0)}, "R": (-0.2, -0.05, 0.25), "Rfwd": (0.1, 0.8, 0.4),
             "Rup": (0, 0, -1), "L": (0.22, -0.15, 0.15), "hips": (0.0, 0.9, -0.02)}
    wind = {"rot": {"hips": (0, -25, 0), "spine": (-5, -30, 0), "chest": (-5, -10, 0), "head": (0, 30, 0)},
            "R": (-0.32, 0.3, -0.08), "Rfwd": (0.3, 0.7, -0.6), "Rup": (0.3, 0.4, 0.8), "L": (0.3, 0.0, 0.3),
            "hips": (0.0, 0.91, -0.04)}
    strike = {"rot": {"hips": (0, 20, 0), "spine": (15, 25, 0), "chest": (8, 10, 0), "head": (-10, -25, 0)},
              "R": (0.08, -0.15, 0.42), "Rfwd": (0.55, -0.4, 0.73), "Rup": (0.3, 0.75, 0.2), "L": (0.3, -0.25, -0.05),
              "hips": (0.0, 0.86, 0.06)}
    follow = {"rot": {"hips": (0, 25, 0), "spine": (18, 30, 0), "chest": (8, 12, 0), "head": (-10, -28, 0)},
              "R": (0.2, -0.3, 0.3), "Rfwd": (0.6, -0.65, 0.45), "Rup": (0.3, 0.6, 0.3), "L": (0.3, -0.25, -0.1),
              "hips": (0.0, 0.86, 0.06)}
    keys = [(0.0, with_feet(feet, guard)), (0.26, with_feet(feet, wind)), (MELEE_HIT, with_feet(feet, strike)),
            (0.5, with_feet(feet, follow)), (0.85, with_feet(feet, guard))]
    return clip("combo_attack", 0.85, posed(rig, keys), loop=False, strike=MELEE_HIT, windUp=[0.0, 0.26],
                recovery=[MELEE_HIT, 0.85], ends=MELEE_END)


def punch(rig):
    """A straight right: guard, the fist drawn back, thrown on the hit with the hips turning behind it."""
    feet = stand(rig, 1.5, 0.14, -0.12)
    fist = {"Rfwd": (0, 1, 0), "Rup": (0, 0, -1), "Lfwd": (0, 1, 0), "Lup": (0, 0, -1)}
    guard = dict(fist, rot={"hips": (0, -10, 0), "spine": (6, -8, 0), "head": (-4, 8, 0)},
                 R=(-0.14, 0.16, 0.18), L=(0.12, 0.2, 0.26), hips=(0.0, 0.89, -0.02))
    drawn = dict(fist, rot={"hips": (0, -25, 0), "spine": (8, -22, 0), "head": (-4, 22, 0)},
                 R=(-0.2, 0.12, 0.02), L=(0.1, 0.2, 0.3), hips=(0.0, 0.88, -0.04))
    hit = dict(fist, rot={"hips": (0, 18, 0), "spine": (10, 22, 0), "chest": (4, 10, 0), "head": (-8, -28, 0)},
               R=(-0.04, 0.18, 0.5), L=(0.14, 0.16, 0.12), hips=(0.0, 0.87, 0.05))
    keys = [(0.0, with_feet(feet, guard)), (0.38, with_feet(feet, drawn)), (0.54, with_feet(feet, hit)),
            (PUNCH_HIT, with_feet(feet, hit)), (0.95, with_feet(feet, guard))]
    return clip("punch", 0.95, posed(rig, keys), loop=False, strike=PUNCH_HIT, windUp=[0.0, 0.38],
                recovery=[PUNCH_HIT, 0.95])


def gather(rig):
    """Crouching to pick grass or berries with the right hand; the grab is on the hit."""
    feet = stand(rig, 1.4, 0.12, -0.12)
    up = {"hips": (0.0, 0.93, 0.0), "rot": {"spine": (4, 0, 0)}, "R": (-0.24, -0.32, 0.03),
          "L": (0.24, -0.32, 0.02)}
    low = {"hips": (0.0, 0.6, -0.08), "rot": {"spine": (35, 0, 0), "chest": (15, 0, 0), "head": (-25, 0, 0)},
           "Rw": (-0.12, 0.18, 0.45), "Rfwd": (0.2, -0.5, 0.8), "L": (0.25, -0.1, 0.2)}
    grab = dict(low, Rw=(-0.1, 0.12, 0.5), Rfwd=(0.3, -0.6, 0.7), hips=(0.0, 0.58, -0.08))
    rise = {"hips": (0.0, 0.8, -0.03), "rot": {"spine": (18, 0, 0), "head": (-10, 0, 0)}, "R": (-0.12, -0.05, 0.3),
            "Rfwd": (0, 0.5, 0.8), "L": (0.25, -0.2, 0.15)}
    keys = [(0.0, with_feet(feet, up)), (0.36, with_feet(feet, low)), (GATHER_HIT, with_feet(feet, grab)),
            (0.7, with_feet(feet, rise)), (0.9, with_feet(feet, up))]
    return clip("gather", 0.9, posed(rig, keys), loop=False, strike=GATHER_HIT, windUp=[0.0, 0.36],
                recovery=[GATHER_HIT, 0.9])


def chop_keys(rig, t0, hit, end, feet):
    """An axe blow into a trunk at waist height: drawn back over the right shoulder, swung level into the wood."""
    ready = {"hips": (0.0, 0.9, -0.02), "rot": {"hips": (0, -10, 0), "spine": (8, -10, 0)},
             "R": (-0.16, -0.12, 0.3), "Rfwd": (0.2, 0.6, 0.7), "L": (-0.06, -0.2, 0.25)}
    wind = {"hips": (0.0, 0.91, -0.05), "rot": {"hips": (0, -30, 0), "spine": (0, -35, 0), "chest": (-5, -10, 0),
                                                "head": (-5, 40, 0)},
            "R": (-0.33, 0.22, -0.1), "Rfwd": (-0.25, 0.75, -0.6), "L": (-0.2, 0.05, 0.05)}
    strike = {"hips": (0.0, 0.86, 0.04), "rot": {"hips": (0, 15, 0), "spine": (14, 22, 0), "chest": (5, 8, 0),
                                                 "head": (-10, -25, 0)},
              "R": (-0.04, -0.18, 0.44), "Rfwd": (0.45, -0.12, 0.88), "L": (-0.08, -0.22, 0.36)}
    return [(t0, with_feet(feet, ready)), (t0 + (hit - t0) * 0.7, with_feet(feet, wind)),
            (hit, with_feet(feet, strike)), (hit + 0.08, with_feet(feet, strike)), (end, with_feet(feet, ready))]


def fell(rig):
    feet = stand(rig, 1.6, 0.16, -0.12)
    keys = chop_keys(rig, 0.0, FELL_HIT, 1.15, feet)
    return clip("fell", 1.15, posed(rig, keys), loop=False, strike=FELL_HIT, windUp=[0.0, FELL_HIT * 0.7],
                recovery=[FELL_HIT, 1.15])


def pick_keys(rig, t0, hit, end, feet):
    """A pickaxe blow: both hands on the haft, raised over the head, brought down into the rock in front."""
    ready = {"hips": (0.0, 0.9, -0.02), "rot": {"spine": (10, -5, 0)},
             "R": (-0.1, -0.1, 0.32), "Rfwd": (0.0, 0.55, 0.8), "L": (0.02, -0.22, 0.28), "Lfwd": (0, 0.55, 0.8)}
    wind = {"hips": (0.0, 0.93, -0.06), "rot": {"spine": (-12, -5, 0), "chest": (-8, 0, 0), "head": (-15, 0, 0)},
            "R": (-0.08, 0.5, 0.02), "Rfwd": (0.0, 0.2, -0.95), "L": (-0.02, 0.36, 0.06), "Lfwd": (0, 0.2, -0.95)}
    strike = {"hips": (0.0, 0.8, 0.02), "rot": {"spine": (30, 0, 0), "chest": (12, 0, 0), "head": (-25, 0, 0)},
              "R": (-0.06, -0.05, 0.45), "Rfwd": (0.0, -0.75, 0.65), "L": (0.0, -0.2, 0.36), "Lfwd": (0, -0.75, 0.65)}
    return [(t0, with_feet(feet, ready)), (t0 + (hit - t0) * 0.72, with_feet(feet, wind)),
            (t0 + (hit - t0) * 0.8, with_feet(feet, wind)), (hit, with_feet(feet, strike)),
            (hit + 0.1, with_feet(feet, strike)), (end, with_feet(feet, ready))]


def mine(rig):
    feet = stand(rig, 1.6, 0.14, -0.14)
    keys = pick_keys(rig, 0.0, MINE_HIT, 1.55, feet)
    return clip("mine", 1.55, posed(rig, keys), loop=False, strike=MINE_HIT, windUp=[0.0, MINE_HIT * 0.8],
                recovery=[MINE_HIT, 1.55])


def work_loop(rig, name, kind):
    """The looping work of building and making: chopping, picking, or kneeling and working with both hands."""
    if kind == "wood":
        feet = stand(rig, 1.6, 0.16, -0.12)
        keys = chop_keys(rig, 0.0, 0.65, 1.1, feet)
        return clip(name, 1.1, posed(rig, keys), strike=0.65)
    if kind == "stone":
        feet = stand(rig, 1.6, 0.14, -0.14)
        keys = pick_keys(rig, 0.0, 0.85, 1.3, feet)
        return clip(name, 1.3, posed(rig, keys), strike=0.85)
    kneel = {"FL": (0.12, 0.085, 0.3), "FR": (-0.12, 0.1, -0.38), "FRp": -60}

    def key(t, r, l, bow):
        return (t, with_feet(kneel, {"hips": (0.0, 0.52, -0.05),
                                     "rot": {"spine": (bow, 0, 0), "chest": (8, 0, 0), "head": (-20, 0, 0)},
                                     "Rw": r, "Lw": l, "Rfwd": (0.5, -0.4, 0.7), "Lfwd": (-0.5, -0.4, 0.7)}))
    keys = [key(0.0, (-0.1, 0.56, 0.42), (0.1, 0.54, 0.4), 30), key(0.3, (-0.05, 0.64, 0.4), (0.12, 0.5, 0.44), 32),
            key(0.6, (-0.12, 0.54, 0.44), (0.06, 0.6, 0.4), 28), key(0.9, (-0.04, 0.62, 0.41), (0.13, 0.52, 0.43), 32),
            key(1.2, (-0.1, 0.56, 0.42), (0.1, 0.54, 0.4), 30)]
    return clip(name, 1.2, posed(rig, keys))


def get_item(rig):
    """Bending to take something up from the ground and looking at it; one second."""
    feet = stand(rig, 1.3, 0.1, -0.1)
    up = {"hips": (0.0, 0.93, 0.0), "rot": {"spine": (3, 0, 0)}, "R": (-0.24, -0.32, 0.03), "L": (0.24, -0.32, 0.02)}
    low = {"hips": (0.0, 0.62, -0.1), "rot": {"spine": (38, 0, 0), "chest": (12, 0, 0), "head": (-25, 0, 0)},
           "Rw": (-0.1, 0.15, 0.42), "Rfwd": (0.2, -0.6, 0.7), "Lw": (0.15, 0.45, 0.25)}
    look = {"hips": (0.0, 0.92, 0.0), "rot": {"spine": (8, 0, 0), "head": (-20, 10, 0)},
            "R": (-0.08, 0.05, 0.3), "Rfwd": (0.5, 0.3, 0.8), "L": (0.22, -0.3, 0.05)}
    keys = [(0.0, with_feet(feet, up)), (0.35, with_feet(feet, low)), (0.45, with_feet(feet, low)),
            (0.75, with_feet(feet, look)), (1.0, with_feet(feet, look))]
    return clip("get_item", 1.0, posed(rig, keys), loop=False, strike=0.45)


def use_trap(rig):
    """Kneeling to set a trap in front and arming it with both hands, then rising; two seconds, the placing time."""
    kneel = {"FL": (0.12, 0.085, 0.28), "FR": (-0.12, 0.1, -0.36), "FRp": -60}
    up = with_feet(stand(rig, 1.2), {"hips": (0.0, 0.93, 0.0), "R": (-0.24, -0.32, 0.03), "L": (0.24, -0.32, 0.02)})

    def work(t, press):
        return (t, with_feet(kneel, {"hips": (0.0, 0.47 - 0.02 * press, -0.05),
                                     "rot": {"spine": (45 + 6 * press, 0, 0), "chest": (18, 0, 0),
                                             "head": (-35, 0, 0)},
                                     "Rw": (-0.1, 0.22 - 0.04 * press, 0.55), "Lw": (0.1, 0.22 - 0.04 * press, 0.55),
                                     "Rfwd": (0.3, -0.5, 0.8), "Lfwd": (-0.3, -0.5, 0.8)}))
    keys = [(0.0, up), work(0.45, 0.0), work(0.8, 1.0), work(1.05, 0.0), work(1.3, 1.0), work(1.55, 0.0),
            (2.0, up)]
    return clip("use_trap", 2.0, posed(rig, keys), loop=False)


def die(rig):
    """Hit, the knees give, a fall onto the back, and still: the last pose holds."""
    keys = [
        (0.0, with_feet(stand(rig), {"hips": (0.0, 0.93, 0.0), "rot": {"spine": (-8, 0, 0), "head": (-10, 0, 0)}})),
        (0.3, with_feet(stand(rig, 1.2, 0.02, 0.1), {"hips": (0.0, 0.66, -0.1),
                                                     "rot": {"hips": (-12, 10, 0), "spine": (-15, 0, 5),
                                                             "head": (20, 0, 0), "upper_arm_l": (-40, 0, 30),
                                                             "upper_arm_r": (-50, 0, -25),
                                                             "lower_arm_l": (-40, 0, 0),
                                                             "lower_arm_r": (-35, 0, 0)}})),
        (0.75, {"hips": (0.0, 0.16, -0.55),
                "rot": {"hips": (-82, 10, 0), "upper_leg_l": (-40, 0, 4), "lower_leg_l": (60, 0, 0),
                        "upper_leg_r": (-20, 0, -6), "lower_leg_r": (25, 0, 0), "spine": (6, 0, 0),
                        "head": (14, -20, 0), "upper_arm_l": (-120, 0, 50), "lower_arm_l": (-30, 0, 0),
                        "upper_arm_r": (-60, 0, -55), "lower_arm_r": (-20, 0, 0)}}),
        (0.9, {"hips": (0.0, 0.15, -0.58),
               "rot": {"hips": (-88, 10, 0), "upper_leg_l": (-28, 0, 4), "lower_leg_l": (42, 0, 0),
                       "upper_leg_r": (-8, 0, -6), "lower_leg_r": (10, 0, 0), "spine": (2, 0, 0),
                       "head": (6, -30, 0), "upper_arm_l": (-150, 0, 35), "lower_arm_l": (-20, 0, 0),
                       "upper_arm_r": (-12, 0, -58), "lower_arm_r": (-12, 0, 0), "foot_l": (20, 0, 0)}}),
        (1.5, {"hips": (0.0, 0.14, -0.58),
               "rot": {"hips": (-90, 10, 0), "upper_leg_l": (-30, 0, 5), "lower_leg_l": (45, 0, 0),
                       "upper_leg_r": (-6, 0, -8), "lower_leg_r": (6, 0, 0), "spine": (0, 0, 0),
                       "head": (4, -35, 0), "upper_arm_l": (-165, 0, 30), "lower_arm_l": (-15, 0, 0),
                       "upper_arm_r": (-6, 0, -60), "lower_arm_r": (-10, 0, 0), "foot_l": (20, 0, 0)}}),
    ]
    return clip("die", 1.5, posed(rig, keys), loop=False, holdsLastPose=True)


# ---- upper body (layer 1) --------------------------------------------------------------------------------------

GUN_AIM = {
    # wrist targets in the chest's frame: the right hand on the grip, the left under the barrel or round the hand
    "pistol": {"R": (-0.06, 0.16, 0.44), "L": (0.0, 0.13, 0.4), "Lfwd": (-0.6, 0.3, 0.7), "Lup": (0, 1, 0),
               "rot": {"spine": (0, -4, 0), "chest": (0, -2, 0), "head": (4, 6, 0)}},
    # the long guns: the stock in the right shoulder, the body bladed to the right, the head down on the sights
    "rifle": {"R": (-0.14, 0.12, 0.2), "L": (-0.03, 0.08, 0.44), "Lfwd": (-0.4, 0.2, 0.9), "Lup": (-0.7, 0.7, 0),
              "rot": {"spine": (0, -10, 0), "chest": (0, -6, 0), "head": (10, 16, -4)}},
    "shotgun": {"R": (-0.15, 0.1, 0.18), "L": (-0.04, 0.04, 0.41), "Lfwd": (-0.4, 0.2, 0.9), "Lup": (-0.7, 0.7, 0),
                "rot": {"spine": (0, -10, 0), "chest": (0, -6, 0), "head": (8, 16, -4)}},
}


def aim_key(kind, t, breath=0.0, **change):
    k = {name: v for name, v in GUN_AIM[kind].items()}
    k["Rfwd"] = (0.0, 0.0, 1.0)
    k["rot"] = dict(k["rot"])
    k["rot"]["spine"] = (k["rot"]["spine"][0] + breath, k["rot"]["spine"][1], 0)
    for name, v in change.items():
        k[name] = v
    return (t, k)


def gun_aim(rig, kind):
    keys = [aim_key(kind, 0.0), aim_key(kind, 1.0, 1.2), aim_key(kind, 2.0)]
    return clip(kind + "_aim", 2.0, posed(rig, keys, upper_only=True), rate=10)


def shifted(v, d):
    return tuple(a + b for a, b in zip(v, d))


def gun_shoot(rig, kind):
    """The kick of a shot; the rifle works its bolt and the shotgun its pump before coming back on aim."""
    a = GUN_AIM[kind]
    length = SHOOT[kind]
    kick = 0.05 if kind == "pistol" else 0.035
    keys = [aim_key(kind, 0.0),
            aim_key(kind, 0.05, R=shifted(a["R"], (0, 0.03, -kick)), L=shifted(a["L"], (0, 0.03, -kick)),
                    Rfwd=(0.0, 0.35, 0.94))]
    if kind == "rifle":  # the right hand leaves the grip for the bolt and comes back
        keys += [aim_key(kind, 0.22, R=shifted(a["R"], (0.02, 0.06, 0.05)), Rfwd=(0.3, 0.2, 0.9)),
                 aim_key(kind, 0.36, R=shifted(a["R"], (0.0, 0.05, -0.08)), Rfwd=(0.3, 0.2, 0.9)),
                 aim_key(kind, 0.5, R=shifted(a["R"], (0.02, 0.06, 0.05)), Rfwd=(0.3, 0.2, 0.9))]
    elif kind == "shotgun":  # the left hand pumps the fore-end back and forward
        keys += [aim_key(kind, 0.2), aim_key(kind, 0.32, L=shifted(a["L"], (0, 0, -0.12))),
                 aim_key(kind, 0.46)]
    keys.append(aim_key(kind, length))
    return clip(kind + "_shoot", length, posed(rig, keys, upper_only=True), loop=False, event="ShootFinished")


def gun_reload(rig, kind):
    """Reloading, timed to the gun's reload time: the gun comes in to the chest, the left hand fetches rounds from
    the belt and feeds them, and the gun goes back on aim as the clip ends."""
    a = GUN_AIM[kind]
    length = RELOAD[kind]
    low = {"R": (-0.08, -0.02, 0.3), "Rfwd": (0.25, 0.25, 0.9), "rot": {"spine": (8, 6, 0), "head": (-20, 0, 0)}}
    belt = (0.2, -0.45, 0.1)
    port = shifted(low["R"], (0.08, 0.02, 0.04))
    keys = [aim_key(kind, 0.0), (0.3, dict(low, L=(0.05, 0.0, 0.3)))]
    feeds = {"pistol": 1, "rifle": 3, "shotgun": 4}[kind]
    span = (length - 0.3 - 0.5) / feeds
    t = 0.3
    for _ in range(feeds):
        keys.append((t + span * 0.45, dict(low, L=belt)))
        keys.append((t + span, dict(low, L=port)))
        t += span
    if kind == "pistol":  # rack the slide
        keys.append((length - 0.35, dict(low, L=shifted(port, (0, 0.06, -0.08)))))
    keys.append(aim_key(kind, length))
    return clip(kind + "_reload", length, posed(rig, keys, upper_only=True), loop=False, event="OnReloadFinished")


def bomb(rig, name):
    """The bomb in the right hand: held at the side, drawn back to throw while the button is held, and thrown
    overarm (it leaves the hand by 0.3 s)."""
    carry = {"R": (-0.2, -0.12, 0.22), "Rfwd": (0, 0, 1), "L": (0.2, -0.28, 0.1), "rot": {"spine": (2, 0, 0)}}
    cocked = {"R": (-0.32, 0.32, -0.12), "Rfwd": (0, 1, -0.2), "L": (0.22, 0.12, 0.35),
              "rot": {"spine": (-6, -25, 0), "chest": (-6, -10, 0), "head": (4, 25, 0)}}
    release = {"R": (-0.1, 0.3, 0.42), "Rfwd": (0, 0.6, 0.8), "L": (0.2, -0.2, 0.0),
               "rot": {"spine": (10, 15, 0), "chest": (6, 8, 0), "head": (-6, -15, 0)}}
    through = {"R": (0.02, -0.15, 0.4), "Rfwd": (0.2, -0.5, 0.8), "L": (0.22, -0.25, -0.02),
               "rot": {"spine": (16, 20, 0), "chest": (8, 8, 0), "head": (-10, -18, 0)}}
    if name == "bomb_idle":
        keys = [(0.0, carry), (1.0, dict(carry, R=(-0.2, -0.11, 0.23))), (2.0, carry)]
        return clip(name, 2.0, posed(rig, keys, upper_only=True), rate=10)
    if name == "bomb_hold":
        keys = [(0.0, cocked), (0.6, dict(cocked, R=(-0.32, 0.34, -0.14))), (1.2, cocked)]
        return clip(name, 1.2, posed(rig, keys, upper_only=True), rate=10)
    keys = [(0.0, cocked), (0.18, release), (0.3, through), (0.6, carry)]
    return clip(name, 0.6, posed(rig, keys, upper_only=True), loop=False, event="HeavyAttackShootFinished",
                release=0.18)


def flinch(rig):
    """A short jolt of the chest and head when hit; the layer above everything plays it and lets go."""
    keys = [(0.0, {"rot": {"chest": (0.01, 0, 0)}}),
            (0.08, {"rot": {"chest": (-14, 8, 0), "neck": (-6, 0, 0), "head": (-12, -8, 0)}}),
            (0.35, {"rot": {"chest": (0.01, 0, 0)}})]
    return clip("flinch", 0.35, posed(rig, keys, upper_only=True), loop=False)


def build():
    rig = R.Rig()
    clips = [SURVIVOR["idle"](rig), SURVIVOR["walk"](rig), SURVIVOR["run"](rig), turn(rig, "L"), turn(rig, "R"),
             airborne(rig, True), airborne(rig, False), crouch(rig), climb(rig),
             armed_idle(rig), armed_walk(rig, "walk_forward", 0), armed_walk(rig, "walk_back", 180),
             armed_walk(rig, "walk_left", 90), armed_walk(rig, "walk_right", -90),
             armed_run(rig, "armed_run", "pistol"), armed_run(rig, "rifle_run", "rifle"),
             melee(rig), punch(rig), gather(rig), fell(rig), mine(rig),
             work_loop(rig, "work_hands", "hands"), work_loop(rig, "work_wood", "wood"),
             work_loop(rig, "work_stone", "stone"), get_item(rig), use_trap(rig), die(rig)]
    for kind in ("pistol", "rifle", "shotgun"):
        clips += [gun_aim(rig, kind), gun_shoot(rig, kind), gun_reload(rig, kind)]
    clips += [bomb(rig, "bomb_idle"), bomb(rig, "bomb_hold"), bomb(rig, "bomb_throw"), flinch(rig)]
    return Model("Humanoid", [], rig=rig, clips=clips, extras=SURVIVOR["rig_extras"]())
