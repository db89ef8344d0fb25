#include "platform/preference_database.h"

#include <limits>

#include <fmt/core.h>
#include <sqlite3.h>

namespace dorvent::platform {
namespace {

/// The journal is moved into the file once it holds this many pages, and is cut back to them. At
/// the usual 4 KB a page that keeps it within some 150 KB, a few times the store, where SQLite's
/// own figure would let it take 4 MB of a disk that may be nearly full.
constexpr int kJournalPages = 32;

std::string FrozenUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char character : file.string()) {
    uri += fmt::format("%{:02x}", character);
  }
  return uri + "?immutable=1";
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preference ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // What SQLite makes of a float that is not a number.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
  return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
  return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file, Access access)
    : database_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = access == Access::Frozen
                         ? sqlite3_open_v2(FrozenUri(file).c_str(), &opened,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                         : sqlite3_open(file.c_str(), &opened);
  database_.reset(opened);
  Check(result);
  // Closing would otherwise fold the journal into a file that may be about to be set aside.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (access == Access::Plain) Execute("PRAGMA journal_mode = OFF");
  if (access == Access::Journalled) {
    Execute("PRAGMA synchronous = NORMAL");
    Execute(fmt::format("PRAGMA wal_autocheckpoint = {}", kJournalPages).c_str());
    const Statement pageSize = Prepare("PRAGMA page_size");
    const int pageBytes = Step(pageSize) ? sqlite3_column_int(pageSize.get(), 0) : 4096;
    Execute(fmt::format("PRAGMA journal_size_limit = {}", kJournalPages * pageBytes).c_str());
  }
  journalled_ = access == Access::Journalled;
}

PreferenceMap PreferenceDatabase::ReadAll() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") {
    throw DatabaseError("it fails its integrity check", true);
  }
  PreferenceMap values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Step(rows)) {
    values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  return values;
}

void PreferenceDatabase::Apply(const PreferenceChanges& changes) {
  Execute("BEGIN IMMEDIATE");
  for (const auto& [key, value] : changes) {
    if (value) {
      Put(key, *value);
    } else {
      Erase(key);
    }
  }
  Execute("COMMIT");
}

void PreferenceDatabase::ReplaceAll(const PreferenceMap& values) {
  if (journalled_) Execute("PRAGMA journal_mode = WAL");
  Execute(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
      "DELETE FROM preferences");
  for (const auto& [key, value] : values) {
    Put(key, value);
  }
  Execute("COMMIT");
}

void PreferenceDatabase::Checkpoint() {
  Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void PreferenceDatabase::Put(const std::string& key, const Preference& value) {
  const Statement put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  Check(Bind(put.get(), 1, key));
  Check(std::visit([&](const auto& typed) { return Bind(put.get(), 2, typed); }, value));
  Step(put);
}

void PreferenceDatabase::Erase(const std::string& key) {
  const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
  Check(Bind(erase.get(), 1, key));
  Step(erase);
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool PreferenceDatabase::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceDatabase::Check(int result) const {
  if (result == SQLITE_OK) return;
  // Our statements are fixed, so a plain error means that the table is not what it should be.
  const bool damaged =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(database_.get()), damaged, result == SQLITE_FULL);
}

}  // namespace dorvent::platform
