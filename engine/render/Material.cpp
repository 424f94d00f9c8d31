/*
 * Holds a material's shader, keywords and property values, and reads them from JSON. A lookup goes
 * through the material's own values, then the globals shared by all materials, then the shader's
 * defaults. Changes to a material raise its mVersion, while changes to a global raise none, so the
 * version alone doesn't tell whether a looked-up value is still current.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// The std::less<> comparison lets find take a string_view without building a string.
std::map<std::string, ShaderProperty, std::less<>>& Globals() {
  static std::map<std::string, ShaderProperty, std::less<>> globals;
  return globals;
}

ShaderProperty MakeVector(const Vec4& value) { return {ShaderProperty::Kind::Vector, value, nullptr}; }

/// Reads one property value from a material file.
bool ReadProperty(const JsonView& json, ShaderProperty& out, std::string& error) {
  // The kind follows from the JSON type alone; the shader is not asked what it expects. A float
  // sits in x with the rest 0.
  if (json.IsNumber()) {
    out = {ShaderProperty::Kind::Float, Vec4(static_cast<float>(json.AsNumber()), 0, 0, 0), nullptr};
    return true;
  }
  if (json.IsArray()) {
    if (json.Size() < 1 || json.Size() > 4) {
      error = "a vector has 1 to 4 numbers";
      return false;
    }
    // [1, 0.5, 0] becomes (1, 0.5, 0, 1), while [1, 2] becomes (1, 2, 0, 0).
    Vec4 value(0, 0, 0, json.Size() == 3 ? 1.0f : 0.0f);  // three numbers are a colour: opaque
    for (size_t i = 0; i < json.Size(); ++i) {
      if (!json.At(i).IsNumber()) {
        error = "a vector holds numbers only";
        return false;
      }
      value[static_cast<int>(i)] = static_cast<float>(json.At(i).AsNumber());
    }
    out = MakeVector(value);
    return true;
  }
  if (json.IsString()) {
    std::string text = json.AsString();
    Color color;
    // A leading # decides for a colour, so a bad one is an error and isn't tried as a texture
    // path.
    if (!text.empty() && text[0] == '#') {
      if (!Color::Parse(text.c_str(), color)) {
        error = "\"" + text + "\" is no colour";
        return false;
      }
      out = MakeVector(color.ToVec4());
      return true;
    }
    auto texture = Resources::Load<Texture>(text);
    if (!texture) {
      error = "no texture " + text;
      return false;
    }
    out = {ShaderProperty::Kind::Texture, Vec4(0.0f), texture};
    return true;
  }
  error = "a property is a number, a vector, a colour or a texture path";
  return false;
}
}  // namespace

// An unknown name falls back to the Diffuse shader, because Find reads the shader's defaults
// through mShader.
std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  std::shared_ptr<Material> material(new Material());
  material->mShader = Shader::Find(shaderName);
  if (!material->mShader) material->mShader = Shader::Find("Diffuse");
  return material;
}

// Stricter than Create: a missing shader entry means Diffuse, but an unknown name fails. A single
// bad property also rejects the whole material, with null returned and the reason in error.
std::shared_ptr<Material> Material::FromJson(const JsonView& root, std::string& error) {
  JsonView json = root.Get("material");
  if (!json.IsObject()) {
    error = "\"material\" must be an object";
    return nullptr;
  }
  std::string shaderName = json.Get("shader").AsString("Diffuse");
  auto shader = Shader::Find(shaderName, false);
  if (!shader) {
    error = "no shader named \"" + shaderName + "\"";
    return nullptr;
  }
  std::shared_ptr<Material> material(new Material());
  material->mShader = shader;
  if (json.Has("queue")) material->mQueue = static_cast<int>(json.Get("queue").AsInteger());
  JsonView properties = json.Get("properties");
  // Leaving properties out is fine; any other type than an object is an error.
  if (!properties.IsNull() && !properties.IsObject()) {
    error = "\"properties\" must be an object";
    return nullptr;
  }
  if (properties.IsObject())
    for (const std::string& key : properties.Keys()) {
      ShaderProperty property;
      std::string why;
      if (!ReadProperty(properties.Get(key), property, why)) {
        error = Str("property ", key, ": ", why);
        return nullptr;
      }
      material->mProperties[key] = property;
    }
  return material;
}

// The copy has its own property values and keywords but shares the textures they point to. Its
// version starts again at 1, so versions compare only within one material.
std::shared_ptr<Material> Material::Clone() const {
  std::shared_ptr<Material> copy(new Material(*this));
  copy->mVersion = 1;
  return copy;
}

// On an unknown name the old shader and the version stay as they were. Property values and
// keywords are kept across a switch.
bool Material::SetShader(std::string_view name) {
  auto shader = Shader::Find(name);
  if (!shader) return false;
  mShader = shader;
  ++mVersion;
  return true;
}

// Enabling a keyword that is already on leaves the version alone, so nothing that watches it sees
// a change.
void Material::EnableKeyword(std::string_view keyword) {
  if (mKeywords.emplace(keyword).second) ++mVersion;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = mKeywords.find(keyword);
  if (it == mKeywords.end()) return;
  mKeywords.erase(it);
  ++mVersion;
}

// Replaces the whole property, kind included, and raises the version even when the value is the
// same.
void Material::Set(std::string_view name, ShaderProperty property) {
  auto it = mProperties.find(name);
  if (it == mProperties.end())
    mProperties.emplace(std::string(name), std::move(property));
  else
    it->second = std::move(property);
  ++mVersion;
}

void Material::SetColor(std::string_view name, const Color& color) { Set(name, MakeVector(color.ToVec4())); }
void Material::SetFloat(std::string_view name, float value) {
  Set(name, {ShaderProperty::Kind::Float, Vec4(value, 0, 0, 0), nullptr});
}
void Material::SetVector(std::string_view name, const Vec4& value) { Set(name, MakeVector(value)); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Set(name, {ShaderProperty::Kind::Texture, Vec4(0.0f), std::move(texture)});
}

// A global beats the shader's default but not the material's own value. Null means that none of
// the three knows the name.
const ShaderProperty* Material::Find(std::string_view name) const {
  if (auto it = mProperties.find(name); it != mProperties.end()) return &it->second;
  if (const ShaderProperty* global = FindGlobal(name)) return global;
  auto& defaults = mShader->Defaults();
  if (auto it = defaults.find(name); it != defaults.end()) return &it->second;
  return nullptr;
}

// The getters don't check the kind: a float read as a colour gives (value, 0, 0, 0), and a vector
// read as a float gives its x.
Color Material::GetColor(std::string_view name) const {
  const ShaderProperty* found = Find(name);
  if (!found) return Color();
  return {found->value.x, found->value.y, found->value.z, found->value.w};
}

float Material::GetFloat(std::string_view name) const {
  const ShaderProperty* found = Find(name);
  return found ? found->value.x : 0.0f;
}

Vec4 Material::GetVector(std::string_view name) const {
  const ShaderProperty* found = Find(name);
  return found ? found->value : Vec4(0.0f);
}

// Numbers and vectors carry a null texture, so asking for one of those returns null, like an
// unknown name.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const ShaderProperty* found = Find(name);
  return found ? found->texture : nullptr;
}

// Asks about the material's own values only; a name that Find would get from a global or a default
// gives false.
bool Material::HasProperty(std::string_view name) const { return mProperties.count(std::string(name)) > 0; }

// Reaches every material that has no value of its own under this name, at its next lookup.
void Material::SetGlobalColor(std::string_view name, const Color& color) {
  Globals()[std::string(name)] = MakeVector(color.ToVec4());
}
void Material::SetGlobalFloat(std::string_view name, float value) {
  Globals()[std::string(name)] = {ShaderProperty::Kind::Float, Vec4(value, 0, 0, 0), nullptr};
}
void Material::SetGlobalVector(std::string_view name, const Vec4& value) {
  Globals()[std::string(name)] = MakeVector(value);
}
void Material::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Globals()[std::string(name)] = {ShaderProperty::Kind::Texture, Vec4(0.0f), std::move(texture)};
}
const ShaderProperty* Material::FindGlobal(std::string_view name) {
  auto& globals = Globals();
  auto it = globals.find(name);
  return it == globals.end() ? nullptr : &it->second;
}

// Teaches Resources to build a material from a JSON document. A failure is logged with the path,
// and null is handed back.
void RegisterMaterialLoader() {
  Resources::RegisterJsonKind(
      "material", [](const std::shared_ptr<JsonDocument>& document, const std::string& path) -> std::shared_ptr<Asset> {
        std::string error;
        auto material = Material::FromJson(document->Root(), error);
        if (!material) Log::Error(Str(path, ".json: ", error));
        return material;
      });
}

}  // namespace engine
