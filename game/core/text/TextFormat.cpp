/*
 * Expands numbered placeholders in one pass over the format. TryFormat copies plain characters,
 * cuts each placeholder into index, width and format string, has WriteItem render the argument,
 * and pads the result. Inserted text is not scanned again, so braces inside an argument are
 * harmless. The plain rendering of an argument lives here as well, since WriteItem falls back on
 * it.
 */
#include "game/core/text/TextFormat.h"

#include "game/core/util/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string TextArg::ToString() const {
  struct Visitor {
    std::string operator()(int64_t v) const { return std::to_string(v); }
    // Floats have their own overload because widening comes with extra digits: 0.1f as a double is
    // about 0.10000000149.
    std::string operator()(float v) const { return NumberText::FloatText(v); }
    std::string operator()(double v) const { return NumberText::DoubleText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, mValue);
}

namespace {
constexpr int kMaxPrecision = 99;  // digits that a "D" or "F" item may ask for
constexpr int kMaxWidth = 999;     // characters that an item may be padded to

bool ReadCount(std::string_view text, int& out) {
  // At most two digits are accepted, so the sum cannot overflow; "007" is refused although its
  // value is small.
  if (text.empty() || text.size() > 2) return false;
  out = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return out <= kMaxPrecision;
}

// Writes one argument with its format string ("D2", "F1" or none).
bool WriteItem(const TextArg& arg, std::string_view spec, std::string& out) {
  const auto& value = arg.Value();
  // Texts ignore the format string, even one that would be refused for a number.
  if (spec.empty() || std::holds_alternative<std::string>(value)) {
    out = arg.ToString();
    return true;
  }
  char kind = spec.front();
  int count = 0;
  if (spec.size() > 1 && !ReadCount(spec.substr(1), count)) return false;
  if (kind == 'D' || kind == 'd') {
    if (!std::holds_alternative<int64_t>(value)) return false;  // only whole numbers take digit counts
    int64_t number = std::get<int64_t>(value);
    // The magnitude is taken without negating the smallest int64, which has no positive
    // counterpart: -5 becomes 4, then 5 as unsigned.
    std::string digits = std::to_string(number < 0 ? -(number + 1) + 1ull : static_cast<unsigned long long>(number));
    // The count covers digits only and the sign goes in front afterwards, so -7 with "D3" becomes
    // "007" and then "-007".
    if (static_cast<int>(digits.size()) < count) digits.insert(0, count - digits.size(), '0');
    out = (number < 0 ? "-" : "") + digits;
    return true;
  }
  if (kind == 'F' || kind == 'f') {
    // A bare "F" writes two decimals, so 3 gives "3.00"; "F0" writes none.
    if (spec.size() == 1) count = 2;
    double number = std::holds_alternative<int64_t>(value) ? static_cast<double>(std::get<int64_t>(value))
                    : std::holds_alternative<float>(value) ? static_cast<double>(std::get<float>(value))
                                                           : std::get<double>(value);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", count, number);
    out = buffer;
    return true;
  }
  return false;
}
}  // namespace

// The format must not be a view into out, which is cleared before reading starts.
bool TextFormat::TryFormat(std::string_view format, const TextArgs& args, std::string& out) {
  out.clear();
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return false;  // a lone closing brace
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view spec;
    // The colon is split off before the comma, so a comma after the colon belongs to the format
    // string. "{0,6:D2}" leaves "D2" and "0,6", then width 6 and index 0; the argument 5 becomes
    // "05" with four spaces before it.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      // Compared on both sides: the smallest int has no positive counterpart to take the absolute value of.
      if (!NumberText::ParseInt(item.substr(comma + 1), width) || width < -kMaxWidth || width > kMaxWidth) return false;
      item = item.substr(0, comma);
    }
    int index = 0;
    item = NumberText::Trim(item);
    // The digit test refuses signs such as "-0" or "+1" before the number is parsed; ParseInt
    // still has to succeed on what passes.
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos ||
        !NumberText::ParseInt(item, index))
      return false;
    if (index < 0 || index >= static_cast<int>(args.size())) return false;
    std::string text;
    if (!WriteItem(args[index], spec, text)) return false;
    size_t pad = static_cast<size_t>(std::abs(width));
    // Width is a minimum: longer text is kept whole.
    if (text.size() < pad) {
      if (width > 0)
        text.insert(0, pad - text.size(), ' ');
      else
        text.append(pad - text.size(), ' ');
    }
    out += text;
    // Leaves i on the closing brace, which the loop's increment then steps over.
    i = close;
  }
  return true;
}

std::string TextFormat::Format(std::string_view format, const TextArgs& args) {
  std::string out;
  if (!TryFormat(format, args, out)) return std::string(format);
  return out;
}

std::string TextFormat::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends after one pass.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
