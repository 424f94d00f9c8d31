#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Decal.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace engine {

namespace {

const Color kDefaultSun = Color::Hex(0xFFF4E0);
const Vec3 kDefaultSunDirection = Normalize(Vec3(0.35f, -0.8f, 0.45f));
const Color kDefaultAmbient = Color(0.42f, 0.45f, 0.5f);

// One triangle over the whole target; TRIANGLE_DEPTH places it in depth.
const char* kCornerTriangleBody = R"(
uniform float uFlip;
out vec2 vUv;
out vec2 vNdc;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  vNdc = corner;
  gl_Position = vec4(corner.x, corner.y * uFlip, TRIANGLE_DEPTH, 1.0);
}
)";
const std::string kFullScreenVertex =
    std::string("#version 300 es\n#define TRIANGLE_DEPTH 0.0\n") + kCornerTriangleBody;
// The sky's triangle lies on the far plane, so drawn after the opaque things it fills only the pixels they left.
const std::string kSkyVertex = std::string("#version 300 es\n#define TRIANGLE_DEPTH 1.0\n") + kCornerTriangleBody;

// The sky: a gradient from the horizon colour up to the sky colour, by the height of the view ray.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uSky;
uniform vec4 uHorizon;
out vec4 fragColor;
void main() {
  vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = clamp(dir.y, 0.0, 1.0);
  fragColor = vec4(mix(uHorizon.rgb, uSky.rgb, pow(up, 0.55)), 1.0);
}
)";

const char* kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUv); }
)";

const char* kGreyscaleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() {
  vec4 c = texture(uSource, vUv);
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(grey), c.a);
}
)";

// Edge smoothing: where the brightness changes sharply, blend along the edge's direction.
const char* kFxaaFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// Where the brightness changes sharply, blend with the pixels along the edge's direction, one to four pixels off.
// Every tap falls on a texel centre, so all are read whole, unfiltered (a software renderer filters at a high
// price), and held to the picture at its border as the sampler would.
vec3 Texel(ivec2 at, ivec2 last) { return texelFetch(uSource, clamp(at, ivec2(0), last), 0).rgb; }
void main() {
  ivec2 last = textureSize(uSource, 0) - 1;
  ivec2 at = ivec2(vUv / uTexel);
  vec3 m = Texel(at, last);
  float lm = Luma(m);
  float lnw = Luma(Texel(at + ivec2(-1, 1), last));
  float lne = Luma(Texel(at + ivec2(1, 1), last));
  float lsw = Luma(Texel(at + ivec2(-1, -1), last));
  float lse = Luma(Texel(at + ivec2(1, -1), last));
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float soften = max((lnw + lne + lsw + lse) * 0.03125, 0.0078125);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + soften), vec2(-8.0), vec2(8.0));
  ivec2 near = ivec2(round(dir / 3.0));
  ivec2 far = ivec2(round(dir * 0.5));
  vec3 inner = 0.5 * (Texel(at - near, last) + Texel(at + near, last));
  vec3 outer = 0.5 * inner + 0.25 * (Texel(at - far, last) + Texel(at + far, last));
  float lo2 = Luma(outer);
  // The far taps may cross another edge: then only the near ones count.
  vec3 smoothed = (lo2 < lo || lo2 > hi) ? mix(m, inner, 0.5) : mix(m, outer, 0.75);
  fragColor = vec4(hi - lo < max(0.04, hi * 0.12) ? m : smoothed, 1.0);
}
)";

// Particles: camera-facing quads already placed in the world, tinted by their colour, fading into the fog (glow
// fades away instead).
const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kParticleFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uSprite;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
uniform float uAdditive;
out vec4 fragColor;
void main() {
  vec4 c = texture(uSprite, vUv) * vColor;
  float d = distance(uCameraPosition, vWorld);
  float t = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  float fog = uFogOn * t * t * (3.0 - 2.0 * t);
  if (uAdditive > 0.5)
    fragColor = vec4(c.rgb * c.a * (1.0 - fog), 1.0);
  else
    fragColor = vec4(mix(c.rgb, uFogColor.rgb, fog), c.a);
}
)";

Renderer* gCurrent = nullptr;
std::vector<Ref<Component>>& CameraListeners() {
  static std::vector<Ref<Component>> listeners;
  return listeners;
}
bool gInvertCulling = false;

constexpr float kNearW = 1e-4f;      // clip-space w in front of the eye below which a corner counts as behind it
constexpr float kClipMargin = 1.0f;  // pixels kept round a projected box for rounding at its edges
constexpr int kDotSize = 32;         // pixels across the default particle's soft dot
constexpr const char* kEdgeSmoothing = Camera::kEdgeSmoothing;
// Of a projector's volume (-1..1): what a picture's soft edge reaches past the box of the thing drawn in it.
constexpr float kPictureMargin = 0.02f;

/// The picture a particle without a sprite shows: a white dot, opaque in the middle and soft to the edge.
std::shared_ptr<Texture> MakeDot() {
  std::vector<uint8_t> pixels(kDotSize * kDotSize * 4);
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      float dx = (x + 0.5f) / kDotSize * 2.0f - 1.0f, dy = (y + 0.5f) / kDotSize * 2.0f - 1.0f;
      float r = std::sqrt(dx * dx + dy * dy);
      float alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
      alpha = alpha * alpha * (3.0f - 2.0f * alpha);
      uint8_t* p = &pixels[(y * kDotSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  Texture::Options options;
  return Texture::FromPixels(kDotSize, kDotSize, pixels.data(), options);
}

struct ParticleVertex {
  Vec3 position;
  Vec4 color;
  Vec2 uv;
};

struct Plane {
  Vec3 normal;
  float d;
};

/// The six planes of a view, facing inwards.
std::array<Plane, 6> FrustumPlanes(const Mat4& viewProjection) {
  Mat4 t = glm::transpose(viewProjection);
  Vec4 rows[4] = {t[0], t[1], t[2], t[3]};
  Vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  std::array<Plane, 6> planes;
  for (int i = 0; i < 6; ++i) {
    float length = glm::length(Vec3(raw[i]));
    planes[i] = {Vec3(raw[i]) / length, raw[i].w / length};
  }
  return planes;
}

bool Outside(const std::array<Plane, 6>& planes, const Bounds& box) {
  for (const Plane& plane : planes) {
    Vec3 farthest(plane.normal.x >= 0 ? box.max.x : box.min.x, plane.normal.y >= 0 ? box.max.y : box.min.y,
                  plane.normal.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(plane.normal, farthest) + plane.d < 0) return true;
  }
  return false;
}

/// Whether a box lies wholly on the negative side of a plane; a zero plane culls nothing.
bool BehindPlane(const Vec4& plane, const Bounds& box) {
  Vec3 normal(plane);
  if (normal == Vec3(0.0f)) return false;
  Vec3 farthest(normal.x >= 0 ? box.max.x : box.min.x, normal.y >= 0 ? box.max.y : box.min.y,
                normal.z >= 0 ? box.max.z : box.min.z);
  return glm::dot(normal, farthest) + plane.w < 0;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
         a.max.z >= b.min.z;
}

/// One thing to draw this camera: a sub-mesh with a material at a place.
struct Item {
  Mesh* mesh;
  Mesh::SubMesh sub;
  Material* material;
  Mat4 matrix;
  int queue;
  float distance;
  int layer;
  Bounds bounds;
  int palette;  // index of the bone matrices bending it, -1 for a rigid thing
  // A run of a tiled mesh's tiles (the sub-mesh's range is theirs): a second pass may draw only some of them.
  const std::vector<Mesh::Tile>* tiles;
  size_t tileBegin, tileEnd;
};

struct Program {
  GLuint name = 0;
  std::map<std::string, GLint, std::less<>> locations;
  GLint At(std::string_view uniform) {
    auto it = locations.find(uniform);
    if (it != locations.end()) return it->second;
    GLint location = glGetUniformLocation(name, std::string(uniform).c_str());
    locations.emplace(std::string(uniform), location);
    return location;
  }
};

}  // namespace

struct Renderer::Impl {
  static constexpr int kDepthSlot = 3;  // the scene picture whose depth effects can read
  unsigned generation = 0;
  bool broken = false;
  GLuint instanceBuffer = 0, emptyVao = 0;
  Program sky, copy, greyscale, fxaa, particle;
  GLuint particleVao = 0, particleVbo = 0, particleEbo = 0;
  size_t particleQuads = 0;  // quads the index buffer holds
  std::shared_ptr<Texture> dot;
  std::map<std::string, std::shared_ptr<Texture>> sprites;
  std::vector<ParticleVertex> particleVertices;
  std::vector<std::vector<Mat4>> palettes;
  size_t paletteCount = 0;
  std::vector<Vec4> boneRows;
  std::shared_ptr<Texture> white;
  std::shared_ptr<Material> fallback, decalMaterial;
  std::map<std::pair<int, int>, std::shared_ptr<RenderTexture>> pool;  // (w, h) -> a scene target; -h: no depth
  std::set<std::string> reportedEffects;
  std::map<std::string, std::shared_ptr<Material>> replacements;  // shader name -> the material drawing with it
  std::vector<Item> items;
  std::vector<Mat4> instances;
  // The boxes of what each camera drew in this picture, for the projectors whose picture it draws.
  std::map<const Camera*, std::vector<Bounds>> drawnBy;
  std::vector<std::pair<Vec2, Vec2>> pictureParts;  // in a projector's volume: the spans its picture has content in
  // A replacement shader for this render, and the tag that picks what it draws.
  std::shared_ptr<Material> replacement;
  std::string replacementTag;

  // What is bound now, so unchanged state is not set again.
  Shader* currentShader = nullptr;
  Material* currentMaterial = nullptr;
  uint64_t currentVersion = 0;

  // This camera's frame values.
  Mat4 viewProjection{1.0f};
  Vec4 viewRect{0.0f};  // pixels drawn into: x, y, width, height
  Vec3 eye{0.0f};
  Vec2 nearFar{0.3f, 1000.0f};  // metres
  bool flipped = false;
  std::set<std::string, std::less<>> drawKeywords;  // a material's own and the renderer's, for one draw
  Vec4 cullPlane{0.0f};

  bool Ready() {
    if (broken || !gl::HasContext()) return false;
    if (generation == gl::ContextGeneration()) return true;
    generation = gl::ContextGeneration();
    auto build = [&](Program& program, const char* fragment, const char* what,
                     const std::string& vertex = kFullScreenVertex) {
      std::string error;
      program.name = gl::BuildProgram(vertex, fragment, error);
      program.locations.clear();
      if (!program.name) Log::Error(Str(what, " program: ", error));
      return program.name != 0;
    };
    if (!build(sky, kSkyFragment, "sky", kSkyVertex) || !build(copy, kCopyFragment, "copy") ||
        !build(greyscale, kGreyscaleFragment, "greyscale") || !build(fxaa, kFxaaFragment, "edge smoothing")) {
      broken = true;
      return false;
    }
    std::string error;
    particle.name = gl::BuildProgram(kParticleVertex, kParticleFragment, error);
    particle.locations.clear();
    if (!particle.name) {
      Log::Error(Str("particle program: ", error));
      broken = true;
      return false;
    }
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glGenBuffers(1, &particleEbo);
    particleQuads = 0;
    dot = MakeDot();
    sprites.clear();
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &emptyVao);
    uint8_t whitePixel[4] = {255, 255, 255, 255};
    white = Texture::FromPixels(1, 1, whitePixel, {});
    fallback = Material::Create("Diffuse");
    replacements.clear();
    decalMaterial = Material::Create("Hidden/Decal");
    pool.clear();
    return true;
  }

  std::shared_ptr<RenderTexture> Pooled(IVec2 size, int slot) {
    auto key = std::make_pair(size.x * 4 + slot, size.y);
    auto& target = pool[key];
    if (!target) target = RenderTexture::Create(size, slot == 0 || slot == kDepthSlot, slot == kDepthSlot);
    return target;
  }

  void ApplyState(const Shader::State& state) {
    if (state.blend == Shader::Blend::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      if (state.blend == Shader::Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    }
    if (state.cull == Shader::Cull::None) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(state.cull == Shader::Cull::Back ? GL_BACK : GL_FRONT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(state.depthTest == Shader::DepthTest::LessEqual ? GL_LEQUAL
                : state.depthTest == Shader::DepthTest::Greater ? GL_GREATER
                                                                : GL_ALWAYS);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    // The player's mark (1): plain surfaces that write depth wipe it where they cover the player, so whatever
    // hides the player leaves 0 there and the see-through pass shows only in those places.
    glEnable(GL_STENCIL_TEST);
    switch (state.stencil) {
      case Shader::Stencil::Plain:
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(state.depthWrite ? 0xFF : 0x00);
        break;
      case Shader::Stencil::Mark:
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
        break;
      case Shader::Stencil::OutsideMark:
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glStencilMask(0xFF);
        break;
    }
  }

  void SetFrameUniforms(Shader& shader) {
    auto set3 = [&](const char* name, Vec3 v) {
      if (int at = shader.Location(name); at >= 0) glUniform3f(at, v.x, v.y, v.z);
    };
    if (int at = shader.Location("uViewProjection"); at >= 0)
      glUniformMatrix4fv(at, 1, GL_FALSE, &viewProjection[0][0]);
    set3("uCameraPosition", eye);
    if (int at = shader.Location("uCameraNearFar"); at >= 0) glUniform2f(at, nearFar.x, nearFar.y);
    Light* sun = Light::Sun();
    Vec3 sunColour = sun ? Vec3(sun->LightColor.r, sun->LightColor.g, sun->LightColor.b) * sun->Intensity
                         : Vec3(kDefaultSun.r, kDefaultSun.g, kDefaultSun.b);
    set3("uLightDirection", sun ? sun->Direction() : kDefaultSunDirection);
    set3("uLightColor", sunColour);
    RenderSettings* settings = RenderSettings::Current();
    Color ambient = settings ? settings->Ambient : kDefaultAmbient;
    Light::AmbientSum(ambient);
    set3("uAmbient", Vec3(ambient.r, ambient.g, ambient.b));
    Color fog = settings ? settings->CurrentFog() : Color::Hex(0xD9E4DF);
    if (int at = shader.Location("uFogColor"); at >= 0) glUniform4f(at, fog.r, fog.g, fog.b, 1.0f);
    if (int at = shader.Location("uFogRange"); at >= 0)
      glUniform2f(at, settings ? settings->FogStart : 25.0f, settings ? settings->FogEnd : 90.0f);
    if (int at = shader.Location("uFogOn"); at >= 0) glUniform1f(at, settings && !settings->Fog ? 0.0f : 1.0f);
    if (int at = shader.Location("uTime"); at >= 0) glUniform1f(at, static_cast<float>(Time::UnscaledTime()));
  }

  void ApplyMaterial(Shader& shader, Material& material) {
    int unit = 0;
    for (const Shader::Uniform& uniform : shader.PropertyUniforms()) {
      switch (uniform.type) {
        case GL_FLOAT:
          glUniform1f(uniform.location, material.GetFloat(uniform.name));
          break;
        case GL_FLOAT_VEC2: {
          Vec4 v = material.GetVector(uniform.name);
          glUniform2f(uniform.location, v.x, v.y);
          break;
        }
        case GL_FLOAT_VEC3: {
          Vec4 v = material.GetVector(uniform.name);
          glUniform3f(uniform.location, v.x, v.y, v.z);
          break;
        }
        case GL_FLOAT_VEC4: {
          Vec4 v = material.GetVector(uniform.name);
          glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
          break;
        }
        case GL_SAMPLER_2D: {
          auto texture = material.GetTexture(uniform.name);
          glActiveTexture(GL_TEXTURE0 + unit);
          bool bound = texture && texture->Bind();
          if (!bound) white->Bind();
          glUniform1i(uniform.location, unit++);
          break;
        }
        default:
          break;
      }
    }
  }

  /// Makes a material current (its skinned shader for a bent mesh); false when its shader cannot draw.
  bool Use(Material& material, bool skinned = false) {
    Shader* shader = skinned ? &material.GetShader()->Skinned() : material.GetShader().get();
    RenderSettings* settings = RenderSettings::Current();
    bool fog = !settings || settings->Fog;
    bool picture = material.GetTexture("_MainTex") != nullptr;
    if (fog || picture) {
      drawKeywords = material.Keywords();
      if (fog) drawKeywords.emplace(Shader::kFogKeyword);
      if (picture) drawKeywords.emplace(Shader::kPictureKeyword);
      shader = &shader->WithKeywords(drawKeywords);
    } else {
      shader = &shader->WithKeywords(material.Keywords());
    }
    if (shader != currentShader) {
      if (!shader->Use()) return false;
      currentShader = shader;
      currentMaterial = nullptr;
      ApplyState(shader->GetState());
      SetFrameUniforms(*shader);
    }
    if (&material != currentMaterial || material.Version() != currentVersion) {
      ApplyMaterial(*shader, material);
      currentMaterial = &material;
      currentVersion = material.Version();
    }
    return true;
  }

  /// Hands the current (skinned) program its bone matrices, as the top three rows of each; false when it takes none.
  bool SetBones(const std::vector<Mat4>& palette) {
    if (!currentShader || palette.empty()) return false;
    int rows = currentShader->Location("uBones[0]");
    if (rows < 0) rows = currentShader->Location("uBones");
    if (rows < 0) return false;
    boneRows.clear();
    for (const Mat4& m : palette)
      for (int row = 0; row < 3; ++row) boneRows.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
    glUniform4fv(rows, static_cast<GLsizei>(boneRows.size()), &boneRows[0][0]);
    if (int count = currentShader->Location("uBoneCount"); count >= 0)
      glUniform1f(count, static_cast<float>(palette.size() - 1));
    return true;
  }

  /// Draws one gathered thing with a material: instanced as given, or bent by its bones.
  void DrawOne(const Item& item, Material& material) {
    bool skinned = item.palette >= 0;
    if (!Use(material, skinned)) return;
    if (!skinned) {
      DrawInstanced(*item.mesh, item.sub, &item.matrix, 1);
      return;
    }
    const std::vector<Mat4>& palette = palettes[item.palette];
    if (!SetBones(palette)) {
      // A shader file that knows nothing of bones still shows the figure, stiff in its bind pose.
      DrawInstanced(*item.mesh, item.sub, &palette.back(), 1);
      return;
    }
    Mat4 identity(1.0f);
    DrawInstanced(*item.mesh, item.sub, &identity, 1);
  }

  void DrawInstanced(Mesh& mesh, Mesh::SubMesh sub, const Mat4* matrices, size_t count) {
    if (!mesh.Bind() || sub.indexCount == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Mat4)), matrices, GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(6 + column);
      glVertexAttribPointer(6 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                            reinterpret_cast<void*>(sizeof(Vec4) * column));
      glVertexAttribDivisor(6 + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(count));
    RenderStats& stats = RenderStats::Current();
    stats.triangles += static_cast<int64_t>(sub.indexCount / 3) * static_cast<int64_t>(count);
    stats.drawCalls += 1;
  }

  /// A skinned renderer's sub-meshes, bent by its bones and culled by the posed box.
  void GatherSkinned(SkinnedMeshRenderer& renderer, const std::array<Plane, 6>& planes, float cullDistance, int layer) {
    if (paletteCount == palettes.size()) palettes.emplace_back();
    std::vector<Mat4>& palette = palettes[paletteCount];
    renderer.ComputePalette(palette);
    Mesh* mesh = renderer.MeshAsset.get();
    if (!mesh) return;
    Bounds bounds = renderer.PosedBounds(palette);
    float distance = glm::distance(eye, bounds.Center());
    if (distance > cullDistance || Outside(planes, bounds) || BehindPlane(cullPlane, bounds)) return;
    // A mesh without bones to follow stands where its object is.
    bool bent = !palette.empty();
    int index = bent ? static_cast<int>(paletteCount++) : -1;
    Mat4 matrix = bent ? Mat4(1.0f) : renderer.GetObject().LocalToWorld();
    size_t subCount = mesh->SubMeshCount(), slotCount = renderer.MaterialCount();
    auto add = [&](size_t s, size_t slot) {
      auto material = renderer.SharedMaterial(slot);
      Material* chosen = material ? material.get() : fallback.get();
      items.push_back({mesh, mesh->GetSubMesh(s), chosen, matrix, chosen->RenderQueue(), distance, layer, bounds, index,
                       nullptr, 0, 0});
    };
    for (size_t s = 0; s < subCount; ++s) {
      add(s, s);
      for (size_t extra = subCount; extra < slotCount; ++extra) add(s, extra);
    }
  }

  void Gather(Camera& camera) {
    cullPlane = camera.CullPlane;
    items.clear();
    paletteCount = 0;
    auto planes = FrustumPlanes(viewProjection);
    for (MeshRenderer* renderer : MeshRenderer::All()) {
      const Object& object = renderer->GetObject();
      int layer = object.Layer();
      if (!camera.DrawsLayer(layer)) continue;
      float cullDistance = camera.CullDistance(layer);
      if (renderer->IsSkinned()) {
        GatherSkinned(*static_cast<SkinnedMeshRenderer*>(renderer), planes, cullDistance, layer);
        continue;
      }
      GatherRigid(renderer, planes, cullDistance, layer);
    }
    if (replacement) Replace();
  }

  /// Under a replacement shader: what carries the tag is drawn by it, the rest not at all.
  void Replace() {
    std::string wanted = replacement->GetShader()->GetTag(replacementTag);
    auto kept = std::remove_if(items.begin(), items.end(), [&](const Item& item) {
      std::string value = item.material->GetShader()->GetTag(replacementTag);
      return value.empty() || (!wanted.empty() && value != wanted);
    });
    items.erase(kept, items.end());
    for (Item& item : items) {
      item.material = replacement.get();
      item.queue = replacement->RenderQueue();
    }
  }

  void GatherRigid(MeshRenderer* renderer, const std::array<Plane, 6>& planes, float cullDistance, int layer) {
    {
      const Object& object = renderer->GetObject();
      const Mat4& world = object.LocalToWorld();
      size_t slotCount = renderer->MaterialCount();
      size_t slot = 0;
      std::vector<std::pair<Mesh*, Mat4>> parts;
      if (renderer->ModelAsset) {
        for (const Model::Node& node : renderer->ModelAsset->nodes)
          if (node.mesh >= 0) parts.emplace_back(renderer->ModelAsset->meshes[node.mesh].get(), world * node.toModel);
      } else if (renderer->MeshAsset) {
        parts.emplace_back(renderer->MeshAsset.get(), world);
      }
      size_t subTotal = 0;
      for (auto& part : parts) subTotal += part.first->SubMeshCount();
      for (auto& part : parts) {
        // named, not bound, so that the lambda below may take them
        Mesh* mesh = part.first;
        const Mat4& matrix = part.second;
        Bounds bounds = mesh->GetBounds().Transformed(matrix);
        float distance = glm::distance(eye, bounds.Center());
        bool visible = distance <= cullDistance && !Outside(planes, bounds) && !BehindPlane(cullPlane, bounds);
        for (size_t s = 0; s < mesh->SubMeshCount(); ++s, ++slot) {
          if (!visible) continue;
          auto add = [&](size_t materialSlot) {
            auto material = renderer->SharedMaterial(materialSlot);
            Material* chosen = material ? material.get() : fallback.get();
            const std::vector<Mesh::Tile>& tiles = mesh->Tiles(s);
            if (tiles.empty()) {
              items.push_back({mesh, mesh->GetSubMesh(s), chosen, matrix, chosen->RenderQueue(), distance, layer,
                               bounds, -1, nullptr, 0, 0});
              return;
            }
            // A ground: the tiles in view, neighbours in the drawn order joined into one thing to draw.
            for (size_t t = 0; t < tiles.size();) {
              Bounds box = tiles[t].bounds.Transformed(matrix);
              if (Outside(planes, box) || BehindPlane(cullPlane, box)) {
                ++t;
                continue;
              }
              size_t end = t + 1;
              for (; end < tiles.size(); ++end) {
                Bounds next = tiles[end].bounds.Transformed(matrix);
                if (Outside(planes, next) || BehindPlane(cullPlane, next)) break;
                box = {glm::min(box.min, next.min), glm::max(box.max, next.max)};
              }
              Mesh::SubMesh run{
                  tiles[t].range.firstIndex,
                  tiles[end - 1].range.firstIndex + tiles[end - 1].range.indexCount - tiles[t].range.firstIndex};
              items.push_back(
                  {mesh, run, chosen, matrix, chosen->RenderQueue(), distance, layer, box, -1, &tiles, t, end});
              t = end;
            }
          };
          add(slot);
          // Materials past the last sub-mesh draw the whole thing again: a second pass such as the x-ray.
          if (slotCount > subTotal)
            for (size_t extra = subTotal; extra < slotCount; ++extra) add(extra);
        }
      }
    }
  }

  void DrawItems(size_t begin, size_t end) {
    for (size_t i = begin; i < end;) {
      Item& first = items[i];
      if (first.palette >= 0) {
        DrawOne(first, *first.material);
        ++i;
        continue;
      }
      size_t j = i + 1;
      instances.assign(1, first.matrix);
      while (j < end && items[j].palette < 0 && items[j].mesh == first.mesh && items[j].material == first.material &&
             items[j].sub.firstIndex == first.sub.firstIndex && items[j].sub.indexCount == first.sub.indexCount) {
        instances.push_back(items[j].matrix);
        ++j;
      }
      if (Use(*first.material)) DrawInstanced(*first.mesh, first.sub, instances.data(), instances.size());
      i = j;
    }
  }

  void DrawDecals(size_t opaqueEnd) {
    auto decals = Decal::All();
    if (decals.empty()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    for (Decal* decal : decals) {
      Bounds box = decal->WorldBounds();
      Material& material = *decalMaterial;
      material.SetColor("_Color", decal->DecalColor);
      material.SetTexture("_MainTex", decal->Picture);
      Mat4 toBox = decal->WorldToBox();
      float ring = decal->Picture ? 0.0f : 1.0f;
      // Receivers are drawn whole again, but only pixels inside the box can show the picture.
      Vec4 clip = ScreenRect(box);
      if (clip.z <= 0.0f || clip.w <= 0.0f) continue;
      glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(clip.y), static_cast<GLsizei>(clip.z),
                static_cast<GLsizei>(clip.w));
      for (size_t i = 0; i < opaqueEnd; ++i) {
        Item& item = items[i];
        if (!((decal->ReceiverMask >> item.layer) & 1) || !Overlap(box, item.bounds)) continue;
        if (!Use(material, item.palette >= 0)) continue;
        if (int at = currentShader->Location("uDecalInverse"); at >= 0)
          glUniformMatrix4fv(at, 1, GL_FALSE, &toBox[0][0]);
        if (int at = currentShader->Location("uDecalRing"); at >= 0) glUniform1f(at, ring);
        DrawOne(item, material);
      }
    }
    glScissor(static_cast<GLint>(viewRect.x), static_cast<GLint>(viewRect.y), static_cast<GLsizei>(viewRect.z),
              static_cast<GLsizei>(viewRect.w));
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  /// The spans across a projector's volume (x and y, -1..1) that its picture shows something in: under the boxes
  /// its picture's camera drew. False when that camera drew nothing in this picture, which leaves every receiver.
  bool FindPictureParts(const Projector& projector, const Mat4& toVolume) {
    pictureParts.clear();
    Camera* camera = projector.PictureCamera.Get();
    auto drawn = camera ? drawnBy.find(camera) : drawnBy.end();
    if (drawn == drawnBy.end()) return false;
    for (const Bounds& box : drawn->second) {
      auto [low, high] = VolumeSpan(box, toVolume);
      if (high.x < -1.0f || low.x > 1.0f || high.y < -1.0f || low.y > 1.0f) continue;
      pictureParts.emplace_back(Vec2(low) - Vec2(kPictureMargin), Vec2(high) + Vec2(kPictureMargin));
    }
    return true;
  }

  /// A world box seen along a projector: its span across the volume's x, y and depth.
  static std::pair<Vec3, Vec3> VolumeSpan(const Bounds& box, const Mat4& toVolume) {
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int c = 0; c < 8; ++c) {
      Vec3 corner(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y, c & 4 ? box.max.z : box.min.z);
      Vec3 at(toVolume * Vec4(corner, 1.0f));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    return {low, high};
  }

  bool UnderPicture(const Bounds& box, const Mat4& toVolume) const {
    auto [low, high] = VolumeSpan(box, toVolume);
    for (const auto& [partLow, partHigh] : pictureParts)
      if (low.x <= partHigh.x && high.x >= partLow.x && low.y <= partHigh.y && high.y >= partLow.y) return true;
    return false;
  }

  /// The part of a projector's volume over a span (x and y, -1..1) between two world heights: where the span's
  /// column along the volume's depth crosses them, as the corners of a turned box (depth in the third bit).
  static std::array<Vec3, 8> ColumnSlice(const Mat4& toWorld, Vec2 low, Vec2 high, float bottom, float top) {
    std::array<Vec3, 8> corners;
    for (int c = 0; c < 4; ++c) {
      Vec3 from(toWorld * Vec4(c & 1 ? high.x : low.x, c & 2 ? high.y : low.y, -1.0f, 1.0f));
      Vec3 to(toWorld * Vec4(c & 1 ? high.x : low.x, c & 2 ? high.y : low.y, 1.0f, 1.0f));
      float rise = to.y - from.y;
      // A depth along which the height hardly changes crosses the heights nowhere in particular: all of it.
      float a = 0.0f, b = 1.0f;
      if (std::abs(rise) > 1e-4f) {
        a = std::clamp((bottom - from.y) / rise, 0.0f, 1.0f);
        b = std::clamp((top - from.y) / rise, 0.0f, 1.0f);
      }
      corners[c] = from + (to - from) * std::min(a, b);
      corners[c + 4] = from + (to - from) * std::max(a, b);
    }
    return corners;
  }

  /// The picture's parts joined where they overlap, so that no two of the spans left share a point of the volume.
  void JoinPictureParts() {
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < pictureParts.size(); ++i)
        for (size_t j = i + 1; j < pictureParts.size();) {
          auto& [lowA, highA] = pictureParts[i];
          const auto& [lowB, highB] = pictureParts[j];
          if (lowA.x <= highB.x && highA.x >= lowB.x && lowA.y <= highB.y && highA.y >= lowB.y) {
            lowA = glm::min(lowA, lowB);
            highA = glm::max(highA, highB);
            pictureParts.erase(pictureParts.begin() + static_cast<ptrdiff_t>(j));
            joined = true;
          } else {
            ++j;
          }
        }
    }
  }

  /// Each projector's receivers drawn again with its material, only where its box can reach and, for a picture
  /// drawn by a camera of this picture, only under what that camera drew. A shader that takes the span it may
  /// draw in ("uPictureSpan": low x, low y, high x, high y of the volume) is drawn span by span, each under a
  /// scissor of its own, so the ground between the shadows is not shaded at all.
  void DrawProjectors(size_t opaqueEnd) {
    auto projectors = Projector::All();
    if (projectors.empty()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    for (Projector* projector : projectors) {
      Mat4 toVolume = projector->WorldToVolume();
      bool parts = FindPictureParts(*projector, toVolume);
      if (parts && pictureParts.empty()) continue;
      Material& material = *projector->ProjectorMaterial;
      Shader* shader = material.GetShader().get();
      bool bySpan = parts && shader && shader->WithKeywords(material.Keywords()).Location("uPictureSpan") >= 0;
      std::vector<std::pair<Vec2, Vec2>> spans;
      if (bySpan) {
        JoinPictureParts();
        spans = pictureParts;
      } else if (parts) {
        Vec2 low(1.0f), high(-1.0f);
        for (const auto& [partLow, partHigh] : pictureParts) {
          low = glm::min(low, partLow);
          high = glm::max(high, partHigh);
        }
        spans.emplace_back(low, high);
      } else {
        spans.emplace_back(Vec2(-1.0f), Vec2(1.0f));
      }
      Mat4 toWorld = glm::inverse(toVolume);
      Bounds box = projector->WorldBounds();
      auto faces = FrustumPlanes(toVolume);
      for (const auto& span : spans) {
        // Plain names, not a structured binding: the lambdas below capture them.
        const Vec2 low = glm::max(span.first, Vec2(-1.0f));
        const Vec2 high = glm::min(span.second, Vec2(1.0f));
        if (high.x < low.x || high.y < low.y) continue;
        // The part of the volume that can show the picture is a turned box: its own corners bound it on the screen
        // more tightly than the world box round it, and the volume's faces cull the receivers that the world box
        // only grazes.
        std::array<Vec3, 8> corners;
        for (int c = 0; c < 8; ++c) {
          corners[c] = Vec3(toWorld * Vec4(c & 1 ? high.x : low.x, c & 2 ? high.y : low.y, c & 4 ? 1.0f : -1.0f, 1.0f));
        }
        Vec4 clip = ScreenRect(corners);
        if (clip.z <= 0.0f || clip.w <= 0.0f) continue;
        auto receives = [&](const Bounds& bounds) {
          if (!Overlap(box, bounds) || Outside(faces, bounds)) return false;
          if (!parts) return true;
          if (!bySpan) return UnderPicture(bounds, toVolume);
          auto [from, to] = VolumeSpan(bounds, toVolume);
          return from.x <= high.x && to.x >= low.x && from.y <= high.y && to.y >= low.y;
        };
        // Each receiver under a scissor of its own: the column runs through the volume's whole depth, but only its
        // slice at the heights of the receiver's box (a flat ground's thin layer) can be shaded.
        auto draw = [&](const Item& item, const Bounds& bounds) {
          Vec4 rect = ScreenRect(ColumnSlice(toWorld, low, high, bounds.min.y, bounds.max.y));
          Vec4 under = ScreenRect(bounds);
          Vec2 first = glm::max(glm::max(Vec2(rect), Vec2(under)), Vec2(clip));
          Vec2 last = glm::min(glm::min(Vec2(rect) + Vec2(rect.z, rect.w), Vec2(under) + Vec2(under.z, under.w)),
                               Vec2(clip) + Vec2(clip.z, clip.w));
          if (rect.z <= 0.0f || under.z <= 0.0f || last.x <= first.x || last.y <= first.y) return;
          if (!Use(material, item.palette >= 0)) return;
          glScissor(static_cast<GLint>(first.x), static_cast<GLint>(first.y), static_cast<GLsizei>(last.x - first.x),
                    static_cast<GLsizei>(last.y - first.y));
          if (int at = currentShader->Location("uProjector"); at >= 0)
            glUniformMatrix4fv(at, 1, GL_FALSE, &toVolume[0][0]);
          if (int at = currentShader->Location("uPictureSpan"); at >= 0) glUniform4f(at, low.x, low.y, high.x, high.y);
          DrawOne(item, material);
        };
        for (size_t i = 0; i < opaqueEnd; ++i) {
          Item& item = items[i];
          if (((projector->IgnoreLayers >> item.layer) & 1) || !receives(item.bounds)) continue;
          if (!item.tiles) {
            draw(item, item.bounds);
            continue;
          }
          // A ground drawn in tiles: only the tiles that take some of the picture, neighbours joined.
          const std::vector<Mesh::Tile>& tiles = *item.tiles;
          for (size_t t = item.tileBegin; t < item.tileEnd;) {
            Bounds run = tiles[t].bounds.Transformed(item.matrix);
            if (!receives(run)) {
              ++t;
              continue;
            }
            size_t end = t + 1;
            for (; end < item.tileEnd; ++end) {
              Bounds next = tiles[end].bounds.Transformed(item.matrix);
              if (!receives(next)) break;
              run = {glm::min(run.min, next.min), glm::max(run.max, next.max)};
            }
            Item piece = item;
            piece.sub = {tiles[t].range.firstIndex,
                         tiles[end - 1].range.firstIndex + tiles[end - 1].range.indexCount - tiles[t].range.firstIndex};
            draw(piece, run);
            t = end;
          }
        }
      }
    }
    glScissor(static_cast<GLint>(viewRect.x), static_cast<GLint>(viewRect.y), static_cast<GLsizei>(viewRect.z),
              static_cast<GLsizei>(viewRect.w));
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  /// The pixels a world box covers in this camera's drawing rectangle (x, y, width, height).
  Vec4 ScreenRect(const Bounds& box) const {
    std::array<Vec3, 8> corners;
    for (int c = 0; c < 8; ++c)
      corners[c] = Vec3(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y, c & 4 ? box.max.z : box.min.z);
    return ScreenRect(corners);
  }

  /// The same for the box with these corners, turned any way. A box that reaches past the near plane is cut there
  /// first: what lies behind it is never drawn, and its corners there would stretch the rectangle over everything.
  Vec4 ScreenRect(const std::array<Vec3, 8>& corners) const {
    std::array<Vec4, 8> clipped;
    int inFront = 0;
    for (int c = 0; c < 8; ++c) {
      clipped[c] = viewProjection * Vec4(corners[c], 1.0f);
      if (clipped[c].z + clipped[c].w >= 0.0f) ++inFront;
    }
    if (inFront == 0) return Vec4(0.0f);
    Vec2 low(1.0f), high(-1.0f);
    auto take = [&](const Vec4& at) {
      if (at.w <= kNearW) return false;
      Vec2 ndc = Vec2(at) / at.w;
      low = glm::min(low, ndc);
      high = glm::max(high, ndc);
      return true;
    };
    for (int c = 0; c < 8; ++c) {
      const Vec4& a = clipped[c];
      float da = a.z + a.w;
      if (da >= 0.0f && !take(a)) return viewRect;
      // Where the box's edges from this corner cross the near plane.
      for (int bit = 1; bit < 8; bit <<= 1) {
        if (c & bit) continue;
        const Vec4& b = clipped[c | bit];
        float db = b.z + b.w;
        if ((da >= 0.0f) == (db >= 0.0f)) continue;
        if (!take(a + (b - a) * (da / (da - db)))) return viewRect;
      }
    }
    low = glm::max(low, Vec2(-1.0f));
    high = glm::min(high, Vec2(1.0f));
    if (high.x < low.x || high.y < low.y) return Vec4(0.0f);
    Vec2 origin(viewRect.x, viewRect.y), size(viewRect.z, viewRect.w);
    Vec2 first = glm::floor(origin + (low * 0.5f + 0.5f) * size) - Vec2(kClipMargin);
    Vec2 last = glm::ceil(origin + (high * 0.5f + 0.5f) * size) + Vec2(kClipMargin);
    first = glm::max(first, origin);
    last = glm::min(last, origin + size);
    return {first.x, first.y, last.x - first.x, last.y - first.y};
  }

  void DrawLines(Camera& camera) {
    for (LineRenderer* line : LineRenderer::All()) {
      if (!camera.DrawsLayer(line->GetObject().Layer()) || !line->BuildFor(eye)) continue;
      auto material = line->DrawMaterial();
      Mat4 identity(1.0f);
      if (Use(*material)) DrawInstanced(*line->StripMesh(), line->StripMesh()->GetSubMesh(0), &identity, 1);
    }
  }

  std::shared_ptr<Texture> SpriteOf(const std::string& path) {
    if (path.empty()) return dot;
    auto it = sprites.find(path);
    if (it != sprites.end()) return it->second ? it->second : dot;
    auto texture = Resources::Load<Texture>(path);
    if (!texture) Log::Error(Str("particles: no sprite \"", path, "\"; drawn as dots"));
    sprites[path] = texture;
    return texture ? texture : dot;
  }

  /// Makes sure the index buffer holds quads enough.
  void ReserveQuads(size_t quads) {
    if (quads <= particleQuads) return;
    size_t size = std::max(quads, particleQuads * 2);
    std::vector<uint32_t> indices(size * 6);
    for (size_t q = 0; q < size; ++q) {
      uint32_t v = static_cast<uint32_t>(q * 4);
      uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(quad, quad + 6, indices.begin() + static_cast<ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    particleQuads = size;
  }

  /// Every particle system this camera sees, far ones first, one call each; particles test depth but do not write
  /// it, so they never hide one another or what comes after.
  void DrawParticles(Camera& camera) {
    std::vector<std::pair<float, ParticleSystem*>> systems;
    for (ParticleSystem* system : ParticleSystem::All())
      if (!system->Particles().empty() && camera.DrawsLayer(system->GetObject().Layer()))
        systems.emplace_back(glm::distance(eye, system->GetObject().Position()), system);
    if (systems.empty()) return;
    std::stable_sort(systems.begin(), systems.end(), [](auto& a, auto& b) { return a.first > b.first; });
    Mat4 view = camera.ViewMatrix();
    Vec3 right(view[0][0], view[1][0], view[2][0]), up(view[0][1], view[1][1], view[2][1]);
    glBindVertexArray(particleVao);
    glUseProgram(particle.name);
    currentShader = nullptr;
    currentMaterial = nullptr;
    RenderSettings* settings = RenderSettings::Current();
    Color fog = settings ? settings->CurrentFog() : Color::Hex(0xD9E4DF);
    glUniformMatrix4fv(particle.At("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3f(particle.At("uCameraPosition"), eye.x, eye.y, eye.z);
    glUniform4f(particle.At("uFogColor"), fog.r, fog.g, fog.b, 1.0f);
    glUniform2f(particle.At("uFogRange"), settings ? settings->FogStart : 25.0f, settings ? settings->FogEnd : 90.0f);
    glUniform1f(particle.At("uFogOn"), settings && !settings->Fog ? 0.0f : 1.0f);
    glUniform1i(particle.At("uSprite"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    std::vector<std::pair<float, size_t>> order;
    for (auto& [distance, system] : systems) {
      const auto& particles = system->Particles();
      // See-through particles go far to near; glow adds up in any order.
      order.clear();
      for (size_t i = 0; i < particles.size(); ++i)
        order.emplace_back(system->Additive ? 0.0f : glm::distance(eye, system->WorldPosition(particles[i])), i);
      if (!system->Additive)
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
      particleVertices.clear();
      for (auto& [unused, i] : order) {
        const ParticleSystem::Particle& p = particles[i];
        Vec3 at = system->WorldPosition(p);
        float half = system->SizeAt(p) * 0.5f;
        Color c = system->ColorAt(p);
        Vec4 colour(c.r, c.g, c.b, c.a);
        Vec3 r = right * half, u = up * half;
        particleVertices.push_back({at - r - u, colour, {0, 1}});
        particleVertices.push_back({at + r - u, colour, {1, 1}});
        particleVertices.push_back({at + r + u, colour, {1, 0}});
        particleVertices.push_back({at - r + u, colour, {0, 0}});
      }
      size_t quads = particleVertices.size() / 4;
      ReserveQuads(quads);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo);
      glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices.size() * sizeof(ParticleVertex)),
                   particleVertices.data(), GL_STREAM_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                            reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                            reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                            reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
      if (system->Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glUniform1f(particle.At("uAdditive"), system->Additive ? 1.0f : 0.0f);
      glActiveTexture(GL_TEXTURE0);
      auto sprite = SpriteOf(system->Sprite);
      if (!sprite->Bind()) white->Bind();
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
      RenderStats& stats = RenderStats::Current();
      stats.triangles += static_cast<int64_t>(quads * 2);
      stats.drawCalls += 1;
      stats.particles += static_cast<int64_t>(quads);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
  }

  /// The sky behind everything drawn so far: it is tested against their depths and writes none of its own.
  void DrawSky(const Mat4& inverseViewProjection) {
    glDisable(GL_STENCIL_TEST);
    RenderSettings* settings = RenderSettings::Current();
    Color skyColour = settings ? settings->CurrentSky() : Color::Hex(0x7DB4DB);
    Color horizon = settings ? settings->CurrentHorizon() : Color::Hex(0xD9E4DF);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(sky.name);
    glUniform1f(sky.At("uFlip"), flipped ? -1.0f : 1.0f);
    glUniformMatrix4fv(sky.At("uInverseViewProjection"), 1, GL_FALSE, &inverseViewProjection[0][0]);
    glUniform4f(sky.At("uSky"), skyColour.r, skyColour.g, skyColour.b, 1);
    glUniform4f(sky.At("uHorizon"), horizon.r, horizon.g, horizon.b, 1);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    RenderStats::Current().triangles += 1;
    RenderStats::Current().drawCalls += 1;
    currentShader = nullptr;
  }

  /// Draws the camera's world into the bound target, whose drawing rectangle is `rect`.
  void DrawWorld(Camera& camera, Vec4 rect, bool flip) {
    flipped = flip;
    eye = camera.GetObject().Position();
    nearFar = Vec2(camera.Near, camera.Far);
    Mat4 projection = camera.ProjectionMatrix();
    Mat4 unflipped = projection * camera.ViewMatrix();
    viewProjection = (flip ? glm::scale(Mat4(1.0f), Vec3(1, -1, 1)) : Mat4(1.0f)) * unflipped;
    viewRect = rect;
    glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
               static_cast<GLsizei>(rect.w));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
              static_cast<GLsizei>(rect.w));
    // A flipped picture turns the winding round with it.
    glFrontFace(flip != gInvertCulling ? GL_CW : GL_CCW);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The stencil holds only this camera's player mark, so it starts clear whatever the camera keeps.
    if (camera.Clear == "Color") {
      glClearColor(camera.Background.r, camera.Background.g, camera.Background.b, camera.Background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.Clear == "Depth") {
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
      glClear(GL_STENCIL_BUFFER_BIT);
    }
    if (replacement) {
      glClearColor(1, 1, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    bool sky = !replacement && camera.Clear != "Color" && camera.Clear != "Depth" && camera.Clear != "Nothing";
    if (sky) glClear(GL_DEPTH_BUFFER_BIT);  // the sky itself is drawn after the solid scenery
    currentShader = nullptr;
    currentMaterial = nullptr;
    Gather(camera);
    std::vector<Bounds>& drawn = drawnBy[&camera];
    drawn.clear();
    for (const Item& item : items) drawn.push_back(item.bounds);
    bool replaced = !camera.ReplacementShader.empty();
    if (replaced) {
      auto& material = replacements[camera.ReplacementShader];
      if (!material) material = Material::Create(camera.ReplacementShader);
      for (Item& item : items) {
        item.material = material.get();
        item.queue = Shader::kQueueOpaque;
      }
      sky = false;
    }
    auto transparentStart = std::stable_partition(
        items.begin(), items.end(), [](const Item& item) { return item.queue < Shader::kQueueTransparent; });
    size_t opaqueEnd = static_cast<size_t>(transparentStart - items.begin());
    std::stable_sort(items.begin(), transparentStart, [](const Item& a, const Item& b) {
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.material->GetShader() != b.material->GetShader()) return a.material->GetShader() < b.material->GetShader();
      if ((a.palette >= 0) != (b.palette >= 0)) return a.palette < 0;
      if (a.material != b.material) return a.material < b.material;
      if (a.mesh != b.mesh) return a.mesh < b.mesh;
      return a.sub.firstIndex < b.sub.firstIndex;
    });
    std::stable_sort(transparentStart, items.end(), [](const Item& a, const Item& b) {
      return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    // The sky goes in after the solid things that hide it, so only its visible pixels are shaded; anything that
    // blends or keeps the depth as it is comes after it, and a solid pass of that kind puts the sky first.
    size_t solidEnd = 0;
    while (solidEnd < opaqueEnd && items[solidEnd].queue <= Shader::kQueueOpaque) ++solidEnd;
    bool solidOnly = std::all_of(items.begin(), items.begin() + static_cast<ptrdiff_t>(solidEnd), [](const Item& item) {
      const Shader::State& state = item.material->GetShader()->GetState();
      return state.depthWrite && state.blend == Shader::Blend::Opaque &&
             state.depthTest == Shader::DepthTest::LessEqual;
    });
    if (!solidOnly) solidEnd = 0;
    if (sky && !solidOnly) DrawSky(glm::inverse(unflipped));
    DrawItems(0, solidEnd);
    if (sky && solidOnly) DrawSky(glm::inverse(unflipped));
    DrawItems(solidEnd, opaqueEnd);
    // A replacement shader draws only the things themselves.
    bool plain = !replaced && !replacement;
    if (plain) {
      DrawDecals(opaqueEnd);
      DrawProjectors(opaqueEnd);
    }
    if (!replacement) DrawItems(opaqueEnd, items.size());
    if (plain) {
      DrawParticles(camera);
      DrawLines(camera);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
  }

  Program* EffectProgram(const std::string& name) {
    if (name == "Greyscale") return &greyscale;
    if (name == kEdgeSmoothing) return &fxaa;
    if (reportedEffects.insert(name).second) Log::Warn(Str("no full-screen effect \"", name, "\": drawn as a copy"));
    return &copy;
  }

  void RunEffect(Program& program, Texture& source, IVec2 sourceSize, Vec4 rect, bool flip) {
    glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
               static_cast<GLsizei>(rect.w));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program.name);
    glActiveTexture(GL_TEXTURE0);
    source.Bind();
    glUniform1i(program.At("uSource"), 0);
    glUniform1f(program.At("uFlip"), flip ? -1.0f : 1.0f);
    if (GLint at = program.At("uTexel"); at >= 0) glUniform2f(at, 1.0f / sourceSize.x, 1.0f / sourceSize.y);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    RenderStats::Current().triangles += 1;
    RenderStats::Current().drawCalls += 1;
    currentShader = nullptr;
  }

  /// A pass through an effect material; a shader that cannot draw leaves a plain copy.
  void RunMaterialEffect(Material& material, const std::shared_ptr<Texture>& source, unsigned depth, IVec2 sourceSize,
                         Vec4 rect, bool flip) {
    material.SetTexture("_MainTex", source);
    if (!Use(material)) {
      RunEffect(copy, *source, sourceSize, rect, flip);
      return;
    }
    glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
               static_cast<GLsizei>(rect.w));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (int at = currentShader->Location("uFlip"); at >= 0) glUniform1f(at, flip ? -1.0f : 1.0f);
    if (int at = currentShader->Location("_CameraDepthTexture"); at >= 0) {
      constexpr int kDepthUnit = 7;  // past the units a material's own textures take
      glActiveTexture(GL_TEXTURE0 + kDepthUnit);
      glBindTexture(GL_TEXTURE_2D, depth);
      glUniform1i(at, kDepthUnit);
      glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    RenderStats::Current().triangles += 1;
    RenderStats::Current().drawCalls += 1;
    // The next thing drawn sets its own state and values again.
    currentShader = nullptr;
    currentMaterial = nullptr;
  }

  bool BindCameraTarget(Camera& camera) {
    if (camera.Target()) return camera.Target()->BindTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
  }

  void Render(Camera& camera) {
    if (!Ready()) return;
    Vec4 rect = camera.PixelRect();
    bool toTexture = camera.Target() != nullptr;
    auto effects = camera.ActiveEffects();
    // A pass whose shader smooths the edges itself (the weather's fog does, before its own work) stands in for the
    // edge smoothing pass: one full-screen pass the fewer.
    bool smoothed = std::any_of(effects.begin(), effects.end(), [&](const std::string& name) {
      std::shared_ptr<Material> material = camera.EffectMaterial(name);
      return material && material->GetShader() && material->GetShader()->GetTag("SmoothsEdges") == "true";
    });
    if (smoothed) std::erase(effects, std::string(kEdgeSmoothing));
    if (effects.empty()) {
      if (BindCameraTarget(camera)) DrawWorld(camera, rect, toTexture);
      return;
    }
    // Through the effects: the world into a picture of the viewport's size, then pass by pass to the target.
    IVec2 size(static_cast<int>(rect.z), static_cast<int>(rect.w));
    std::shared_ptr<RenderTexture> scene = Pooled(size, camera.DepthTexture ? kDepthSlot : 0);
    if (!scene->BindTarget()) return;
    DrawWorld(camera, Vec4(0, 0, size.x, size.y), false);
    std::shared_ptr<RenderTexture> source = scene;
    int spare = 1;
    for (size_t i = 0; i < effects.size(); ++i) {
      std::shared_ptr<Material> material = camera.EffectMaterial(effects[i]);
      Program* program = material ? nullptr : EffectProgram(effects[i]);
      bool last = i + 1 == effects.size();
      std::shared_ptr<RenderTexture> next;
      if (last) {
        if (!BindCameraTarget(camera)) return;
      } else {
        next = Pooled(size, spare);
        spare = 3 - spare;
        if (!next->BindTarget()) return;
      }
      Vec4 to = last ? rect : Vec4(0, 0, size.x, size.y);
      bool flip = last && toTexture;
      // Every pass sees the scene's depth, not only the first.
      if (material) {
        RunMaterialEffect(*material, source->ColorTexture(), scene->DepthTextureName(), size, to, flip);
      } else {
        RunEffect(*program, *source->ColorTexture(), size, to, flip);
      }
      if (next) source = next;
    }
  }
};

Renderer::Renderer() : mImpl(std::make_unique<Impl>()) { gCurrent = this; }
Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::Current() { return gCurrent; }

void Renderer::AddCameraListener(Component& component) {
  auto& listeners = CameraListeners();
  std::erase_if(listeners, [](const Ref<Component>& listener) { return !listener; });
  for (const Ref<Component>& listener : listeners)
    if (listener.Get() == &component) return;
  listeners.emplace_back(&component);
}

void Renderer::RemoveCameraListener(Component& component) {
  std::erase_if(CameraListeners(),
                [&](const Ref<Component>& listener) { return !listener || listener.Get() == &component; });
}

void Renderer::SetInvertCulling(bool invert) { gInvertCulling = invert; }
bool Renderer::InvertCulling() { return gInvertCulling; }

void Renderer::RenderWithShader(Camera& camera, const std::shared_ptr<Shader>& replacement, const std::string& tag) {
  if (!replacement) {
    Render(camera);
    return;
  }
  auto material = Material::Create(replacement->Name());
  mImpl->replacement = material;
  mImpl->replacementTag = tag;
  mImpl->Render(camera);
  mImpl->replacement.reset();
}

void Renderer::OnDraw() {
  RenderStats::Current().Reset();
  mImpl->drawnBy.clear();
  if (!Engine::Current().GetHost().HasGraphics() || !mImpl->Ready()) return;
  for (Camera* camera : Camera::AllInDrawOrder()) {
    // The camera's own object hears that it is about to draw (a water surface sets up its reflection there).
    Ref<Camera> alive(camera);
    Object& object = camera->GetObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) object.ComponentAt(i)->OnWillRender(*camera);
    if (!alive || !alive->IsActiveAndEnabled()) continue;
    auto listeners = CameraListeners();  // a listener may add or remove listeners
    for (Ref<Component>& listener : listeners)
      if (listener && alive && listener->IsActiveAndEnabled() && camera->DrawsLayer(listener->GetObject().Layer()))
        listener->OnWillRender(*camera);
    if (alive && alive->IsActiveAndEnabled()) mImpl->Render(*camera);
  }
  // Leave the screen bound and whole for the widgets.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  IVec2 screen = Engine::Current().GetHost().DrawableSize();
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

void Renderer::Render(Camera& camera) { mImpl->Render(camera); }

}  // namespace engine
