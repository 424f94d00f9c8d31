#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace fuzz {

namespace {

/// Numbers that sit on the edges of what a reader keeps: the ends of 32 and 64 bits, past them, and odd forms.
constexpr const char* kNumbers[] = {"0",
                                    "-1",
                                    "1",
                                    "2147483647",
                                    "2147483648",
                                    "-2147483648",
                                    "-2147483649",
                                    "4294967296",
                                    "9223372036854775807",
                                    "9223372036854775808",
                                    "-9223372036854775809",
                                    "99999999999999999999999",
                                    "1e40",
                                    "-1e-40",
                                    "nan",
                                    "inf",
                                    "0x10",
                                    "+5",
                                    "007",
                                    "1.5",
                                    "-0",
                                    "65536",
                                    "255",
                                    "256"};

size_t Below(std::mt19937_64& random, size_t n) { return n == 0 ? 0 : random() % n; }

}  // namespace

std::string Mutator::Make(uint64_t seed, uint64_t index) {
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + index);
  std::string text = mSeeds.empty() ? std::string() : mSeeds[Below(random, mSeeds.size())];
  return Mutate(std::move(text), random);
}

std::string Mutator::Mutate(std::string text, std::mt19937_64& random) const {
  // Mostly a few edits, now and then many, so that both near-valid and badly broken texts come through.
  size_t edits = 1 + Below(random, random() % 8 == 0 ? 64 : 6);
  for (size_t i = 0; i < edits; ++i) Edit(text, random);
  return text;
}

void Mutator::Edit(std::string& text, std::mt19937_64& random) const {
  size_t at = Below(random, text.size() + 1);
  switch (random() % 10) {
    case 0:  // flip a bit
      if (!text.empty()) {
        char& byte = text[Below(random, text.size())];
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1u << (random() % 8)));
      }
      break;
    case 1:  // any byte
      text.insert(at, 1, static_cast<char>(random() & 0xFF));
      break;
    case 2:  // a separator, a quote or a line end
      text.insert(at, 1, kSyntax[Below(random, sizeof kSyntax - 1)]);
      break;
    case 3:  // a number on an edge, in place of the digits there or added
    {
      std::string number = kNumbers[Below(random, std::size(kNumbers))];
      size_t end = at;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
      text.replace(at, end - at, number);
      break;
    }
    case 4:  // cut a piece out
      text.erase(at, Below(random, std::min<size_t>(text.size() - at, 64) + 1));
      break;
    case 5:  // say a piece twice
    {
      size_t length = Below(random, std::min<size_t>(text.size() - at, 128) + 1);
      text.insert(at, text.substr(at, length));
      break;
    }
    case 6:  // a piece of another seed
      if (!mSeeds.empty()) {
        const std::string& other = mSeeds[Below(random, mSeeds.size())];
        size_t from = Below(random, other.size() + 1);
        text.insert(at, other.substr(from, Below(random, 256)));
      }
      break;
    case 7:  // the end cut off
      text.resize(at);
      break;
    case 8:  // a long run of one character
      text.insert(at, 1 + Below(random, 4096), kSyntax[Below(random, sizeof kSyntax - 1)]);
      break;
    default:  // a byte changed to a digit
      if (!text.empty()) text[Below(random, text.size())] = static_cast<char>('0' + random() % 10);
      break;
  }
}

}  // namespace fuzz
