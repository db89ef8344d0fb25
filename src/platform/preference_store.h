#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/preference_database.h"

namespace dorvent::platform {

/// The preferences on the disk: the store and its last good copy. It never throws and never logs,
/// because it is written from another thread; what went wrong is collected instead.
class PreferenceStore final {
 public:
  /// Reads the store. A damaged one, or one that fails the check while the copy passes it, is set
  /// aside and the copy takes over.
  PreferenceStore(const std::filesystem::path& folder, PreferenceCheck check = {});

  const PreferenceMap& values() const { return values_; }

  /// One transaction. What cannot be written now, for want of room too, is written by the next call
  /// that succeeds; the disk keeps what the last one wrote. `secure` also waits for the disk and
  /// renews the copy.
  void Write(const PreferenceChanges& changes, bool secure);
  /// Whether there is anything for Secure to do.
  bool wantsSecuring();
  /// Waits until the disk has what was written, and makes `values` the copy. It may run on another
  /// thread beside a Write that is not `secure`. A failure is left for the next one that is.
  void Secure(const PreferenceMap& values) const;
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }

 private:
  void Load();
  PreferenceMap ReadStore() const;
  void LoadCopy();
  /// Throws DatabaseError, after which `database_` must be dropped.
  void WriteNow(const PreferenceChanges& changes, bool secure);
  /// Moves the journal into the file to give its room back. Whether that freed any.
  bool EmptyJournal() const;
  /// Sets the store aside for that problem if the copy passes the check, and takes the copy.
  void UseGoodCopyInstead(std::string_view problem);
  std::optional<std::string> Check(const PreferenceMap& values) const;
  /// False if the copy may be good and these values fail the check. Says so once.
  bool MayRenewCopy(const PreferenceMap& values);
  /// Renames a damaged file, with its journal, to a name not yet taken. Whether that worked.
  bool SetAside(const std::filesystem::path& file, std::string_view reason);

  std::filesystem::path file_;
  std::filesystem::path copy_;
  PreferenceCheck check_;
  PreferenceMap values_;
  /// Open only while the file is known to hold `values_`.
  std::optional<PreferenceDatabase> database_;
  /// False when the file may hold progress that could not be read, which must not be overwritten.
  bool mayWrite_ = true;
  bool copyIsCurrent_ = false;
  /// The copy exists, and has not been found to fail the check.
  bool copyMayBeGood_ = false;
  /// Values that fail the check are being kept out of the copy.
  bool keepingCopy_ = false;
  bool failing_ = false;
  std::vector<std::string> problems_;
};

}  // namespace dorvent::platform
