#include "tests/fuzz/Target.h"

#include "game/services/MyFileUtil.h"
#include "tests/fuzz/SeedFiles.h"

namespace fuzz {

namespace {

class FileListTarget : public Target {
 public:
  explicit FileListTarget(std::string seedFile) : mSeedFile(std::move(seedFile)) {}

  std::vector<std::string> Seeds() override {
    // The shipped list is empty: a list of the form the server sends stands beside it.
    return {ReadSeedFile(mSeedFile),
            "Data/ItemData.txt,0CC175B9C0F1B6A831C399E269772661,20931\n"
            "Scenes/Map_600000.json,92EB5FFEE6AE2FEC3AD71C777531578F,1048576\n"
            "Sounds/rain.ogg,4A8A08F09D37B73795649038408B5F33,0\n"};
  }

  void Run(const std::string& input) override {
    for (bool laterLineWins : {false, true}) {
      UpdateFileDic dic;
      (void)MyFileUtil::ParseFileList(input, "fuzz", dic, laterLineWins);
    }
  }

 private:
  std::string mSeedFile;
};

}  // namespace

std::unique_ptr<Target> MakeFileListTarget(const std::string& seedFile) {
  return std::make_unique<FileListTarget>(seedFile);
}

}  // namespace fuzz
