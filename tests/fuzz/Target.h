#pragma once
// A fuzz target: the texts its inputs grow from, and one reader run over an input. A target must not crash, hang
// or trip a sanitizer, whatever the input; what it logs or refuses is its own business.

#include <memory>
#include <string>
#include <vector>

namespace fuzz {

class Target {
 public:
  virtual ~Target() = default;
  /// Readies what the readers need (an engine, a store); false with a message when it cannot.
  virtual bool Start(std::string& /*message*/) { return true; }
  /// The texts inputs are made from.
  virtual std::vector<std::string> Seeds() = 0;
  /// Runs the readers over one input.
  virtual void Run(const std::string& input) = 0;
};

/// The comma-separated table reader and every table's rows, seeded from the shipped tables.
std::unique_ptr<Target> MakeTablesTarget(const std::string& dataFolder);
/// The text table, its keys and the placeholders of its texts, seeded from the shipped text.
std::unique_ptr<Target> MakeTextTarget(const std::string& dataFolder);
/// The saved records as the start-up load and the maps read them, seeded from a save part way through a run.
std::unique_ptr<Target> MakeRecordsTarget(const std::string& contentFolder, const std::string& seedFile);
/// The resource updater's file lists, seeded from the shipped list and a few lines of the form.
std::unique_ptr<Target> MakeFileListTarget(const std::string& seedFile);

}  // namespace fuzz
