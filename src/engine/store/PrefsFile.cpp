/*
 * Loads and saves the preferences in an SQLite file, under a lock on the data folder. Load must
 * come first, as it opens the database that Write uses. Check turns failed SQLite calls into
 * exceptions and sorts them: Damaged makes Load move the files away and begin again, while other
 * errors go to the caller.
 */
#include "engine/store/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace market {
namespace {

// The content is at fault, as opposed to the disk.
struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

std::string Text(sqlite3_stmt* row, int column) {
  // The text must be fetched before its byte count, because fetching may convert the value. A null
  // column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC means that SQLite makes no copy, so the string must outlive the statement. In
  // WriteKey it belongs to the caller's set or map.
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsFile::FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error(Format("cannot make the data folder {0}: {1}", folder, error.message()));

  // The lock lasts as long as this descriptor; O_CLOEXEC keeps a program started by the game from
  // inheriting it.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    throw std::runtime_error(Format("cannot open the data folder {0}: {1}", folder, std::strerror(errno)));
  }
  // A file system without locks is no reason to refuse to start.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    throw std::runtime_error(Format("another copy of the game is already running on the data folder {0}", folder));
  }
}

PrefsFile::FolderLock::~FolderLock() { close(_descriptor); }

// sqlite3_close refuses while statements are open; those here are locals, finalized before the
// database is let go.
void PrefsFile::Release::operator()(sqlite3* database) const { sqlite3_close(database); }
void PrefsFile::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(const std::string& folder, Prefs::Durability durability)
    : _lock(folder), _path(folder + "/prefs.sqlite"), _durability(durability) {}

Prefs::Values PrefsFile::Load() {
  try {
    return OpenAndRead();
  } catch (const Damaged& damage) {
    // SetAside runs while the arguments are built, so the old files are gone before the second
    // try. Damage found then is not caught again.
    Log::Error("{0}; it is kept as {1} and a new one is begun", damage.what(), SetAside());
    return OpenAndRead();
  }
}

Prefs::Values PrefsFile::OpenAndRead() {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(_path.c_str(), &database);
  // A failed open can still yield a handle, which must be closed and from which Check takes its
  // message.
  _database.reset(database);
  Check(opened);

  // Closing would fold the journal into the file, which must not happen to a damaged one.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(_durability == Prefs::Durability::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  // Comes before the journal mode and the table, so that a damaged file is not written to first.
  if (const Statement check = Prepare("PRAGMA integrity_check"); !Step(check) || Text(check.get(), 0) != "ok") {
    throw Damaged(Format("{0}: the file is damaged", _path));
  }
  Run("PRAGMA journal_mode = WAL");
  // The value column has no type, so SQLite keeps each value in the kind it was bound as, and the
  // switch below can tell them apart.
  Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");

  Prefs::Values values;
  for (const Statement rows = Prepare("SELECT key, value FROM prefs"); Step(rows);) {
    sqlite3_stmt* row = rows.get();
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: values[Text(row, 0)] = sqlite3_column_int(row, 1); break;
      case SQLITE_FLOAT: values[Text(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1)); break;
      case SQLITE_TEXT: values[Text(row, 0)] = Text(row, 1); break;
      default: break;
    }
  }
  // The content has proved readable, so closing may fold the journal in again.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return values;
}

std::string PrefsFile::SetAside() {
  _database.reset();
  std::string aside = _path + ".damaged";
  // Tries .damaged, then .damaged2, .damaged3 and so on, so earlier copies are not overwritten.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = Format("{0}.damaged{1}", _path, n);
  // The main file goes last: a stop halfway cannot leave an old journal beside a new database.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(_path + suffix)) std::filesystem::rename(_path + suffix, aside + suffix);
  }
  return aside;
}

void PrefsFile::Write(const std::set<std::string>& keys, const Prefs::Values& values) {
  try {
    // Takes the write lock at once, so a locked database fails before any key is written.
    Run("BEGIN IMMEDIATE");
    for (const std::string& key : keys) WriteKey(key, values);
    Run("COMMIT");
  } catch (const std::exception&) {
    // The result is ignored: SQLite may have rolled back by itself, and the first error is the one
    // to report.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::WriteKey(const std::string& key, const Prefs::Values& values) {
  const auto found = values.find(key);
  const bool kept = found != values.end();
  // A changed key with no value left is one that was deleted.
  const Statement statement = Prepare(kept ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
  Check(Bind(statement.get(), 1, key));
  if (kept) Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, found->second));
  Step(statement);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PrefsFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

void PrefsFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  std::string message = Format("{0}: {1}", _path, sqlite3_errmsg(_database.get()));
  // SQLite's own words for a full or read-only disk are vaguer than the system's.
  const int kind = result & 0xff;
  const int cause = sqlite3_system_errno(_database.get());
  if (cause != 0 &&
      (kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY)) {
    message += Format(" ({0})", std::strerror(cause));
  }
  // Our statements are fixed, so a plain error means that the file's tables are not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
  // Load does not catch this kind, so a full disk or a locked database leaves the file in place.
  throw std::runtime_error(message);
}

}  // namespace market
