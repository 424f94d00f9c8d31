/*
 * Unmasks the bytes on first read and keeps the text. XOR with one mask byte is its own inverse.
 */
#include "game/core/util/EncryptBytes.h"

const std::string& EncryptBytes::RawValue() {
  // A plain text given to the constructor is returned as it is, without reading the bytes.
  if (mRawVal.empty()) mRawVal = Decode(mEncryptVal);
  return mRawVal;
}

std::string EncryptBytes::Decode(const std::vector<uint8_t>& buf) {
  std::string text;
  text.reserve(buf.size());
  for (uint8_t byte : buf) text += static_cast<char>(byte ^ kMask);
  return text;
}
