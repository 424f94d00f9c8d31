#pragma once
// Numbers read from text the same way on every device: no locale, an optional sign, white space allowed around the
// number and nowhere else. Tables, lists and saved records all read through these.

#include <cstdint>
#include <string>
#include <string_view>

class NumberText {
 public:
  /// A whole number in 32 bits; false for anything else (fractions, overflow, stray characters, empty text).
  static bool ParseInt(std::string_view text, int& out);
  static bool ParseInt64(std::string_view text, int64_t& out);
  /// A whole number from 0 to 255.
  static bool ParseByte(std::string_view text, uint8_t& out);
  /// A finite decimal number, with an optional fraction and exponent ("1.5", "-.25", "3e2").
  static bool ParseFloat(std::string_view text, float& out);
  /// The text without white space at either end.
  static std::string_view Trim(std::string_view text);
  /// The shortest text that reads back as the same float ("0.1", "2", "-3.25").
  static std::string FloatText(float value);
  static std::string DoubleText(double value);
};
