#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace engine {

namespace {
constexpr int kStartAttempts = 10;                      // tries to open the save at start
constexpr useconds_t kStartRetryMicroseconds = 200000;  // between them: two seconds in all
constexpr int kBusyMilliseconds = 20;  // how long a commit waits for another holder of the file; a frame's budget
constexpr const char* kAsideInfix = ".unreadable-";

Prefs* gCurrent = nullptr;

bool IsDamaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Local time for the moved-aside file's name, from the host when the engine runs.
std::string LocalStamp() {
  int64_t wall = 0;
  if (Engine::Exists()) {
    Host& host = Engine::Current().GetHost();
    wall = host.UnixMilliseconds() + (host.ZoneOffsetSeconds() + Time::kUnixToYearOne) * 1000;
  } else {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    wall = unixMs + (local.tm_gmtoff + Time::kUnixToYearOne) * 1000;
  }
  std::string text = Time::FormatWall(wall);
  std::replace(text.begin(), text.end(), ' ', '_');
  return text;
}
}  // namespace

/// One open connection and the statements a commit needs; everything SQLite stays in this file.
class Prefs::Database {
 public:
  ~Database() {
    if (mDb) sqlite3_close_v2(mDb);
  }

  /// Opens the file without touching it; returns an SQLite code, with the text in Error().
  int Open(const std::string& path) {
    int code = sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Remember(code);
    sqlite3_busy_timeout(mDb, kBusyMilliseconds);
    sqlite3_extended_result_codes(mDb, 1);
    return SQLITE_OK;
  }

  /// Reads every row, visit(key, value) for each, before anything is written: a file that turns out unreadable
  /// must be moved aside exactly as it was. SQLITE_NOTADB when the file is a database, but not our save.
  template <class Visit>
  int Load(Visit&& visit) {
    int tables = 0;
    int ours = 0;
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(
        mDb, "SELECT count(*), count(CASE WHEN name = 'prefs' THEN 1 END) FROM sqlite_master WHERE type = 'table'", -1,
        &statement, nullptr);
    if (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
      tables = sqlite3_column_int(statement, 0);
      ours = sqlite3_column_int(statement, 1);
      code = SQLITE_OK;
    } else {
      Remember(code);
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_OK) return code;
    if (ours == 0) {
      if (tables == 0) return SQLITE_OK;  // a new, empty file
      mError = "the file holds other tables and no preferences";
      return SQLITE_NOTADB;
    }
    code = sqlite3_prepare_v2(mDb, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (code != SQLITE_OK) {
      // A preferences table of another shape is as unreadable to the game as a damaged file.
      Remember(code);
      return (code & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : code;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      std::string name = key ? key : "";
      if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(statement, 1);
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
          visit(name, Value(static_cast<int>(number)));
          continue;
        }
      }
      // Texts, and anything another writer left that is no 32-bit integer, read as text.
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      int bytes = sqlite3_column_bytes(statement, 1);
      visit(name, Value(std::string(text ? text : "", static_cast<size_t>(bytes))));
    }
    if (code != SQLITE_DONE) Remember(code);
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
  }

  /// Readies a readable file for writing: the journal mode, the flushes and the table.
  int Prepare() {
    int code = SQLITE_OK;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"}) {
      if ((code = Execute(sql)) != SQLITE_OK) return code;
    }
    // SQLite quietly falls back to reading when it may not write; such a connection could never save.
    if (sqlite3_db_readonly(mDb, "main") == 1) {
      mError = "the file or its folder is read-only";
      return SQLITE_READONLY;
    }
    return SQLITE_OK;
  }

  /// Writes all changes in one transaction, or none of them.
  int Write(const std::map<std::string, std::optional<Value>>& changes) {
    int code = Execute("BEGIN IMMEDIATE");
    if (code != SQLITE_OK) return code;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    code = sqlite3_prepare_v2(mDb, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(mDb, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr);
    for (auto it = changes.begin(); code == SQLITE_OK && it != changes.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_stmt* statement = value ? upsert : remove;
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (value && std::holds_alternative<int>(*value)) {
        sqlite3_bind_int(statement, 2, std::get<int>(*value));
      } else if (value) {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      code = sqlite3_step(statement);
      code = code == SQLITE_DONE ? SQLITE_OK : Remember(code);
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (code == SQLITE_OK) code = Execute("COMMIT");
    if (code != SQLITE_OK && !sqlite3_get_autocommit(mDb)) {
      std::string error = mError;
      sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
      mError = error;
    }
    return code;
  }

  const std::string& Error() const { return mError; }

 private:
  int Execute(const char* sql) {
    int code = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? code : Remember(code);
  }
  int Remember(int code) {
    mError = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(code);
    return code;
  }

  sqlite3* mDb = nullptr;
  std::string mError;
};

Prefs::Prefs(std::string userFolder) : mFolder(std::move(userFolder)), mPath(Files::Join(mFolder, kFileName)) {
  gCurrent = this;
  // A save held by some other program at start would leave the game playing on defaults and then writing them over
  // the real values: wait a while for it, and if it stays held, say so, so that the game can refuse to start.
  for (int attempt = 0; attempt < kStartAttempts && !Open() && !mRead; ++attempt) ::usleep(kStartRetryMicroseconds);
  if (!mRead) mStartError = Str("The saved game in ", mPath, " cannot be read: ", mLastError, ".");
  // Only the player may read the save; a file made read-only on purpose stays so.
  struct stat info {};
  if (::stat(mPath.c_str(), &info) == 0) ::chmod(mPath.c_str(), info.st_mode & Files::kPrivateFileMode);
}

Prefs::~Prefs() {
  // The last writes; a failed commit has logged itself, and nothing may leave a destructor.
  try {
    Commit();
  } catch (const std::exception& e) {
    Log::Error(Str("cannot save preferences to ", mPath, ": ", e.what()));
  }
  if (gCurrent == this) gCurrent = nullptr;
}

Prefs& Prefs::Current() { return *gCurrent; }
bool Prefs::Exists() { return gCurrent != nullptr; }

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = mValues.find(key);
  if (it == mValues.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = mValues.find(key);
  if (it == mValues.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, Value(value)); }

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, Value(value)); }

void Prefs::Set(const std::string& key, Value value) {
  // The game rewrites unchanged values every frame in places; only real changes cost a commit (and a flush).
  auto it = mValues.find(key);
  if (it != mValues.end() && it->second == value && !mPending.contains(key)) return;
  mValues[key] = value;
  mPending[key] = std::move(value);
}

bool Prefs::HasKey(const std::string& key) const { return mValues.contains(key); }

void Prefs::Delete(const std::string& key) {
  // Until the file has been read, a key may be in it unseen: the delete must reach it all the same.
  if (mValues.erase(key) > 0 || !mDatabase) mPending[key] = std::nullopt;
}

bool Prefs::Open() {
  if (FileResult made = Files::CreateFolders(mFolder); !made) {
    Fail(Str("cannot save preferences: ", made.error));
    return false;
  }
  RestoreJournalModes();
  if (!Files::Exists(mPath)) mRead = true;  // nothing to read: a first start
  auto database = std::make_unique<Database>();
  std::map<std::string, Value> loaded;
  auto collect = [&](const std::string& key, Value value) { loaded[key] = std::move(value); };
  int code = database->Open(mPath);
  if (code == SQLITE_OK) code = database->Load(collect);
  if (code == SQLITE_OK) mRead = true;
  bool damaged = IsDamaged(code);
  if (code == SQLITE_OK) {
    code = database->Prepare();
    // A save that may be read but not written (or is locked) still counts: the game plays on with it, and the
    // writes wait for the next try.
    if (code != SQLITE_OK) MergeLoaded(loaded);
  }
  if (damaged) {
    std::string reason = database->Error();
    database.reset();
    if (!MoveAside()) return false;
    Log::Error(Str("preferences in ", mPath, " could not be read (", reason, "); moved to ", mMovedAside));
    loaded.clear();
    // Found damaged while the game runs: the new file must get everything memory holds, not just the latest step.
    for (const auto& [key, value] : mValues) {
      if (!mPending.contains(key)) mPending[key] = value;
    }
    database = std::make_unique<Database>();
    code = database->Open(mPath);
    if (code == SQLITE_OK) code = database->Prepare();
    mRead = true;  // what could be read is kept aside; the game starts afresh
  }
  if (code != SQLITE_OK) {
    Fail(Str("cannot open ", mPath, ": ", database->Error()));
    return false;
  }
  MergeLoaded(loaded);
  mDatabase = std::move(database);
  return true;
}

void Prefs::RestoreJournalModes() {
  // SQLite gives a new journal the save file's mode. One made while the save was read-only stays read-only after
  // the save is writable again, and then every commit would fail: give it back the mode of a writable save.
  if (::access(mPath.c_str(), W_OK) != 0) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string journal = mPath + suffix;
    if (Files::Exists(journal) && ::access(journal.c_str(), W_OK) != 0)
      ::chmod(journal.c_str(), Files::kPrivateFileMode);
  }
}

void Prefs::MergeLoaded(const std::map<std::string, Value>& loaded) {
  // Opened late (the file was locked at start): what the game set meanwhile wins over the file.
  for (const auto& [key, value] : loaded) {
    if (!mPending.contains(key)) mValues[key] = value;
  }
}

bool Prefs::MoveAside() {
  std::string base = Str(mPath, kAsideInfix, LocalStamp());
  std::string aside = base;
  for (int n = 2; Files::Exists(aside); ++n) aside = Str(base, "-", n);
  if (FileResult moved = Files::Rename(mPath, aside); !moved) {
    Fail(Str("preferences in ", mPath, " cannot be read and cannot be moved aside: ", moved.error));
    return false;
  }
  // The journal belongs to the old file: it goes with it, so the new file starts clean and nothing is lost.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Files::Exists(mPath + suffix)) Files::Rename(mPath + suffix, aside + suffix);
  }
  mMovedAside = aside;
  mNotice = Str("Your saved game could not be read, so a new one was started. The old file was kept at ", aside, ".");
  return true;
}

bool Prefs::Commit() {
  if (mPending.empty()) return true;
  if (!mDatabase && !Open()) return false;
  if (int code = mDatabase->Write(mPending); code != SQLITE_OK) {
    Fail(Str("cannot save preferences to ", mPath, ": ", mDatabase->Error(), "; trying again"));
    // A busy or full file is retried on the same connection; anything else gets a fresh one, which also notices a
    // file damaged or replaced under the running game.
    int primary = code & 0xff;
    if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_FULL) mDatabase.reset();
    return false;
  }
  mPending.clear();
  if (!mLastError.empty()) Log::Info(Str("preferences saved to ", mPath, " again"));
  mLastError.clear();
  return true;
}

void Prefs::Fail(const std::string& text) {
  // A lasting failure is retried every step: say it once, not sixty times a second, and let a changed reason
  // through as a warning.
  if (mLastError.empty()) {
    Log::Error(text);
  } else if (text != mLastError) {
    Log::Warn(text);
  }
  mLastError = text;
}

}  // namespace engine
