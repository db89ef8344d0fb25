#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dorvent::platform {

class DatabaseError final : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged, bool full = false)
      : std::runtime_error(message), damaged_(damaged), full_(full) {}

  /// The contents are at fault, not the disk.
  bool damaged() const { return damaged_; }
  /// The disk has no room for what was written.
  bool full() const { return full_; }

 private:
  bool damaged_;
  bool full_;
};

/// One SQLite file of preferences. Everything throws DatabaseError.
class PreferenceDatabase final {
 public:
  enum class Access {
    Journalled,  ///< Quick transactions that survive a kill, and a journal that stays small. Makes
                 ///< the file if it is missing.
    Plain,       ///< For a new file that is written once, synchronously, and then renamed.
    Frozen,      ///< Reads the file alone, touching nothing on the disk.
  };

  PreferenceDatabase(const std::filesystem::path& file, Access access);

  /// Checks the whole file first.
  PreferenceMap ReadAll();
  /// Each is one transaction. After a failure the object must be dropped, which rolls back.
  void Apply(const PreferenceChanges& changes);
  void ReplaceAll(const PreferenceMap& values);
  /// Moves the journal into the file, waits until the disk has it, and empties the journal.
  void Checkpoint();

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  /// Whether a row is ready.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Put(const std::string& key, const Preference& value);
  void Erase(const std::string& key);
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool journalled_ = false;
};

}  // namespace dorvent::platform
