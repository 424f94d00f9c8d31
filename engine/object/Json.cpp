/*
 * Wraps nlohmann's JSON behind two types, so that callers never see the library. JsonDocument owns
 * the parsed tree, and JsonView is an untyped pointer into it that owns nothing, so a view must
 * not outlive its document or a later Parse. Failed lookups give an empty view that reads as null,
 * which lets calls be chained without checks between them.
 */
#include "engine/object/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

// Ordered, so that objects keep the order in which they were written.
using json = nlohmann::ordered_json;

namespace {
// The cast is unchecked: a view may only be made from the address of an ordered_json value.
const json* J(const void* value) { return static_cast<const json*>(value); }
}  // namespace

bool JsonView::IsNull() const { return !mValue || J(mValue)->is_null(); }
bool JsonView::IsBool() const { return mValue && J(mValue)->is_boolean(); }
bool JsonView::IsNumber() const { return mValue && J(mValue)->is_number(); }
bool JsonView::IsInteger() const { return mValue && J(mValue)->is_number_integer(); }
bool JsonView::IsString() const { return mValue && J(mValue)->is_string(); }
bool JsonView::IsArray() const { return mValue && J(mValue)->is_array(); }
bool JsonView::IsObject() const { return mValue && J(mValue)->is_object(); }
bool JsonView::AsBool(bool fallback) const { return IsBool() ? J(mValue)->get<bool>() : fallback; }
double JsonView::AsNumber(double fallback) const { return IsNumber() ? J(mValue)->get<double>() : fallback; }
long long JsonView::AsInteger(long long fallback) const {
  if (!IsNumber()) return fallback;
  if (J(mValue)->is_number_integer()) return J(mValue)->get<long long>();
  // A number beyond what a whole number can hold is no whole number.
  double number = J(mValue)->get<double>();
  // 9.2e18 lies just below 2^63, the point from which the cast would be undefined. Within the
  // limit the fraction is cut towards zero, so 2.7 gives 2 and -2.7 gives -2.
  if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return fallback;
  return static_cast<long long>(number);
}
std::string JsonView::AsString(std::string_view fallback) const {
  return IsString() ? J(mValue)->get<std::string>() : std::string(fallback);
}
size_t JsonView::Size() const { return (IsArray() || IsObject()) ? J(mValue)->size() : 0; }
JsonView JsonView::At(size_t index) const {
  if (IsArray() && index < J(mValue)->size()) return JsonView(&(*J(mValue))[index]);
  if (IsObject() && index < J(mValue)->size()) {
    auto it = J(mValue)->begin();
    // Iterators over an object cannot jump, so this steps from the start and costs more as the
    // index grows. The index follows the same order as Keys().
    std::advance(it, static_cast<long>(index));
    return JsonView(&*it);
  }
  return {};
}
JsonView JsonView::Get(std::string_view key) const {
  if (!IsObject()) return {};
  auto it = J(mValue)->find(std::string(key));
  // A missing key and a key holding null both read as null here; Has tells them apart.
  return it == J(mValue)->end() ? JsonView() : JsonView(&*it);
}
bool JsonView::Has(std::string_view key) const { return IsObject() && J(mValue)->contains(std::string(key)); }
std::vector<std::string> JsonView::Keys() const {
  std::vector<std::string> keys;
  if (IsObject())
    for (auto it = J(mValue)->begin(); it != J(mValue)->end(); ++it) keys.push_back(it.key());
  return keys;
}
std::string JsonView::Dump() const { return mValue ? J(mValue)->dump() : "null"; }

// NOLINTNEXTLINE(bugprone-exception-escape): the library's value is freed without throwing
struct JsonDocument::Impl {
  json value;
};

JsonDocument::JsonDocument() : mImpl(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
// A move hands over the Impl pointer and leaves the tree where it is, so existing views stay valid
// with the new owner. The moved-from document has no Impl and must be assigned again before Parse
// or Root.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(std::string_view text, std::string& error) {
  try {
    // The last two arguments turn on exceptions, which the catch below relies on, and let the text
    // contain comments.
    mImpl->value = json::parse(text.begin(), text.end(), nullptr, true, true);
    return true;
  } catch (const json::parse_error& e) {
    error = e.what();
    // After a failure Root reads as null instead of showing the tree of an earlier Parse.
    mImpl->value = nullptr;
    return false;
  }
}

JsonView JsonDocument::Root() const { return JsonView(&mImpl->value); }

}  // namespace engine
