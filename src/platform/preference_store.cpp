#include "platform/preference_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace dorvent::platform {
namespace {

namespace fs = std::filesystem;
using Access = PreferenceDatabase::Access;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
  return file += suffix;
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

bool HasContents(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) > 0 && !error;
}

/// Makes or replaces the file, whole or not at all.
void WriteWhole(const fs::path& file, const PreferenceMap& values) {
  const fs::path fresh = WithSuffix(file, ".new");
  std::error_code error;
  fs::remove(fresh, error);
  try {
    PreferenceDatabase(fresh, Access::Plain).ReplaceAll(values);
  } catch (const DatabaseError& failure) {
    fs::remove(fresh, error);  // Its room may be all that the disk had.
    throw DatabaseError(failure.what(), false, failure.full());
  }
  fs::remove(WithSuffix(file, "-wal"), error);  // It belonged to another file.
  fs::rename(fresh, file, error);
  if (error) throw DatabaseError(error.message(), false);
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder, PreferenceCheck check)
    : file_(folder / "preferences.db"),
      copy_(folder / "preferences.last-good.db"),
      check_(std::move(check)) {
  Load();
}

void PreferenceStore::Load() {
  std::error_code unknown;
  copyMayBeGood_ = Exists(copy_);
  if (fs::exists(file_, unknown) || unknown) {
    try {
      values_ = ReadStore();
      if (const auto problem = Check(values_)) UseGoodCopyInstead(*problem);
      return;
    } catch (const DatabaseError& error) {
      mayWrite_ = error.damaged() && SetAside(file_, error.what());
      if (!mayWrite_) {
        problems_.push_back(fmt::format("{} cannot be read ({}); progress will not be saved",
                                        file_.string(), error.what()));
      }
    }
  }
  LoadCopy();
}

PreferenceMap PreferenceStore::ReadStore() const {
  // Reading a journal needs a disk that can be written; without one the file holds everything.
  const bool journalled = HasContents(WithSuffix(file_, "-wal"));
  return PreferenceDatabase(file_, journalled ? Access::Journalled : Access::Frozen).ReadAll();
}

void PreferenceStore::LoadCopy() {
  if (!Exists(copy_)) return;
  try {
    values_ = PreferenceDatabase(copy_, Access::Frozen).ReadAll();
    copyMayBeGood_ = !Check(values_);
    problems_.push_back("Progress was restored from the last good copy");
  } catch (const DatabaseError& error) {
    copyMayBeGood_ = false;
    if (!SetAside(copy_, error.what())) mayWrite_ = false;
  }
}

void PreferenceStore::UseGoodCopyInstead(std::string_view problem) {
  if (!copyMayBeGood_) return;
  PreferenceMap copy;
  try {
    copy = PreferenceDatabase(copy_, Access::Frozen).ReadAll();
  } catch (const DatabaseError&) {
    copyMayBeGood_ = false;  // It is set aside if it is ever needed.
    return;
  }
  copyMayBeGood_ = !Check(copy);
  // Nothing better exists, so the game makes what it can of the store.
  if (!copyMayBeGood_) return;
  // If it cannot be renamed, the store is replaced: it holds nothing that could be used.
  SetAside(file_, problem);
  values_ = std::move(copy);
  problems_.push_back("Progress was restored from the last good copy");
}

std::optional<std::string> PreferenceStore::Check(const PreferenceMap& values) const {
  return check_ ? check_(values) : std::nullopt;
}

bool PreferenceStore::MayRenewCopy(const PreferenceMap& values) {
  const std::optional<std::string> problem = Check(values);
  if (!problem) keepingCopy_ = false;
  if (!problem || !copyMayBeGood_) {
    copyMayBeGood_ = !problem;
    return true;
  }
  if (!std::exchange(keepingCopy_, true)) {
    problems_.push_back(fmt::format(
        "The last good copy is kept, and is not replaced by values that could not be loaded ({})",
        *problem));
  }
  return false;
}

bool PreferenceStore::SetAside(const fs::path& file, std::string_view reason) {
  fs::path aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = WithSuffix(file, fmt::format(".damaged-{}", number));
  }
  std::error_code error;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), error);
  }
  if (error) return false;
  problems_.push_back(fmt::format("{} is damaged ({}) and was set aside as {}", file.string(),
                                  reason, aside.filename().string()));
  return true;
}

void PreferenceStore::Write(const PreferenceChanges& changes, bool secure) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values_[key] = *value;
    } else {
      values_.erase(key);
    }
    copyIsCurrent_ = false;
  }
  if (!mayWrite_ || copyIsCurrent_) return;
  try {
    try {
      WriteNow(changes, secure);
    } catch (const DatabaseError& error) {
      database_.reset();
      // The journal of the transactions so far may hold the room that this one needs.
      if (!error.full() || !EmptyJournal()) throw;
      WriteNow({}, secure);
    }
    failing_ = false;
  } catch (const DatabaseError& error) {
    // What the disk holds stays as the last transaction left it; values_ keeps the rest for the
    // next write, which tries again.
    database_.reset();
    if (std::exchange(failing_, true)) return;
    if (error.damaged() && SetAside(file_, error.what())) return Write({}, secure);
    problems_.push_back(
        fmt::format("Progress cannot be saved to {}: {}", file_.string(), error.what()));
  }
}

void PreferenceStore::WriteNow(const PreferenceChanges& changes, bool secure) {
  if (database_) {
    database_->Apply(changes);
  } else {
    // A store that a kill had left half made would pass for a damaged one.
    if (!Exists(file_)) WriteWhole(file_, values_);
    database_.emplace(file_, Access::Journalled).ReplaceAll(values_);
  }
  if (secure) {
    database_->Checkpoint();
    // From memory, so that damage to the store cannot spread to its copy.
    if (MayRenewCopy(values_)) WriteWhole(copy_, values_);
    copyIsCurrent_ = true;
  }
}

bool PreferenceStore::EmptyJournal() const {
  const fs::path journal = WithSuffix(file_, "-wal");
  if (!HasContents(journal)) return false;
  try {
    PreferenceDatabase(file_, Access::Journalled).Checkpoint();
  } catch (const DatabaseError&) {
    return false;
  }
  return !HasContents(journal);
}

bool PreferenceStore::wantsSecuring() {
  return mayWrite_ && !failing_ && !copyIsCurrent_ && MayRenewCopy(values_);
}

void PreferenceStore::Secure(const PreferenceMap& values) const {
  // A checkpoint would hold up the next transaction. SQLite keeps no lock on the journal, so
  // closing it here releases none.
  if (const int journal = open(WithSuffix(file_, "-wal").c_str(), O_RDONLY | O_CLOEXEC);
      journal >= 0) {
    fdatasync(journal);
    close(journal);
  }
  try {
    WriteWhole(copy_, values);
  } catch (const DatabaseError&) {
    return;
  }
}

}  // namespace dorvent::platform
