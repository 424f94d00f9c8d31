/*
 * Turns text into numbers and back through std::from_chars and std::to_chars, which ignore the
 * locale. Each parser strips the text with Body, requires the conversion to use up all that is
 * left and writes its output only on success, so a caller's default survives bad input. The two
 * text makers share ShortestText.
 */
#include "game/core/util/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The sign-stripped body of a number, with '+' accepted as from_chars does not.
std::string_view Body(std::string_view text) {
  text = NumberText::Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would lose its plus and read as -5.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
  }
  return text;
}

template <class I>
bool ParseWhole(std::string_view text, I& out) {
  text = Body(text);
  if (text.empty()) return false;
  I value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test rejects leftovers: "12a" and "1.5" both stop early, at the letter and at the
  // point.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

template <class F>
std::string ShortestText(F value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}
}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool NumberText::ParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }
bool NumberText::ParseInt64(std::string_view text, int64_t& out) { return ParseWhole(text, out); }

bool NumberText::ParseByte(std::string_view text, uint8_t& out) {
  int value = 0;
  // Read as an int first, so "256" parses and is then turned down by the range test instead of
  // wrapping to 0.
  if (!ParseWhole(text, value) || value < 0 || value > std::numeric_limits<uint8_t>::max()) return false;
  out = static_cast<uint8_t>(value);
  return true;
}

bool NumberText::ParseFloat(std::string_view text, float& out) {
  text = Body(text);
  if (text.empty()) return false;
  // from_chars also reads "inf" and "nan"; a table has no use for them.
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
      return false;
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for a float, such as "1e99", comes back as an error and is refused.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

std::string NumberText::FloatText(float value) { return ShortestText(value); }
std::string NumberText::DoubleText(double value) { return ShortestText(value); }
