#pragma once
// A material: a shader by name and the values of its named properties (colours, floats, vectors, textures).
// Renderers share materials; one that needs its own values (a flash on one zombie) takes an instance, a copy that
// belongs to that renderer alone. Swapping the shader of a shared material changes every renderer that uses it.
//
// A material file: {"material": {"shader": "Custom/BaseDiffuse", "queue": 2000,
//                                "properties": {"_Color": "#7FA650", "_Snow": 0.4, "_SnowDirection": [0, 1, 0, 0],
//                                               "_MainTex": "Textures/Bark"}}}
// Colours are "#RRGGBB[AA]" or arrays of numbers; a text that is no colour is a texture path.

#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/resource/Resources.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class JsonView;
class Texture;

class Material : public Asset {
 public:
  /// A new material on a shader; falls back to "Diffuse" (after the error) when the name is unknown.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  /// Reads a material file's contents; null with error set on a fault.
  static std::shared_ptr<Material> FromJson(const JsonView& root, std::string& error);
  /// A copy with its own values, sharing nothing it can change.
  std::shared_ptr<Material> Clone() const;

  const std::shared_ptr<Shader>& GetShader() const { return mShader; }
  const std::string& ShaderName() const { return mShader->Name(); }
  /// Switches to another shader by name, keeping the property values; false (and an error) when unknown.
  bool SetShader(std::string_view name);
  /// Draw order: the shader's queue unless set here.
  int RenderQueue() const { return mQueue >= 0 ? mQueue : mShader->GetState().queue; }
  void SetRenderQueue(int queue) { mQueue = queue; }

  void SetColor(std::string_view name, const Color& color);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, const Vec4& value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// The value, or the shader's default, or white / 0 / null.
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  /// The main colour, "_Color".
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& color) { SetColor("_Color", color); }
  /// Keywords this material switches on for itself, on top of the ones switched on everywhere: its shader draws
  /// with the variant that defines them (see Shader::WithKeywords), so code it does not need is left out whole.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.count(keyword) > 0; }
  const std::set<std::string, std::less<>>& Keywords() const { return mKeywords; }
  /// Counts changes, so batches can tell when values moved.
  uint64_t Version() const { return mVersion; }
  const std::map<std::string, ShaderProperty, std::less<>>& Properties() const { return mProperties; }

  /// Values every material sees for a property it does not set itself ("_ShadowLightness", weather tints).
  static void SetGlobalColor(std::string_view name, const Color& color);
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalVector(std::string_view name, const Vec4& value);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  static const ShaderProperty* FindGlobal(std::string_view name);

 private:
  Material() = default;
  const ShaderProperty* Find(std::string_view name) const;
  void Set(std::string_view name, ShaderProperty property);

  std::shared_ptr<Shader> mShader;
  std::map<std::string, ShaderProperty, std::less<>> mProperties;
  std::set<std::string, std::less<>> mKeywords;
  int mQueue = -1;
  uint64_t mVersion = 1;
};

/// Teaches the resource store to read material files.
void RegisterMaterialLoader();

}  // namespace engine
