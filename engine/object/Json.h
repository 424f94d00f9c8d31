#pragma once
// A read-only view of one JSON value, so that engine headers need not expose the JSON library. Scenes, templates,
// styles and settings are read through it.

#include "engine/math/Math.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonView {
 public:
  JsonView() = default;
  /// Wraps a value owned elsewhere (an nlohmann::json inside the engine).
  explicit JsonView(const void* value) : mValue(value) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  bool AsBool(bool fallback = false) const;
  double AsNumber(double fallback = 0) const;
  long long AsInteger(long long fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  /// Elements of an array, or members of an object.
  size_t Size() const;
  JsonView At(size_t index) const;
  /// A member of an object; a null view when absent.
  JsonView Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;
  /// Compact text of the value, for messages.
  std::string Dump() const;
  const void* Raw() const { return mValue; }

 private:
  const void* mValue = nullptr;
};

/// A parsed JSON document that owns its value.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  /// Parses text; on failure returns false and sets error to a message with the line and column.
  bool Parse(std::string_view text, std::string& error);
  JsonView Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
