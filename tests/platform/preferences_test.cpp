/*
 * Tests a store of keys and values through kills, damage, full disks and read-only folders.
 * Changes go from `Preferences` to a database with a journal beside it, and a last good copy takes
 * over when the database is damaged or fails a check. Crash tests write in a child process that
 * kills itself, and then read with a fresh `Preferences`, so the result comes from the disk. A
 * hung disk is played by replacing `fdatasync`, a full one by a file size limit or a
 * `LimitedDisk`.
 */
#include "platform/preferences.h"

#include <atomic>
#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device.h"
#include "platform/limited_disk.h"
#include "platform/paths.h"
#include "platform/preference_database.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/warning_log.h"

namespace {

// Raised only in child processes, whose memory is their own, so the parent's writes do not hang.
// Both flags are atomic because the syncing thread and the test's thread share them.
std::atomic<bool> diskHangs = false;
std::atomic<bool> waitingForDisk = false;

// Returns once a sync is really stuck. It has no time limit, so its callers set an alarm first.
void AwaitHungDisk() {
  while (!waitingForDisk) {
    usleep(1000);
  }
}

}  // namespace

/// Takes the place of the C library's, for SQLite too.
extern "C" int fdatasync(int file) {
  while (diskHangs) {
    waitingForDisk = true;
    usleep(1000);
  }
  // Goes straight to the kernel, since calling `fdatasync` by name would come back here.
  return static_cast<int>(syscall(SYS_fdatasync, file));
}

namespace dorvent::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs `body` in another process and gives its wait status, which is 0 if the body returned true.
int InAnotherProcess(const std::function<bool()>& body) {
  const pid_t child = fork();
  // `_exit` leaves out the exit handlers and the buffered output that the child inherited from the
  // test runner.
  if (child == 0) _exit(body() ? 0 : 1);
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

/// While it lives, no file of this process can grow beyond that size.
class FileSizeLimit final {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers only the soft limit; with the hard one kept, the destructor can raise it again.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes first, so that no write can meet it once the signal has its old effect back.
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // By default the signal would end the process at the first write past the limit; ignored, it
  // lets the write fail with an error. As a member initializer it is in place before the
  // constructor sets the limit.
  sighandler_t handler_ = signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  // The `Preferences` lives for this one statement, so the value has to reach the disk by the time
  // it is destroyed.
  void StoreCoins(int coins) { Preferences(folder.path()).SetInt("coins", coins); }
  int StoredCoins() { return Preferences(folder.path()).GetInt("coins", -1); }

  platform::TemporaryFolder folder;
  // Has to be declared after `folder`, whose path it is made from.
  fs::path file = folder.path() / "preferences.db";
  test::WarningLog warnings;
};

TEST_F(PreferencesTest, KeepsValuesWithTheirTypesAcrossRuns) {
  // Values that could lose their type or be cut short: a float without a fraction, digits as text,
  // and a key that reads as SQL. The length of 10 is given because the text has a zero byte after
  // the sixth.
  const PreferenceMap kept = {{"int", std::numeric_limits<int>::min()},
                              {"whole float", 3.0f},
                              {"float", 0.1f},
                              {"digits", "3"},
                              {"empty", ""},
                              {"'); DROP TABLE preferences; --", std::string("日本\0語", 10)}};
  {
    Preferences prefs(folder.path());
    prefs.SetInt("wiped", 1);
    // The same key later holds the text "3", so the type must be replaced along with the value.
    prefs.SetInt("digits", 7);
    prefs.Flush();
    prefs.DeleteAll();
    prefs.SetInt("deleted", 1);
    prefs.Commit();
    prefs.DeleteKey("deleted");
    for (const auto& [key, value] : kept) {
      prefs.Set(key, value);
    }
  }
  const Preferences prefs(folder.path());
  EXPECT_EQ(prefs.all(), kept);
  // A read of the wrong type gives the fallback, and two of them make one warning.
  EXPECT_EQ(prefs.GetInt("whole float", -1), -1);
  EXPECT_EQ(prefs.GetString("whole float"), "");
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("whole float")));
}

TEST_F(PreferencesTest, KillDuringACommitLeavesWholeFrames) {
  // Large enough to spread a frame over several pages, so that a kill can fall in the middle of
  // one. The letter follows the frame: 27 gives 'b'.
  const auto padding = [](int frame) { return std::string(30'000, 'a' + frame % 26); };
  int lastFrame = 0;
  for (int round = 0; round < 12; ++round) {
    const int status = InAnotherProcess([&] {
      Preferences prefs(folder.path());
      for (int frame = lastFrame + 1;; ++frame) {
        prefs.SetInt("first", frame);
        prefs.SetString("padding", padding(frame));
        prefs.SetInt("second", frame);
        // Every other round asks for saves too, so that the kill can also fall in that work.
        if (round % 2 == 1) prefs.Save();
        prefs.Commit();
        // Only the first frame of a round goes on to the flush and the timer. It is on disk before
        // the kill can come, which is why the stored frame must have grown each round.
        if (frame > lastFrame + 1) continue;
        prefs.Flush();
        signal(SIGALRM, [](int) { raise(SIGKILL); });
        // The delay grows from 0.5 ms in the first round to 8.2 ms in the last, to hit different
        // moments of the writing.
        ualarm(500 + round * 700, 0);
      }
      return false;
    });
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    const Preferences prefs(folder.path());
    ASSERT_GT(prefs.GetInt("first"), lastFrame);
    lastFrame = prefs.GetInt("first");
    // All three values must come from one frame; a mixture would mean that half a commit was kept.
    EXPECT_EQ(prefs.GetInt("second"), lastFrame);
    EXPECT_TRUE(prefs.GetString("padding") == padding(lastFrame));
  }
  EXPECT_THAT(warnings.lines, IsEmpty());
}

TEST_F(PreferencesTest, CommittedFrameSurvivesAKillAndTheFrameUnderWayDoesNot) {
  StoreCoins(1);
  InAnotherProcess([&] {
    Preferences prefs(folder.path());
    prefs.SetInt("coins", 2);
    prefs.Commit();
    prefs.SetInt("coins", 3);
    // `Commit` may return before the write is done, so this waits until the key can be seen in the
    // journal.
    while (ReadFile(file.string() + "-wal").value_or("").find("coins") == std::string::npos) {
      usleep(1000);
    }
    // Gives the uncommitted 3 time to reach the disk, if it wrongly would.
    usleep(200'000);
    // A kill runs no destructor, so nothing gets a last chance to save.
    return raise(SIGKILL) == 0;
  });
  EXPECT_EQ(StoredCoins(), 2);
}

TEST_F(PreferencesTest, FramesAfterASaveDoNotWaitForASlowDisk) {
  InAnotherProcess([&] {
    // Should a frame wait for the hung disk, the alarm ends the child before "coins" is stored,
    // and the check below fails.
    alarm(5);
    Preferences prefs(folder.path());
    const auto commitAndAwait = [&](const char* key) {
      prefs.SetInt(key, 1);
      prefs.Commit();
      while (ReadFile(file.string() + "-wal").value_or("").find(key) == std::string::npos) {
        usleep(1000);
      }
    };
    // Gets the store opened and written while the disk still answers.
    commitAndAwait("opening");
    diskHangs = true;
    prefs.Save();
    prefs.Commit();
    AwaitHungDisk();
    commitAndAwait("coins");
    usleep(200'000);
    return raise(SIGKILL) == 0;
  });
  EXPECT_EQ(StoredCoins(), 1);
}

TEST_F(PreferencesTest, KillDuringTheVeryFirstWriteIsNotTakenForDamage) {
  InAnotherProcess([&] {
    alarm(5);
    // Set before the store is opened, so that its very first sync is the one that hangs.
    diskHangs = true;
    Preferences prefs(folder.path());
    prefs.SetInt("coins", 1);
    prefs.Commit();
    AwaitHungDisk();
    return raise(SIGKILL) == 0;
  });
  EXPECT_EQ(StoredCoins(), -1);
  EXPECT_THAT(warnings.lines, IsEmpty());
}

TEST_F(PreferencesTest, DamagedStoreIsSetAsideAndTheLastGoodCopyTakesOver) {
  StoreCoins(250);
  const std::string good = *ReadFile(file);
  // Keeps the first 4096 bytes, and with them the database's header, so the damage lies further
  // in.
  const std::string overwritten = good.substr(0, 4096) + std::string(good.size() - 4096, 'x');
  int number = 0;
  // In turn: no database at all, one cut short, one overwritten after its start, and an empty
  // file.
  for (const std::string& damaged :
       {std::string(5000, '?'), good.substr(0, 5000), overwritten, std::string()}) {
    SCOPED_TRACE(++number);
    warnings.lines.clear();
    folder.Write("preferences.db", damaged);

    EXPECT_EQ(StoredCoins(), 250);
    // The second read finds a mended store, so the two reads together give just the two warnings
    // of the first.
    EXPECT_EQ(StoredCoins(), 250);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("set aside"), HasSubstr("restored")));
    // The number goes up with each damaged file, so an earlier one is not overwritten.
    EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), number)) == damaged);
  }
}

/// Passes while "save" holds text that begins with "good".
std::optional<std::string> CheckSave(const PreferenceMap& values) {
  const auto found = values.find("save");
  if (found == values.end()) return "there is no save";
  // Null when the value is of another type, so a save that holds the number 3 counts as
  // unreadable.
  const auto* text = std::get_if<std::string>(&found->second);
  if (!text || !text->starts_with("good")) return "the save is unreadable";
  return std::nullopt;
}

TEST_F(PreferencesTest, StoreThatFailsTheCheckGivesWayToTheLastGoodCopyAndNeverReplacesIt) {
  const fs::path copy = folder.path() / "preferences.last-good.db";
  const PreferenceMap good = {{"save", "good 1"}, {"receipt", "bought"}};
  {
    Preferences prefs(folder.path(), CheckSave);
    for (const auto& [key, value] : good) {
      prefs.Set(key, value);
    }
  }
  // Unreadable text, a wrong type, and both keys removed, which is what an empty value stands for.
  const PreferenceChanges spoilings[] = {
      {{"save", "unreadable"}},
      {{"save", 3}},
      {{"save", std::nullopt}, {"receipt", std::nullopt}},
  };
  int number = 0;
  for (const PreferenceChanges& spoiling : spoilings) {
    SCOPED_TRACE(++number);
    warnings.lines.clear();
    // Writes to the database directly, past the check, so the file is sound and only its content
    // is bad.
    PreferenceDatabase(file, PreferenceDatabase::Access::Journalled).Apply(spoiling);
    EXPECT_EQ(Preferences(folder.path(), CheckSave).all(), good);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("set aside"), HasSubstr("restored")));
    EXPECT_TRUE(fs::exists(fmt::format("{}.damaged-{}", file.string(), number)));
  }

  // A worse state reaches the store, but not the copy.
  warnings.lines.clear();
  {
    Preferences prefs(folder.path(), CheckSave);
    prefs.SetString("save", "unreadable");
    // Two saves fail the check, but the warning comes once.
    for (const int coins : {5, 6}) {
      prefs.SetInt("coins", coins);
      prefs.Save();
      prefs.Commit();
      prefs.Flush();
    }
  }
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("last good copy is kept")));
  EXPECT_EQ(PreferenceDatabase(copy, PreferenceDatabase::Access::Frozen).ReadAll(), good);

  // Without a copy that passes, the store is taken as it is, and copied as it changes.
  warnings.lines.clear();
  fs::remove(copy);
  {
    Preferences prefs(folder.path(), CheckSave);
    // The store still holds the unreadable save, yet it is used, as there is nothing better to go
    // back to.
    EXPECT_EQ(prefs.GetInt("coins"), 6);
    for (const int coins : {7, 8}) {
      prefs.SetInt("coins", coins);
      prefs.Save();
      prefs.Commit();
      prefs.Flush();
    }
  }
  EXPECT_THAT(warnings.lines, IsEmpty());
  EXPECT_EQ(PreferenceDatabase(copy, PreferenceDatabase::Access::Frozen).ReadAll().at("coins"),
            Preference(8));
}

TEST_F(PreferencesTest, WithTheCopyDamagedTooPlayStartsAfreshAndSavesAgain) {
  folder.Write("preferences.db", "not a database");
  folder.Write("preferences.last-good.db", "nor is this");
  EXPECT_EQ(StoredCoins(), -1);
  StoreCoins(5);
  EXPECT_EQ(StoredCoins(), 5);
  // The damaged copy is set aside too, with its bytes as they were.
  EXPECT_EQ(ReadFile(folder.path() / "preferences.last-good.db.damaged-1"), "nor is this");
}

TEST_F(PreferencesTest, FullDiskIsLoggedOnceAndCaughtUpWithWhenThereIsRoom) {
  StoreCoins(1);
  {
    // With a limit of 0 no file can grow, and the 2 is lost along with its `Preferences`.
    const FileSizeLimit full(0);
    StoreCoins(2);
  }
  EXPECT_EQ(StoredCoins(), 1);

  warnings.lines.clear();
  {
    Preferences prefs(folder.path());
    {
      const FileSizeLimit full(0);
      for (const int coins : {3, 4}) {
        prefs.SetInt("coins", coins);
        prefs.Flush();
      }
    }
    // The value lives on in memory, and is written after the limit is lifted, at the latest when
    // `prefs` goes.
    EXPECT_EQ(prefs.GetInt("coins"), 4);
  }
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(StoredCoins(), 4);
}

/// Frames as the game writes them: a save document of some 20 KB that changes in every one.
class FramesTest : public PreferencesTest {
 protected:
  static constexpr std::uintmax_t kPlenty = 100'000'000;

  static std::string Document(int frame) {
    std::string document(20'000, 'a' + frame % 26);
    // The number takes the place of ten letters, so the length stays 20,000, and frames 1 and 27,
    // which share the letter 'b', still differ.
    document.replace(0, 10, fmt::format("{:010}", frame));
    return document;
  }

  /// Commits each frame as a transaction of its own, and gives the greatest size of the journal.
  /// With `saves`, every tenth frame also asks for the copy to be renewed.
  std::uintmax_t PlayFrames(Preferences& prefs, int first, int last, bool saves = true) {
    std::uintmax_t journal = 0;
    for (int frame = first; frame <= last; ++frame) {
      prefs.SetInt("frame", frame);
      prefs.SetString("document", Document(frame));
      if (saves && frame % 10 == 0) prefs.Save();
      prefs.Commit();
      usleep(1500);
      // The journal may not exist at this moment; it then counts as nothing instead of throwing.
      std::error_code missing;
      const std::uintmax_t size = fs::file_size(file.string() + "-wal", missing);
      if (!missing) journal = std::max(journal, size);
    }
    return journal;
  }

  /// What the disk holds, read while the game may still be writing: the frame expected, once the
  /// writer has caught up with it, or what is there after a few seconds.
  int FrameOnDisk(int expected) {
    int stored = -1;
    // Opens the store anew for each try, with up to 199 pauses of 20 ms, or about 4 seconds.
    for (int tries = 0; tries < 200 && stored != expected; ++tries) {
      if (tries > 0) usleep(20'000);
      const PreferenceMap values = PreferenceStore(folder.path()).values();
      const auto found = values.find("frame");
      stored = found == values.end() ? -1 : std::get<int>(found->second);
    }
    return stored;
  }

  void ExpectFrameStored(int frame) {
    const Preferences prefs(folder.path());
    EXPECT_EQ(prefs.GetInt("frame", -1), frame);
    EXPECT_TRUE(prefs.GetString("document") == Document(frame));
  }
};

TEST_F(FramesTest, JournalStaysSmallSoThatANearlyFullDiskKeepsEveryFrame) {
  {
    // Declared before `prefs` and so destroyed after it, which keeps the last writes at quit
    // within the limit too.
    const LimitedDisk disk(folder.path(), 300'000);
    Preferences prefs(folder.path());
    // 1500 documents of 20 KB are 30 MB, so the journal's space has to be used over and over.
    EXPECT_LE(PlayFrames(prefs, 1, 1500), 200'000u);
    EXPECT_EQ(FrameOnDisk(1500), 1500);
  }
  EXPECT_THAT(warnings.lines, IsEmpty());
  ExpectFrameStored(1500);
}

TEST_F(FramesTest, JournalThatHoldsTheLastRoomOnTheDiskIsEmptiedForTheNextFrame) {
  {
    LimitedDisk disk(folder.path(), kPlenty);
    Preferences prefs(folder.path());
    PlayFrames(prefs, 1, 3);
    ASSERT_EQ(FrameOnDisk(3), 3);
    // An empty journal would have no room to give back, and the test would prove nothing.
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
    disk.SetRoom(0);
    // The copy, renewed beside the journal, would take the room that is the journal's to give
    // back; and a reader's snapshot keeps the journal from being emptied. So neither runs here.
    PlayFrames(prefs, 4, 40, false);
    prefs.Flush();
    EXPECT_EQ(FrameOnDisk(40), 40);
  }
  EXPECT_THAT(warnings.lines, IsEmpty());
  ExpectFrameStored(40);
}

TEST_F(FramesTest, FullDiskKeepsTheLastGoodStateSaysSoOnceAndLosesNothingAtQuitOnceThereIsRoom) {
  {
    LimitedDisk disk(folder.path(), kPlenty);
    Preferences prefs(folder.path());
    PlayFrames(prefs, 1, 1);
    // Makes sure that frame 1 is stored before the room is gone.
    prefs.Flush();
    disk.SetRoom(0);
    PlayFrames(prefs, 2, 30);
    prefs.Flush();
    EXPECT_EQ(FrameOnDisk(1), 1);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
    // An unfinished copy must not stay behind and take up room.
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.last-good.db.new"));

    // Comes before `prefs` is destroyed, so that quitting can still write frame 30.
    disk.SetRoom(kPlenty);
  }
  EXPECT_EQ(warnings.lines.size(), 1u);
  ExpectFrameStored(30);
  fs::remove(file);
  ExpectFrameStored(30);  // From the last good copy.
}

TEST_F(PreferencesTest, ReadOnlyFolderStillGivesItsProgress) {
  StoreCoins(9);
  const auto setWritable = [&](fs::perm_options change) {
    for (const fs::path& entry : fs::directory_iterator(folder.path())) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }
    fs::permissions(folder.path(), fs::perms::owner_write, change);
  };
  // Lets other users enter and read the folder, as the child below may become one.
  fs::permissions(folder.path(), fs::perms(0755));
  setWritable(fs::perm_options::remove);

  EXPECT_EQ(0, InAnotherProcess([&] {
              constexpr uid_t kNobody = 65534;
              // Root may write whatever the permissions say, so a child that runs as root gives
              // that up first.
              if (getuid() == 0 && setuid(kNobody) != 0) return false;
              Device device(Device::Kind::Simulated, folder.path());
              const int coins = device.preferences().GetInt("coins");
              device.preferences().SetInt("coins", 10);
              device.preferences().Flush();
              // The child has its own copy of `warnings`, so it judges the result itself and
              // reports it by its exit status.
              return coins == 9 && warnings.lines.size() == 1;
            }));
  setWritable(fs::perm_options::add);
  EXPECT_EQ(StoredCoins(), 9);
}

TEST_F(PreferencesTest, SecondProcessIsTurnedAwayUntilTheFirstHasGone) {
  // True only if the folder is in use and the error names it.
  const auto turnedAway = [&] {
    try {
      const Device second(Device::Kind::Simulated, folder.path());
      return false;
    } catch (const DataFolderInUse& error) {
      return std::string_view(error.what()).find(folder.path().string()) != std::string::npos;
    }
  };
  {
    const DataFolder first(folder.path());
    EXPECT_EQ(InAnotherProcess(turnedAway), 0);
  }
  // Run in this process, now that `first` has let go of the folder.
  EXPECT_FALSE(turnedAway());
}

}  // namespace
}  // namespace dorvent::platform
