#pragma once
// A text kept as masked bytes and unmasked on first read: the advert identifiers are stored this way.

#include <cstdint>
#include <string>
#include <vector>

class EncryptBytes {
 public:
  /// The byte every character is combined with.
  static constexpr uint8_t kMask = 0x5A;

  EncryptBytes() = default;
  EncryptBytes(std::vector<uint8_t> bytes, std::string raw) : mEncryptVal(std::move(bytes)), mRawVal(std::move(raw)) {}

  /// The plain text, unmasked once and kept.
  const std::string& RawValue();
  /// One character per byte, unmasked; "" for no bytes.
  static std::string Decode(const std::vector<uint8_t>& buf);

 private:
  std::vector<uint8_t> mEncryptVal;
  std::string mRawVal;
};
