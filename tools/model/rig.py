"""The shared humanoid rig, posing, leg reach and clips.

Every character uses the same bones, so a garment made for one skeleton follows another by bone name. In the
rest (bind) pose the figure stands at the origin, feet on y = 0, facing +z, arms hanging at its sides; each bone's
rest frame is unrotated, so a pose is simply a rotation per bone in its parent's frame. The figure's left is +x.
"""
import math

from . import vmath as vm

# (bone, parent, rest position in metres). The order is the skin's joint order: index 17 is the head attachment
# and the last entry the right hand's tool attachment, which the game's bone list relies on.
HUMANOID = [
    ("hips", None, (0.0, 0.95, 0.0)),
    ("spine", "hips", (0.0, 1.07, 0.0)),
    ("chest", "spine", (0.0, 1.24, -0.01)),
    ("neck", "chest", (0.0, 1.47, -0.02)),
    ("head", "neck", (0.0, 1.56, 0.0)),
    ("upper_arm_l", "chest", (0.2, 1.42, -0.02)),
    ("lower_arm_l", "upper_arm_l", (0.23, 1.15, -0.02)),
    ("hand_l", "lower_arm_l", (0.245, 0.91, 0.0)),
    ("upper_arm_r", "chest", (-0.2, 1.42, -0.02)),
    ("lower_arm_r", "upper_arm_r", (-0.23, 1.15, -0.02)),
    ("hand_r", "lower_arm_r", (-0.245, 0.91, 0.0)),
    ("upper_leg_l", "hips", (0.1, 0.91, 0.0)),
    ("lower_leg_l", "upper_leg_l", (0.1, 0.5, 0.0)),
    ("foot_l", "lower_leg_l", (0.1, 0.085, -0.01)),
    ("upper_leg_r", "hips", (-0.1, 0.91, 0.0)),
    ("lower_leg_r", "upper_leg_r", (-0.1, 0.5, 0.0)),
    ("foot_r", "lower_leg_r", (-0.1, 0.085, -0.01)),
    ("head_root", "head", (0.0, 1.56, 0.0)),
    ("weapon_root", "hand_r", (-0.25, 0.83, 0.03)),
]

HEAD_ATTACHMENT = "head_root"
TOOL_ATTACHMENT = "weapon_root"
ROOT_BONE = "hips"
UPPER_BODY_BONE = "spine"


class Rig:
    def __init__(self, bones=HUMANOID):
        self.bones = [b[0] for b in bones]
        self.parent = {b[0]: b[1] for b in bones}
        self.rest = {b[0]: tuple(b[2]) for b in bones}
        self.local = {}
        for name, parent, pos in bones:
            self.local[name] = pos if parent is None else vm.sub(pos, self.rest[parent])

    def length(self, bone, child):
        return vm.length(vm.sub(self.rest[child], self.rest[bone]))

    def solve(self, pose):
        """World (position, rotation) of every bone for a pose."""
        out = {}
        for b in self.bones:
            q = pose.rot.get(b, vm.QID)
            t = pose.hips if b == ROOT_BONE and pose.hips is not None else self.local[b]
            p = self.parent[b]
            if p is None:
                out[b] = (t, q)
            else:
                pp, pq = out[p]
                out[b] = (vm.add(pp, vm.qrot(pq, t)), vm.qmul(pq, q))
        return out


class Pose:
    """Rotations per bone in the parent's frame, and the hips' position (None keeps the rest position)."""

    def __init__(self, hips=None):
        self.rot = {}
        self.hips = hips

    def turn(self, bone, x=0.0, y=0.0, z=0.0):
        """Adds a rotation in degrees to a bone: +x bows forward (spine, head, knee back), +z leans to the left."""
        self.rot[bone] = vm.qnorm(vm.qmul(self.rot.get(bone, vm.QID), vm.qeuler(x, y, z)))
        return self


def swing_arm(pose, side, forward=0.0, out=0.0, elbow=0.0, twist=0.0):
    """Arm angles in degrees: forward raises the arm to the front, out away from the body, elbow bends forward."""
    s = 1.0 if side == "L" else -1.0
    pose.turn("upper_arm_" + side.lower(), x=-forward, z=s * out, y=s * twist)
    pose.turn("lower_arm_" + side.lower(), x=-elbow)


def bend_limb(rig, pose, world, bones, parent_q, target, pole, slack, fallback=None):
    """Turns a two-bone limb, `bones` its upper and lower bone and the bone at its tip, so that the tip lands on a
    point in the rig's space with the middle joint bent towards `pole`, reaching at most `slack` metres short of
    straight. `world` is the solved pose before the turn and `parent_q` the world rotation of the limb's parent.
    With a `fallback` direction, a pole lying along the limb bends the joint that way instead. Returns the lower
    bone's new world rotation."""
    upper, lower, tip = bones
    S = world[upper][0]
    a, b = rig.length(upper, lower), rig.length(lower, tip)
    d = vm.sub(target, S)
    L = min(max(vm.length(d), 0.05), a + b - slack)
    u = vm.norm(d)
    perp = vm.sub(pole, vm.mul(u, vm.dot(pole, u)))
    if fallback is None or vm.length(perp) > 1e-6:
        perp = vm.norm(perp)
    else:
        perp = fallback
    x = (a * a - b * b + L * L) / (2 * L)
    h = math.sqrt(max(0.0, a * a - x * x))
    J = vm.add(S, vm.add(vm.mul(u, x), vm.mul(perp, h)))
    T = vm.add(S, vm.mul(u, L))
    uq = world[upper][1]
    wt = vm.qmul(vm.qbetween(vm.qrot(uq, vm.sub(rig.rest[lower], rig.rest[upper])), vm.sub(J, S)), uq)
    pose.rot[upper] = vm.qnorm(vm.qmul(vm.qconj(parent_q), wt))
    ws = vm.qmul(vm.qbetween(vm.qrot(wt, vm.sub(rig.rest[tip], rig.rest[lower])), vm.sub(T, J)), wt)
    pose.rot[lower] = vm.qnorm(vm.qmul(vm.qconj(wt), ws))
    return ws


def reach_leg(rig, pose, side, ankle, foot_pitch=0.0):
    """Bends a leg so its ankle lands on a point in the rig's space, knee forward; the foot points straight ahead
    (+z), pitched `foot_pitch` degrees (positive lifts the toes), so a planted foot does not twist."""
    ul, ll, ft = "upper_leg_" + side.lower(), "lower_leg_" + side.lower(), "foot_" + side.lower()
    for b in (ul, ll, ft):
        pose.rot.pop(b, None)
    world = rig.solve(pose)
    hq = world["hips"][1]
    ws = bend_limb(rig, pose, world, (ul, ll, ft), hq, ankle, vm.qrot(hq, (0.0, 0.0, 1.0)), 1e-4)
    wf = vm.qaxis((1, 0, 0), -foot_pitch)
    pose.rot[ft] = vm.qnorm(vm.qmul(vm.qconj(ws), wf))


class Clip:
    """A named clip sampled from a pose function at a fixed rate; `extras` is the metadata the game reads."""

    def __init__(self, name, length, pose_at, rate=20.0, loop=True, **extras):
        self.name = name
        self.length = length
        n = max(2, int(round(length * rate)) + 1)
        self.times = [length * i / (n - 1) for i in range(n)]
        self.poses = [pose_at(t) for t in self.times]
        self.extras = dict(extras, length=round(length, 4), loop=loop)


HEEL = (0.0, -0.085, -0.05)  # from the ankle, metres
TOE = (0.0, -0.085, 0.15)
HEEL_STRIKE, TOE_OFF = 15.0, 35.0  # degrees the foot is tipped at touch-down and lift-off
HEEL_SHARE, TOE_SHARE = 0.15, 0.35  # parts of the stance spent rolling onto the sole and off the toes


def _rolled(planted_ankle, pivot, pitch):
    """Ankle position while a foot rocks about a fixed heel or toe point by `pitch` degrees (+ lifts the toes)."""
    q = vm.qaxis((1, 0, 0), -pitch)
    pv = vm.add(planted_ankle, pivot)
    return vm.add(pv, vm.qrot(q, vm.mul(pivot, -1.0)))


def gait(rig, period, stride, duty, lift, bob, in_place=False, hips_height=None, stance_width=0.0, upper=None,
         lean=0.0, shift=0.0, sway=0.015, twist=6.0):
    """A walking or running cycle as a pose function of time, and the ground speed in m/s.

    Each foot bears weight for `duty` of the cycle (above 0.5 walks, below runs with a flight phase), rolling
    from the heel onto the sole and off the toes about points that stay put on the ground, so nothing slides;
    the hips travel `stride` metres forward (+z) per period. With `in_place` the ground moves backwards under a
    figure that stays at the origin instead (NPCs, whose navigation moves them). `shift` moves where the feet land
    relative to the hips (negative: further back). `upper(pose, phase)` adds the arms, chest and head.
    """
    hy = rig.rest["hips"][1] if hips_height is None else hips_height
    ay = rig.rest["foot_l"][1]
    speed = stride / period

    def planted(side, cycle, off):
        x = rig.rest["foot_" + side.lower()][0] + (stance_width if side == "L" else -stance_width)
        z = (cycle - off) * period * speed + stride * duty / 2.0 + shift + rig.rest["foot_" + side.lower()][2]
        return (x, ay, z)

    def stance(ankle, s):
        if s < HEEL_SHARE:
            pitch = HEEL_STRIKE * (1 - s / HEEL_SHARE) ** 2
            return _rolled(ankle, HEEL, pitch), pitch
        if s > 1 - TOE_SHARE:
            k = (s - (1 - TOE_SHARE)) / TOE_SHARE
            pitch = -TOE_OFF * k * k
            return _rolled(ankle, TOE, pitch), pitch
        return ankle, 0.0

    def foot(side, t):
        off = 0.0 if side == "L" else 0.5
        ph = (t / period + off) % 1.0
        cycle = math.floor(t / period + off)
        if ph < duty:
            pos, pitch = stance(planted(side, cycle, off), ph / duty)
        else:
            s = (ph - duty) / (1.0 - duty)
            a, pa = stance(planted(side, cycle, off), 1.0)
            b, pb = stance(planted(side, cycle + 1, off), 0.0)
            e = s * s * (3 - 2 * s)
            pos = vm.lerp(a, b, e)
            pos = (pos[0], pos[1] + lift * math.sin(math.pi * s) ** 1.5, pos[2])
            pitch = pa + (pb - pa) * e + 10.0 * math.sin(math.pi * s)
        if in_place:
            pos = (pos[0], pos[1], pos[2] - speed * t)
        return pos, pitch

    def pose_at(t):
        hz = 0.0 if in_place else speed * t
        ph = (t / period) % 1.0
        y = hy - bob * (0.5 + 0.5 * math.cos(4 * math.pi * (ph - duty / 2.0)))
        # weight shifts over the foot that is down; the hip swings forward with its own leg
        over = math.cos(2 * math.pi * (ph - duty / 2.0))
        p = Pose(hips=(sway * over, y, hz + rig.rest["hips"][2]))
        p.turn("hips", x=lean, y=-twist * math.cos(2 * math.pi * ph), z=2.5 * over)
        for side in ("L", "R"):
            ankle, pitch = foot(side, t)
            reach_leg(rig, p, side, ankle, pitch)
            p.targets = getattr(p, "targets", {})
            p.targets[side] = ankle
        if upper:
            upper(p, ph)
        return p

    return pose_at, speed


def reach_error(rig, clip):
    """Largest distance in metres between where the gait put an ankle and where the leg could reach (slip)."""
    worst = 0.0
    for p in clip.poses:
        world = rig.solve(p)
        for side, target in getattr(p, "targets", {}).items():
            worst = max(worst, vm.length(vm.sub(world["foot_" + side.lower()][0], target)))
    return worst


def keyed(rig, keys, plant=None):
    """A pose function through key poses: [(time, {bone: (x, y, z) degrees}, hips position or None)], eased
    between keys. `plant` = {side: ankle position} keeps those feet fixed on the ground throughout."""
    def ease(s):
        return s * s * (3 - 2 * s)

    def pose_at(t):
        k = 0
        while k < len(keys) - 2 and t > keys[k + 1][0]:
            k += 1
        t0, a, ha = keys[k]
        t1, b, hb = keys[min(k + 1, len(keys) - 1)]
        s = 0.0 if t1 <= t0 else ease(min(1.0, max(0.0, (t - t0) / (t1 - t0))))
        ha = ha or rig.rest["hips"]
        hb = hb or rig.rest["hips"]
        p = Pose(hips=vm.lerp(ha, hb, s))
        for bone in set(a) | set(b):
            ea, eb = a.get(bone, (0, 0, 0)), b.get(bone, (0, 0, 0))
            p.turn(bone, *[x + (y - x) * s for x, y in zip(ea, eb)])
        for side, ankle in (plant or {}).items():
            reach_leg(rig, p, side, ankle)
        return p
    return pose_at
