#!/usr/bin/env python3
"""Writes the weather's and the shadow's shader files (assets/shaders/...) from the GLSL below, which is easier to
read and edit here than inside JSON strings. Run it after changing a shader and commit both.

    python3 tools/weather/shaders.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FULL_VERTEX = """#version 300 es
uniform float uFlip;
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner.x, corner.y * uFlip, 0.0, 1.0);
}
"""
# Shared by both weather passes: falling rain streaks (red channel of _RainPic) or snow flakes (green channel); snow
# falls where the fog is white.
FALL = """
float Snowiness(vec3 fog) { return smoothstep(0.78, 0.88, min(fog.r, min(fog.g, fog.b))); }
// Two layers of the fall, the near one larger and faster; 0..1 of cover.
float Fall(sampler2D pic, vec2 uv, float aspect, float t, float snow) {
  vec2 p = vec2(uv.x * aspect, uv.y);
  float rain = 0.0;
  if (snow < 0.999) {
    vec2 slant = vec2(p.x + p.y * 0.18, p.y);
    float a = textureLod(pic, fract(slant * vec2(2.2, 1.1) + vec2(0.0, t * 1.7)), 0.0).r;
    float b = textureLod(pic, fract(slant * vec2(3.6, 1.8) + vec2(0.37, t * 1.15)), 0.0).r;
    rain = max(a, b * 0.6);
  }
  float flakes = 0.0;
  if (snow > 0.001) {
    vec2 sway = vec2(sin(t * 0.9 + p.y * 5.0) * 0.02, 0.0);
    float a = textureLod(pic, fract(p * 1.3 + sway + vec2(t * 0.03, t * 0.21)), 0.0).g;
    float b = textureLod(pic, fract(p * 2.3 - sway + vec2(0.5 - t * 0.02, t * 0.13)), 0.0).g;
    flakes = max(a, b * 0.7);
  }
  return mix(rain, flakes, snow);
}
"""
FOG_FRAGMENT = """#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _NoiseTex;
uniform sampler2D _RainPic;
uniform vec4 _FrustumCornersRay0;  // bottom left, one metre deep
uniform vec4 _FrustumCornersRay1;  // bottom right
uniform vec4 _FrustumCornersRay2;  // top right
uniform vec4 _FrustumCornersRay3;  // top left
uniform vec3 uCameraPosition;
uniform vec2 uCameraNearFar;
uniform float _FogDensity;
uniform vec4 _FogColor;
uniform vec4 _FloorFogColor;
uniform float _FogStart;
uniform float _FogEnd;
uniform float _FogLineStart;
uniform float _FogLineEnd;
uniform float _FogXSpeed;
uniform float _FogYSpeed;
uniform float _NoiseAmount;
uniform float _NoFogDis;
uniform vec4 _TargetPos;
uniform vec4 _TargetForward;
uniform float _ViewAngle;
uniform float _FogType;
uniform float _RainDensity;
out vec4 fragColor;
""" + FALL + """
void main() {
  vec3 scene = texture(_MainTex, vUv).rgb;
  float depth = texture(_CameraDepthTexture, vUv).r;
  float n = uCameraNearFar.x, f = uCameraNearFar.y;
  float eyeDepth = 2.0 * n * f / (f + n - (depth * 2.0 - 1.0) * (f - n));
  vec3 ray = mix(mix(_FrustumCornersRay0.xyz, _FrustumCornersRay1.xyz, vUv.x),
                 mix(_FrustumCornersRay3.xyz, _FrustumCornersRay2.xyz, vUv.x), vUv.y);
  bool sky = depth >= 0.99999;
  vec3 world = uCameraPosition + ray * eyeDepth;
  float dist = sky ? 1e5 : length(world - uCameraPosition);
  float t = _RainDensity;

  // Drifting banks: two scales of noise on the ground plane (for the sky, where the ray meets a plane far up).
  vec2 at = sky ? (uCameraPosition.xz + normalize(ray).xz * 60.0) : world.xz;
  float n1 = textureLod(_NoiseTex, fract(at * 0.035 + t * vec2(_FogXSpeed, _FogYSpeed) * 0.3), 0.0).r;
  float n2 = textureLod(_NoiseTex, fract(at * 0.09 - t * vec2(_FogYSpeed, _FogXSpeed) * 0.5), 0.0).g;
  float noise = n1 * 0.65 + n2 * 0.35;
  float drift = mix(1.0, 0.55 + noise * 0.9, clamp(_NoiseAmount, 0.0, 1.0));

  // Distance fog: soft from the camera, whole at the weather's fog distance; denser weathers close in sooner.
  float reach = max(_FogLineEnd - _FogLineStart, 0.1);
  float line = clamp((dist - _FogLineStart) / reach, 0.0, 1.0);
  line = line * line * (3.0 - 2.0 * line);
  // The haze begins a few metres out, so the ground at the camera's feet stays crisp.
  float haze = 1.0 - exp(-_FogDensity * max(dist - _FogLineStart - 4.0, 0.0));
  float fog = clamp(max(line, haze) * drift, 0.0, 1.0);
  if (sky) {
    // The sky keeps its colour overhead and sinks into the fog at the horizon.
    float up = clamp(normalize(ray).y, 0.0, 1.0);
    fog = (1.0 - smoothstep(0.0, 0.25 + _FogDensity * 6.0, up)) * mix(0.85, 1.0, noise);
  }

  // Ground mist: low down and further off, in the weather's floor colour.
  float low = 1.0 - smoothstep(_FogStart, _FogEnd + 1.5, world.y);
  float floorMist = sky ? 0.0 : low * smoothstep(3.0, 18.0, dist) * (0.25 + 0.5 * noise) * 0.55;

  // The player stays clear: fog thins within a few metres of the target.
  vec3 fromTarget = world - _TargetPos.xyz;
  float near = 1.0 - smoothstep(_NoFogDis, _NoFogDis + 5.0, length(fromTarget));
  if (_ViewAngle < 179.0 && dot(_TargetForward.xyz, _TargetForward.xyz) > 0.0) {
    float cosHalf = cos(radians(_ViewAngle * 0.5));
    near *= step(cosHalf, dot(normalize(fromTarget + vec3(1e-4)), normalize(_TargetForward.xyz)));
  }
  float keep = sky ? 1.0 : 1.0 - near * 0.85;

  vec3 color = mix(scene, _FloorFogColor.rgb, floorMist * keep);
  color = mix(color, _FogColor.rgb, fog * keep);

  if (textureSize(_RainPic, 0).x > 1) {
    float snow = Snowiness(_FogColor.rgb);
    vec2 size = vec2(textureSize(_MainTex, 0));
    float fall = Fall(_RainPic, vUv, size.x / size.y, t, snow);
    vec3 tint = mix(vec3(0.78, 0.84, 0.9), vec3(1.0), snow);
    color = mix(color, tint, fall * mix(0.32, 0.8, snow));
  }
  fragColor = vec4(color, 1.0);
}
"""
RAIN_FRAGMENT = """#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _RainPic;
uniform vec4 uFogColor;
uniform float uTime;
out vec4 fragColor;
""" + FALL + """
void main() {
  vec3 color = texture(_MainTex, vUv).rgb;
  if (textureSize(_RainPic, 0).x > 1) {
    float snow = Snowiness(uFogColor.rgb);
    vec2 size = vec2(textureSize(_MainTex, 0));
    float fall = Fall(_RainPic, vUv, size.x / size.y, uTime, snow);
    vec3 tint = mix(vec3(0.78, 0.84, 0.9), vec3(1.0), snow);
    color = mix(color, tint, fall * mix(0.32, 0.8, snow));
  }
  fragColor = vec4(color, 1.0);
}
"""
PROJ_VERTEX = """#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 6) in mat4 aModel;
uniform mat4 uViewProjection;
invariant gl_Position;  // the receiver is drawn again over itself: same triangles, same depths
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  gl_Position = uViewProjection * world;
}
"""
PROJ_FRAGMENT = """#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
uniform mat4 uProjector;
uniform sampler2D _ShadowTex;
uniform vec4 _ShadowLightness;
uniform vec4 _ProjDir;
uniform vec4 _ShadowColor;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
out vec4 fragColor;
void main() {
  vec3 p = (uProjector * vec4(vWorld, 1.0)).xyz;
  if (any(greaterThan(abs(p), vec3(1.0)))) discard;
  // Only faces turned towards the light take the shadow.
  vec3 n = normalize(vNormal);
  float facing = smoothstep(0.0, 0.25, dot(n, -normalize(_ProjDir.xyz)));
  // The picture's rows run from the top, as the shadow camera drew them.
  vec2 uv = vec2(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5);
  // Lit ground (most of it) is left after one read; near a shadow four filtered taps round the point soften the
  // edge over sixteen texels.
  if (texture(_ShadowTex, uv).r > 0.999) discard;
  vec2 texel = 1.0 / vec2(textureSize(_ShadowTex, 0));
  vec4 taps = vec4(texture(_ShadowTex, uv + vec2(-1.0, -1.0) * texel).r, texture(_ShadowTex, uv + vec2(1.0, -1.0) * texel).r,
                   texture(_ShadowTex, uv + vec2(-1.0, 1.0) * texel).r, texture(_ShadowTex, uv + vec2(1.0, 1.0) * texel).r);
  float dark = 1.0 - dot(taps, vec4(0.25));
  if (dark < 0.004) discard;
  // Fades out towards the far end of the volume and its sides.
  float fall = 1.0 - smoothstep(0.2, 1.0, p.z);
  float edge = 1.0 - smoothstep(0.75, 1.0, max(abs(p.x), abs(p.y)));
  float fog = 0.0;
  if (uFogOn > 0.5) {
    float ft = clamp((distance(uCameraPosition, vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fog = ft * ft * (3.0 - 2.0 * ft);
  }
  float alpha = dark * (1.0 - _ShadowLightness.r) * facing * fall * edge * (1.0 - fog);
  fragColor = vec4(_ShadowColor.rgb, alpha);
}
"""
def write(path, vertex, fragment, **extra):
    shader = {"vertex": vertex, "fragment": fragment}
    shader.update(extra)
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump({"shader": shader}, f, indent=2)
        f.write("\n")
write("assets/shaders/MyShader/Fog With Noise.json", FULL_VERTEX, FOG_FRAGMENT, depthWrite=False)
write("assets/shaders/MyShader/CamRainShader.json", FULL_VERTEX, RAIN_FRAGMENT, depthWrite=False)
write("assets/shaders/Projector/Shadow.json", PROJ_VERTEX, PROJ_FRAGMENT, blend="alpha", cull="back", queue=2999)
