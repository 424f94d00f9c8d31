#pragma once
// A shader by name, as materials ask for it ("Diffuse", "Custom/BaseDiffuse", "Particles/Additive"...). The built-in
// ones share one program source with features switched on per name; others come from "Shaders/<name>.json" files
// holding their own GLSL ES 3.0 source. A shader also fixes how it blends, culls and tests depth, and its queue.
//
// Programs see: attributes 0 position, 1 normal, 2 colour, 3 uv, 4 joints, 5 weights, 6..9 the model matrix (one per
// instance); uniforms uViewProjection, uCameraPosition, uCameraNearFar (the clip planes in metres), uLightDirection
// (the way the light travels), uLightColor, uAmbient, uFogColor, uFogRange (start, end in metres), uFogOn (0 or 1),
// uTime (seconds); material properties are uniforms named as the property ("_Color", "_MainTex"). Bent meshes draw with
// the shader's skinned variant (see Skinned); a shader file whose vertex source ignores SKINNED shows them stiff in
// their bind pose.

#include "engine/math/Math.h"
#include "engine/resource/Resources.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// A value a material or shader gives to a named property.
struct ShaderProperty {
  enum class Kind { Float, Vector, Texture } kind = Kind::Float;
  Vec4 value{0.0f};  // a float is value.x; a colour is r, g, b, a
  std::shared_ptr<Texture> texture;
};

class Shader : public Asset {
 public:
  enum class Blend { Opaque, Alpha, Additive };
  enum class Cull { Back, Front, None };
  enum class DepthTest { LessEqual, Greater, Always };
  /// The stencil mark: Plain surfaces that write depth clear it, Mark sets it where the surface shows, and
  /// OutsideMark draws only where no mark is (and marks what it drew, so overlapping parts tint once).
  enum class Stencil { Plain, Mark, OutsideMark };
  struct State {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    int queue = kQueueOpaque;
    Stencil stencil = Stencil::Plain;
  };
  static constexpr int kQueueOpaque = 2000;
  static constexpr int kQueueOverlay = 2500;  // after all opaque things: see-through passes
  static constexpr int kQueueTransparent = 3000;

  /// A shader by name; null (after one error naming it, unless told to keep quiet) when there is none.
  static std::shared_ptr<Shader> Find(std::string_view name, bool report = true);
  /// The names of the shaders built into the game.
  static std::vector<std::string> BuiltInNames();
  /// Reads a shader file: {"shader": {"vertex", "fragment", "blend", "cull", "depthWrite", "queue", "properties"}}.
  static std::shared_ptr<Shader> FromJson(const class JsonView& json, const std::string& file, std::string& error);
  ~Shader() override;

  const std::string& Name() const { return mName; }
  const State& GetState() const { return mState; }
  /// A tag the shader file gives itself ("tags": {"WATERMODE": "Refractive"}); "" when it has none.
  std::string GetTag(std::string_view name) const;
  /// Keywords every shader sees: a shader file lists the ones it is built with ("keywords": [...]) and draws with
  /// the variant that defines those switched on now.
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);
  /// What the renderer switches on for the built-in shaders as it draws: the scene's distance fog, and a picture
  /// on the material (without one a material draws as if its picture were white).
  static constexpr const char* kFogKeyword = "FOG_ON";
  static constexpr const char* kPictureKeyword = "MAIN_TEX";
  /// The variant for the keywords switched on now, everywhere or by the material drawing (`own`); itself when the
  /// shader lists none.
  Shader& WithKeywords(const std::set<std::string, std::less<>>& own = {});

  /// The value a property has when a material does not set it.
  const std::map<std::string, ShaderProperty, std::less<>>& Defaults() const { return mDefaults; }

  // Used by the renderer.
  struct Uniform {
    std::string name;
    int location = -1;
    unsigned type = 0;
  };
  /// Makes the program current, building it on first use; false when it cannot be built (logged once).
  bool Use();
  /// The same shader for meshes that bones bend: SKINNED is defined in both sources, with uBones (BONE_ROWS vec4s,
  /// three rows per bone), uBoneCount, and attributes 4 and 5 as joints and weights.
  Shader& Skinned();
  static constexpr int kMaxBones = 64;
  /// Location of a uniform of the current program, -1 when it is not used.
  int Location(std::string_view name) const;
  /// The uniforms that carry material properties (names starting with '_').
  const std::vector<Uniform>& PropertyUniforms() const { return mPropertyUniforms; }

 private:
  Shader() = default;
  bool Build();

  std::string mName;
  std::string mFile;  // where a loaded shader came from, for messages
  std::string mVertex, mFragment;
  State mState;
  std::map<std::string, ShaderProperty, std::less<>> mDefaults;
  unsigned mProgram = 0;
  unsigned mGeneration = 0;
  bool mBroken = false;
  std::map<std::string, int, std::less<>> mLocations;
  std::vector<Uniform> mPropertyUniforms;
  std::shared_ptr<Shader> mSkinnedVariant;
  std::map<std::string, std::string, std::less<>> mTags;
  std::vector<std::string> mKeywords;                               // the ones the sources test
  std::map<std::string, std::shared_ptr<Shader>> mKeywordVariants;  // by the defines switched on
  bool mIsSkinnedVariant = false;
};

/// Teaches the resource store to read shader files.
void RegisterShaderLoader();

}  // namespace engine
