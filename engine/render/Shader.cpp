/*
 * Builds and caches the shaders that materials ask for by name. Find looks in a process-wide
 * library first, then in the built-in table, then among shader files; the built-in ones are the
 * one world source pair with a few defines placed in front. Skinned and WithKeywords derive
 * further Shader objects from the same sources, each with its own program and uniform table.
 * Nearly everything about GL is put off: Use compiles on first need and again after the context
 * has been replaced. Location and PropertyUniforms describe the object they are called on, so ask
 * the very variant whose Use succeeded.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <set>
#include <unordered_map>

namespace engine {

namespace {

// Neither source carries a #version line, because GLSL wants that line first and Find has to put
// the feature defines between it and this text. In the skinned path joint 2 reads uBones[6] to
// uBones[8]; the rows go in as columns, hence the transpose. Dividing by the total weight keeps a
// vertex in place when its weights do not add up to 1, and a total near 0 falls back to the bind
// pose entry.
const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 6) in mat4 aModel;
uniform mat4 uViewProjection;
invariant gl_Position;  // decals draw the same triangles again and must land on the same depths
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#ifdef SKINNED
// Bones as the top three rows of bind-space-to-world matrices; the entry after the last bone holds the bind pose
// that weights of missing bones keep.
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[BONE_ROWS];
uniform float uBoneCount;
mat4 Bone(float joint) {
  int i = int(joint + 0.5);
  if (i < 0 || float(i) >= uBoneCount) i = int(uBoneCount);
  return transpose(mat4(uBones[i * 3], uBones[i * 3 + 1], uBones[i * 3 + 2], vec4(0.0, 0.0, 0.0, 1.0)));
}
#endif
void main() {
#ifdef SKINNED
  float total = dot(aWeights, vec4(1.0));
  mat4 skin = total > 1e-4 ? (Bone(aJoints.x) * aWeights.x + Bone(aJoints.y) * aWeights.y +
                              Bone(aJoints.z) * aWeights.z + Bone(aJoints.w) * aWeights.w) / total
                           : Bone(-1.0);
  mat4 model = aModel * skin;
#else
  mat4 model = aModel;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
#ifdef SKINNED
  vNormal = mat3(model) * aNormal;  // only where a facet is too small to give its own
#else
  vNormal = transpose(inverse(mat3(model))) * aNormal;
#endif
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Features: LIT (sun and ambient), SNOW (cover on faces turned towards _SnowDirection), RIM (a character lit by
// the world, with a soft edge glow in a light colour of its own; _LightDir is still set but no longer used),
// ADDITIVE (glow, fading out in fog), XRAY (what is hidden behind others), DECAL (a picture projected down onto
// what it covers), CASTER (plain black: the shape of a shadow caster seen from the light).
const char* kWorldFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform vec4 _Color;
uniform sampler2D _MainTex;
#ifdef SNOW
uniform float _Snow;
uniform vec4 _SnowColor;
uniform vec4 _SnowDirection;
#endif
#ifdef RIM
uniform vec4 _RimColor;
uniform float _RimPower;
uniform vec4 _LightColor;
uniform vec4 _DefaultColor;
uniform vec4 _HighLightColor;
uniform float _PowValue;
#endif
#ifdef ADDITIVE
uniform vec4 _TintColor;
#endif
#ifdef DECAL
uniform mat4 uDecalInverse;
uniform float uDecalRing;
#endif
out vec4 fragColor;

// The renderer builds in the distance fog and the picture only where they are (FOG_ON, MAIN_TEX): a software
// renderer works out both sides of a test on a uniform for every pixel.
float FogAmount() {
#ifdef FOG_ON
  float d = distance(uCameraPosition, vWorld);
  float t = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
#else
  return 0.0;
#endif
}

void main() {
#ifdef CASTER
  fragColor = vec4(0.0, 0.0, 0.0, 1.0);
  return;
#endif
#ifdef SKINNED
  // Facets stay flat however the bones bend them: the normal of the bent face itself, turned to the viewer.
  vec3 facet = cross(dFdx(vWorld), dFdy(vWorld));
  vec3 n = dot(facet, facet) > 1e-20 ? normalize(facet) : normalize(vNormal);
  if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#endif
#ifdef MAIN_TEX
  vec4 texel = texture(_MainTex, vUv);
#else
  vec4 texel = vec4(1.0);
#endif
#ifdef DECAL
  vec3 local = (uDecalInverse * vec4(vWorld, 1.0)).xyz;
  if (any(greaterThan(abs(local), vec3(0.5)))) discard;
  texel = texture(_MainTex, local.xz + 0.5);
  if (uDecalRing > 0.5) {
    float r = length(local.xz) * 2.0;
    texel.a *= smoothstep(0.74, 0.8, r) * (1.0 - smoothstep(0.93, 1.0, r));
  }
  vec4 decal = texel * _Color;
  fragColor = vec4(mix(decal.rgb, uFogColor.rgb, FogAmount()), decal.a);
  return;
#endif
#ifdef ADDITIVE
  vec3 glow = 2.0 * _TintColor.rgb * _TintColor.a * texel.rgb * texel.a * vColor.rgb * vColor.a;
  fragColor = vec4(glow * (1.0 - FogAmount()), 1.0);
  return;
#endif
#ifdef XRAY
  float facing = abs(dot(n, normalize(uCameraPosition - vWorld)));
  fragColor = vec4(_Color.rgb, _Color.a * (0.35 + 0.65 * (1.0 - facing)));
  return;
#endif
#ifdef RIM
  // A character's _Color is a day or night tint about the 137/255 grey; the world's own light already sets how
  // bright it is, so only the tint's hue is kept and a grey of any shade leaves the vertex colours as modelled.
  vec4 albedo = texel * vColor * vec4(_Color.rgb / max(max(_Color.r, max(_Color.g, _Color.b)), 1e-3), _Color.a);
#else
  vec4 albedo = texel * vColor * _Color;
#endif
#ifdef SNOW
  vec3 snowUp = normalize(_SnowDirection.xyz + vec3(0.0, 1e-4, 0.0));
  float edge = 1.0 - 2.0 * clamp(_Snow, 0.0, 1.0);
  float cover = step(0.001, _Snow) * smoothstep(edge, edge + 0.12, dot(n, snowUp));
  albedo.rgb = mix(albedo.rgb, _SnowColor.rgb, cover);
#endif
  vec3 color = albedo.rgb;
#ifdef LIT
  // Characters stand in the world's sun and ambient like everything round them, so they never look pasted in.
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  color = albedo.rgb * (uAmbient + uLightColor * diffuse);
#endif
#ifdef RIM
  // Two edge glows: the rim (a power of 0 floods the whole body, the hit flash) and the highlight of a target. The
  // rim takes the character's own light colour (_LightColor scaled by _DefaultColor about 137/255), so the
  // silhouette lifts off dark ground the same in every map.
  vec3 rimLight = _LightColor.rgb * (_DefaultColor.rgb / 0.5373);
  float edgeness = 1.0 - max(dot(n, normalize(uCameraPosition - vWorld)), 0.0);
  color += rimLight * _RimColor.rgb * _RimColor.a * pow(edgeness, max(_RimPower, 0.0));
  color += _HighLightColor.rgb * _HighLightColor.a * pow(edgeness, max(_PowValue, 0.0));
#endif
  fragColor = vec4(mix(color, uFogColor.rgb, FogAmount()), albedo.a);
}
)";

// One row per built-in shader: the exact name asked for, the features its copy of the world source
// is compiled with, and its fixed drawing state.
struct BuiltIn {
  const char* name;
  const char* defines;
  Shader::State state;
};

using B = Shader::Blend;
using C = Shader::Cull;
using D = Shader::DepthTest;
using S = Shader::Stencil;
// States are filled in member order: blend, cull, depth test, depth write, queue, stencil. Members
// left out keep their defaults, so {} is opaque, back faces culled, depth written, queue 2000. The
// queues carry meaning: the see-through pass at 2500 needs the depth and the marks that the opaque
// queue at 2000 leaves behind, and decals at 2999 come just ahead of the transparent things at
// 3000.
const BuiltIn kBuiltIns[] = {
    {"Diffuse", "#define LIT\n", {}},
    {"Mobile/Diffuse", "#define LIT\n", {}},
    {"Custom/BaseDiffuse", "#define LIT\n#define SNOW\n", {}},
    {"Transparent/Diffuse", "#define LIT\n", {B::Alpha, C::Back, D::LessEqual, false, Shader::kQueueTransparent}},
    {"Particles/Additive",
     "#define ADDITIVE\n",
     {B::Additive, C::None, D::LessEqual, false, Shader::kQueueTransparent}},
    {"Unlit/Texture", "", {}},
    {"Unlit/Color", "", {}},
    {"Unlit/Transparent", "", {B::Alpha, C::None, D::LessEqual, false, Shader::kQueueTransparent}},
    {"Custom/PlayerRim", "#define LIT\n#define RIM\n", {}},
    // The player's parts mark where they show; their see-through pass then draws only where something else (a
    // wall, a tree) hides them, never over the player's own arm or bag.
    {"Outline_/OutLineHighLightSelfIllumVirtualLightDir",
     "#define LIT\n#define RIM\n",
     {B::Opaque, C::Back, D::LessEqual, true, Shader::kQueueOpaque, S::Mark}},
    {"Material/XRay", "#define XRAY\n", {B::Alpha, C::Back, D::Greater, false, Shader::kQueueOverlay, S::OutsideMark}},
    {"Hidden/Decal", "#define DECAL\n", {B::Alpha, C::None, D::LessEqual, false, Shader::kQueueTransparent - 1}},
    // Both faces: a thin leaf or a cloak casts from either side.
    {"Hidden/ShadowMat", "#define CASTER\n", {B::Opaque, C::None, D::LessEqual, true, Shader::kQueueOpaque}},
};

ShaderProperty Vector(Vec4 value) { return {ShaderProperty::Kind::Vector, value, nullptr}; }
ShaderProperty Float(float value) { return {ShaderProperty::Kind::Float, Vec4(value, 0, 0, 0), nullptr}; }

// Goes by name and not by feature, so a new built-in row that uses SNOW, RIM or ADDITIVE needs its
// defaults added here too.
std::map<std::string, ShaderProperty, std::less<>> DefaultsFor(std::string_view name) {
  std::map<std::string, ShaderProperty, std::less<>> defaults;
  defaults["_Color"] = Vector(Vec4(1.0f));
  if (name == "Custom/BaseDiffuse") {
    defaults["_SnowColor"] = Vector(Vec4(0.91f, 0.937f, 0.957f, 1.0f));  // the palette's snow
    defaults["_SnowDirection"] = Vector(Vec4(0, 1, 0, 0));
    // With 0 the step() in the fragment source gives no cover at all. At 0.5 the edge is 0, so
    // every face turned even slightly towards the snow direction begins to whiten, fully from a
    // dot product of 0.12.
    defaults["_Snow"] = Float(0.0f);
  }
  // The glow is 2 * rgb * alpha, so a half in each channel gives 2 * 0.5 * 0.5 = 0.5 of the
  // picture's brightness.
  if (name == "Particles/Additive") defaults["_TintColor"] = Vector(Vec4(0.5f));
  if (name == "Custom/PlayerRim" || name == "Outline_/OutLineHighLightSelfIllumVirtualLightDir") {
    defaults["_RimColor"] = Vector(Vec4(1.0f, 1.0f, 1.0f, 0.25f));
    defaults["_RimPower"] = Float(1.0f);
    defaults["_LightDir"] = Vector(Vec4(0.35f, -0.8f, 0.45f, 0));
    defaults["_LightColor"] = Vector(Vec4(1.0f, 0.96f, 0.88f, 1.0f));
    // Cancels the 0.5373 the fragment source divides by (137 / 255), so by default the rim light
    // is _LightColor itself.
    defaults["_DefaultColor"] = Vector(Vec4(137.0f / 255.0f, 137.0f / 255.0f, 137.0f / 255.0f, 1.0f));
    // Black with zero alpha: the highlight adds nothing until a material sets it.
    defaults["_HighLightColor"] = Vector(Vec4(0.0f));
    defaults["_PowValue"] = Float(1.0f);
  }
  if (name == "Material/XRay") defaults["_Color"] = Vector(Vec4(0.04f, 0.79f, 0.71f, 0.55f));  // the accent
  return defaults;
}

// The map holds strong references, so a shader once found stays alive, variants included, until
// the process ends. The set remembers which missing names have already been logged.
struct Library {
  std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
  std::set<std::string, std::less<>> reported;
};
Library& TheLibrary() {
  static Library library;
  return library;
}

// Matches the exact lower-case word. On anything else `out` keeps its value and the caller turns
// the false into a message.
bool ParseBlend(const std::string& text, Shader::Blend& out) {
  if (text == "opaque")
    out = Shader::Blend::Opaque;
  else if (text == "alpha")
    out = Shader::Blend::Alpha;
  else if (text == "additive")
    out = Shader::Blend::Additive;
  else
    return false;
  return true;
}

bool ParseCull(const std::string& text, Shader::Cull& out) {
  if (text == "back")
    out = Shader::Cull::Back;
  else if (text == "front")
    out = Shader::Cull::Front;
  else if (text == "none")
    out = Shader::Cull::None;
  else
    return false;
  return true;
}

}  // namespace

// The order of the search matters: a built-in name wins over a shader file of the same name. A
// failed search is not remembered as such, so a later call tries the resources again, though the
// error is logged once per name.
std::shared_ptr<Shader> Shader::Find(std::string_view name, bool report) {
  Library& library = TheLibrary();
  std::string key(name);
  if (auto it = library.shaders.find(key); it != library.shaders.end()) return it->second;
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (name != builtIn.name) continue;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Shader> shader(new Shader());
    shader->mName = key;
    shader->mVertex = std::string("#version 300 es\n") + kWorldVertex;
    shader->mFragment = std::string("#version 300 es\n") + builtIn.defines + kWorldFragment;
    shader->mState = builtIn.state;
    shader->mDefaults = DefaultsFor(name);
    // Replacement renders (a depth picture) pick solid things by this tag.
    shader->mTags["RenderType"] = builtIn.state.blend == Blend::Opaque ? "Opaque" : "Transparent";
    // Listing both keywords makes WithKeywords pick among up to four variants of a built-in
    // shader, one for each mix of fog and picture.
    shader->mKeywords = {kFogKeyword, kPictureKeyword};
    library.shaders[key] = shader;
    return shader;
  }
  auto loaded = Resources::Load<Shader>("Shaders/" + key);
  if (!loaded) {
    // A quiet search stops at `report` and leaves the name out of the set, so a later search that
    // does report still logs it.
    if (report && library.reported.insert(key).second) Log::Error(Str("no shader named \"", key, "\""));
    return nullptr;
  }
  // FromJson knows only the file, so the name is given here, before any variant can copy it.
  loaded->mName = key;
  library.shaders[key] = loaded;
  return loaded;
}

std::vector<std::string> Shader::BuiltInNames() {
  std::vector<std::string> names;
  for (const BuiltIn& builtIn : kBuiltIns) names.emplace_back(builtIn.name);
  return names;
}

// Reads blend, cull, depth write, queue, tags and keywords; the depth test and stencil keep their
// defaults. On failure it returns null with the reason in `error`, and no half-read shader gets
// out.
std::shared_ptr<Shader> Shader::FromJson(const JsonView& root, const std::string& file, std::string& error) {
  JsonView json = root.Get("shader");
  if (!json.IsObject()) {
    error = "\"shader\" must be an object";
    return nullptr;
  }
  std::shared_ptr<Shader> shader(new Shader());
  shader->mFile = file;
  shader->mVertex = json.Get("vertex").AsString();
  shader->mFragment = json.Get("fragment").AsString();
  if (shader->mVertex.empty() || shader->mFragment.empty()) {
    error = "a shader needs \"vertex\" and \"fragment\" source";
    return nullptr;
  }
  if (json.Has("blend") && !ParseBlend(json.Get("blend").AsString(), shader->mState.blend)) {
    error = "\"blend\" is one of opaque, alpha, additive";
    return nullptr;
  }
  if (json.Has("cull") && !ParseCull(json.Get("cull").AsString(), shader->mState.cull)) {
    error = "\"cull\" is one of back, front, none";
    return nullptr;
  }
  // Blending decides what the file may leave out: "blend": "alpha" alone means no depth writes and
  // queue 3000, while an opaque shader writes depth in queue 2000. Values given in the file win
  // over both.
  bool blended = shader->mState.blend != Blend::Opaque;
  shader->mState.depthWrite = json.Get("depthWrite").AsBool(!blended);
  shader->mState.queue = static_cast<int>(json.Get("queue").AsInteger(blended ? kQueueTransparent : kQueueOpaque));
  shader->mDefaults["_Color"] = Vector(Vec4(1.0f));
  JsonView tags = json.Get("tags");
  if (tags.IsObject())
    for (const std::string& key : tags.Keys()) shader->mTags[key] = tags.Get(key).AsString();
  JsonView keywords = json.Get("keywords");
  // The order in the file is kept, since WithKeywords builds its cache key in this order.
  for (size_t i = 0; i < keywords.Size(); ++i) shader->mKeywords.push_back(keywords.At(i).AsString());
  // Compile now when we can, so that a broken file is reported where it is loaded.
  if (gl::HasContext() && !shader->Build()) {
    // RegisterShaderLoader compares against this exact text to avoid logging twice, so change both
    // together. What was compiled here is the source with no keyword defined; a mistake inside a
    // keyword's section shows only when that variant is first used.
    error = "does not compile";
    return nullptr;
  }
  return shader;
}

// A program number means something only in the context that made it. After a context change the
// same number may belong to another shader's program, so it is deleted only while the generation
// still matches.
Shader::~Shader() {
  if (mProgram && mGeneration == gl::ContextGeneration() && gl::HasContext()) glDeleteProgram(mProgram);
}

// Compiles and links, then lists the active uniforms. A failure sets mBroken, which Use checks
// first, so bad source is reported once and not on every draw.
bool Shader::Build() {
  std::string error;
  unsigned program = gl::BuildProgram(mVertex, mFragment, error);
  if (!program) {
    mBroken = true;
    Log::Error(Str(mFile.empty() ? "shader \"" + mName + "\"" : mFile, ": ", error));
    return false;
  }
  mProgram = program;
  mGeneration = gl::ContextGeneration();
  // Locations belong to one linked program, so those from an earlier context must go before the
  // new ones are stored.
  mLocations.clear();
  mPropertyUniforms.clear();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    // Lists only uniforms the linker kept; one that is declared but has no effect is missing here
    // and Location gives -1 for it. An array is listed by its first element, so uBones is stored
    // as "uBones[0]" and has to be asked for by that spelling.
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
    std::string uniform(name, static_cast<size_t>(length));
    GLint location = glGetUniformLocation(program, uniform.c_str());
    mLocations[uniform] = location;
    // The type is kept along with the location, so that whoever sets a property can tell a sampler
    // from a float or a vector.
    if (!uniform.empty() && uniform[0] == '_') mPropertyUniforms.push_back({uniform, location, type});
  }
  return true;
}

bool Shader::Use() {
  if (mBroken || !gl::HasContext()) return false;
  // A changed generation means the old program went with its context, so it is built anew from the
  // sources kept in mVertex and mFragment.
  if (!mProgram || mGeneration != gl::ContextGeneration()) {
    if (!Build()) return false;
  }
  glUseProgram(mProgram);
  return true;
}

// The variant is made once and owned by this shader, so the reference lives as long as this shader
// does. Calling it on a variant that is already skinned gives the same object back.
Shader& Shader::Skinned() {
  if (mIsSkinnedVariant) return *this;
  if (mSkinnedVariant) return *mSkinnedVariant;
  // The same sources with skinning switched on, right after the version line.
  auto define = [](const std::string& source) {
    // (64 + 1) * 3 = 195 rows: three for each bone, and three more for the bind pose entry after
    // the last one.
    std::string defines = "#define SKINNED\n#define BONE_ROWS " + std::to_string((kMaxBones + 1) * 3) + "\n";
    // rfind from position 0 is a "starts with" test. Source without a version line gets the
    // defines at its very top.
    size_t line = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    return line == std::string::npos ? defines + source
                                     : source.substr(0, line + 1) + defines + source.substr(line + 1);
  };
  std::shared_ptr<Shader> variant(new Shader());
  variant->mName = mName;
  variant->mFile = mFile;
  variant->mVertex = define(mVertex);
  variant->mFragment = define(mFragment);
  variant->mState = mState;
  variant->mDefaults = mDefaults;
  variant->mIsSkinnedVariant = true;
  variant->mTags = mTags;
  // Keeping the keyword list lets WithKeywords still choose fog and picture on the skinned
  // variant.
  variant->mKeywords = mKeywords;
  mSkinnedVariant = variant;
  return *variant;
}

namespace {
// Shared by all shaders. Switching a keyword changes no existing program; it counts the next time
// WithKeywords is called.
std::set<std::string, std::less<>>& GlobalKeywords() {
  static std::set<std::string, std::less<>> keywords;
  return keywords;
}

/// Puts defines right after the version line.
std::string WithDefines(const std::string& source, const std::string& defines) {
  size_t line = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
  return line == std::string::npos ? defines + source : source.substr(0, line + 1) + defines + source.substr(line + 1);
}
}  // namespace

std::string Shader::GetTag(std::string_view name) const {
  auto it = mTags.find(name);
  return it == mTags.end() ? std::string() : it->second;
}

void Shader::EnableKeyword(std::string_view keyword) { GlobalKeywords().emplace(keyword); }

void Shader::DisableKeyword(std::string_view keyword) {
  // Switching off a keyword that is not on does nothing.
  auto it = GlobalKeywords().find(keyword);
  if (it != GlobalKeywords().end()) GlobalKeywords().erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return GlobalKeywords().count(keyword) > 0; }

// Keywords the shader does not list are ignored, so they cause no needless variants. With FOG_ON
// and MAIN_TEX listed and only the second on, the key is "#define MAIN_TEX\n". With none on the
// key is empty, and that too is a variant of its own, not this object.
Shader& Shader::WithKeywords(const std::set<std::string, std::less<>>& own) {
  if (mKeywords.empty()) return *this;
  std::string defines;
  for (const std::string& keyword : mKeywords)
    if (IsKeywordEnabled(keyword) || own.count(keyword)) defines += "#define " + keyword + "\n";
  // The text follows the order of mKeywords, not the order of switching on, so the same set always
  // finds the same entry. A new entry starts out null and is filled below.
  auto& variant = mKeywordVariants[defines];
  if (!variant) {
    variant.reset(new Shader());
    variant->mName = mName;
    variant->mFile = mFile;
    variant->mVertex = WithDefines(mVertex, defines);
    variant->mFragment = WithDefines(mFragment, defines);
    variant->mState = mState;
    variant->mDefaults = mDefaults;
    variant->mTags = mTags;
    // The skinned flag goes along so that Skinned does not define everything a second time.
    // mKeywords is left empty on purpose: the choice is already built into the sources, and
    // WithKeywords on a variant returns the variant itself.
    variant->mIsSkinnedVariant = mIsSkinnedVariant;
  }
  return *variant;
}

// The table is empty until Build has run, so before the first Use every name gives -1.
int Shader::Location(std::string_view name) const {
  auto it = mLocations.find(name);
  return it == mLocations.end() ? -1 : it->second;
}

void RegisterShaderLoader() {
  Resources::RegisterJsonKind(
      "shader", [](const std::shared_ptr<JsonDocument>& document, const std::string& path) -> std::shared_ptr<Asset> {
        std::string error;
        // Serves only messages: it becomes the shader's mFile, which Build names when compiling
        // fails.
        std::string file = path + ".json";
        auto shader = Shader::FromJson(document->Root(), file, error);
        if (!shader) {
          if (error != "does not compile") Log::Error(Str(file, ": ", error));  // a compile fault is logged already
          return nullptr;
        }
        return shader;
      });
}

}  // namespace engine
