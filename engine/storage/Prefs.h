#pragma once
// The preferences store: the game's whole save. Keys map to a signed 32-bit integer or a text (64-bit stamps are
// decimal texts, the game's concern). Reads come from memory and see every earlier write at once; the writes of
// one step are committed to prefs.db in the user folder in ONE transaction at the step's end, so a kill or a power
// cut leaves the save as it was before that step or after it, never a mixture.
//
// Nothing here fails loudly. A write that cannot be committed (full disk, locked file, read-only folder) is logged
// and tried again next step while memory keeps the values. A file that cannot be read is moved aside under a time
// stamp, never overwritten, a new one is started, and Notice() tells the player where the old one went.

#include "engine/core/Engine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Prefs : public System {
 public:
  static constexpr const char* kFileName = "prefs.db";

  /// Opens (or starts) prefs.db in the user folder and reads it into memory.
  explicit Prefs(std::string userFolder);
  /// Commits whatever is still waiting.
  ~Prefs() override;
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// The store the game is using; the most recently opened one.
  static Prefs& Current();
  static bool Exists();

  /// The integer under key, or fallback when the key is missing or holds a text.
  int GetInt(const std::string& key, int fallback = 0) const;
  /// The text under key, or fallback when the key is missing or holds an integer. "" is a stored value.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  /// Whether the key holds a value of either kind.
  bool HasKey(const std::string& key) const;
  /// Removes the key; a missing key is no failure.
  void Delete(const std::string& key);

  /// Writes the waiting changes in one transaction; false (logged, kept for the next try) when that failed.
  bool Commit();
  /// Whether changes are waiting for a commit.
  bool HasUnsavedChanges() const { return !mPending.empty(); }
  /// For the player, when the old file was unreadable and moved aside; empty otherwise.
  const std::string& Notice() const { return mNotice; }
  /// Where that file went; empty when nothing was moved.
  const std::string& MovedAsidePath() const { return mMovedAside; }
  /// Why the save could not be opened at start (another program holds it, the folder is unusable); empty when it
  /// opened. The game should not play on a save it cannot read.
  const std::string& StartError() const { return mStartError; }
  /// The last failure to read or write the file; empty once a commit succeeds.
  const std::string& LastError() const { return mLastError; }
  /// The full path of prefs.db.
  const std::string& Path() const { return mPath; }

  void OnEndStep() override { Commit(); }

 private:
  using Value = std::variant<int, std::string>;
  class Database;

  void Set(const std::string& key, Value value);
  bool Open();
  bool MoveAside();
  void RestoreJournalModes();
  void MergeLoaded(const std::map<std::string, Value>& loaded);
  void Fail(const std::string& text);

  std::string mFolder;
  std::string mPath;
  std::unique_ptr<Database> mDatabase;
  std::map<std::string, Value> mValues;
  std::map<std::string, std::optional<Value>> mPending;  // nullopt: delete
  std::string mNotice;
  std::string mMovedAside;
  std::string mLastError;
  std::string mStartError;
  bool mRead = false;  // the file's values are in memory (or there was nothing to read)
};

}  // namespace engine
