#pragma once
// A whole number kept under a random offset, so that it does not sit in memory as itself.

#include <string>

class SafeInt {
 public:
  /// The largest offset drawn, either way.
  static constexpr int kOffsetRange = 100000;

  SafeInt(int v = 0);

  int GetValue() const { return value - offset; }
  operator int() const { return GetValue(); }
  std::string ToString() const { return std::to_string(GetValue()); }
  void Dispose() { offset = value = 0; }

  friend SafeInt operator+(const SafeInt& a, const SafeInt& b) { return SafeInt(a.GetValue() + b.GetValue()); }
  SafeInt& operator++() { return *this = SafeInt(GetValue() + 1); }
  SafeInt& operator--() { return *this = SafeInt(GetValue() - 1); }

 private:
  int offset = 0;
  int value = 0;
};
