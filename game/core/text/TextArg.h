#pragma once
// One argument of a formatted text: a whole number, a float or a text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TextArg {
 public:
  TextArg(int value) : mValue(static_cast<int64_t>(value)) {}
  TextArg(int64_t value) : mValue(value) {}
  TextArg(float value) : mValue(value) {}
  TextArg(double value) : mValue(value) {}
  TextArg(const char* value) : mValue(std::string(value ? value : "")) {}
  TextArg(std::string value) : mValue(std::move(value)) {}

  const std::variant<int64_t, float, double, std::string>& Value() const { return mValue; }
  /// The argument as plain text (floats in their shortest form).
  std::string ToString() const;

 private:
  std::variant<int64_t, float, double, std::string> mValue;
};

using TextArgs = std::vector<TextArg>;
