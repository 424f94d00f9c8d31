#pragma once
// The fuzzer's mutations: a seed text changed a few times over by byte edits, by the separators and numbers the
// game's texts are made of, and by pieces of other seeds. Each input is made from its own number, so any input of a
// run can be made again on its own.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  /// The separators, quotes and line ends of the game's tables, lists and records.
  static constexpr const char kSyntax[] = ",;_\"\\\n\r*{}:-.\t/ ";

  explicit Mutator(std::vector<std::string> seeds) : mSeeds(std::move(seeds)) {}

  /// Input number `index` of the run with this seed.
  std::string Make(uint64_t seed, uint64_t index);
  /// A few edits of a text, drawn from the generator.
  std::string Mutate(std::string text, std::mt19937_64& random) const;

  const std::vector<std::string>& Seeds() const { return mSeeds; }

 private:
  void Edit(std::string& text, std::mt19937_64& random) const;

  std::vector<std::string> mSeeds;
};

}  // namespace fuzz
