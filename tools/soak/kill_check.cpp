#include <chrono>
#include <thread>

#include "engine/scene/device.h"
#include "platform/preference_database.h"
#include "soak/campaign.h"
#include "soak/fault.h"
#include "soak/mischief.h"
#include "soak/player.h"

namespace dorvent::soak {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Written in every frame, so that the store tells which frame was the last to reach it.
constexpr std::string_view kFrameKey = "Soak_Frame";
/// And the wall clock, at which the relaunch resumes: a player back at once finds the same day.
constexpr std::string_view kClockKey = "Soak_Clock";
constexpr Milliseconds kFrameTime{1000.0 / 60};
/// The game promises one frame, and the summary tells how often that was missed. Failing takes far
/// more, since a busy machine can hold up any thread.
constexpr Milliseconds kLongestLag{1000};
constexpr int kKillsPerPlayer = 20;
constexpr int kMonkeySeconds = 12;

Milliseconds Now() {
  return Clock::now().time_since_epoch();
}

/// When a life ends: the game runs flat out to its last frames, and those in real time.
struct Doom {
  enum class After { Launch, Frames, Gain };

  After after = After::Frames;
  int frames = 0;
  Milliseconds delay{};

  static Doom Draw(Random& random) {
    const float kind = random.Value();
    return {.after = kind < 0.1f   ? After::Launch
                     : kind < 0.4f ? After::Frames
                                   : After::Gain,
            .frames = random.Range(1, kMonkeySeconds * 60),
            .delay = kFrameTime * random.Range(0.0f, 5.0f)};
  }
};

/// Sends, as each frame begins, the time, the holdings, and whether the kill is due.
void Live(const Trial& trial, const Doom& doom, const Child::Send& send) {
  const drive::Options options = trial.Prepare();
  bool due = doom.after == Doom::After::Launch;
  send(Json::Object({{"due", due}}));

  Player player(options);
  Holdings last = player.holdings();
  int frame = 0;
  player.onFrame = [&] {
    const Holdings& now = player.holdings();
    const bool gained = now.level != last.level || now.GainedSince(last);
    due = due || (doom.after == Doom::After::Gain ? gained : frame >= doom.frames);
    last = now;
    send(now.ToJson().Set("time", Now().count()).Set("due", due));
    if (due) std::this_thread::sleep_for(kFrameTime);
    Prefs().SetInt(kFrameKey, frame++);
    Prefs().SetString(kClockKey, TheDevice().simulatedClock().Now().ToRoundTripText());
  };
  for (const std::string& command : trial.script) {
    player.Execute(command);
  }
  due = true;
  player.Execute("wait 60");
}

struct Life {
  /// What was on the screen as each frame began.
  std::vector<Json> frames;
  Milliseconds killedAt{};
};

Life LiveAndDie(const Trial& trial, const Doom& doom) {
  Child child([&](const Child::Send& send) { Live(trial, doom, send); });
  Life life;
  while (auto message = child.Receive()) {
    if ((*message)["due"].As<bool>() && life.killedAt == Milliseconds::zero()) {
      std::this_thread::sleep_for(doom.delay);
      life.killedAt = Now();
      child.Kill();
    }
    if (message->Find("time")) life.frames.push_back(std::move(*message));
  }
  return life;
}

struct Remains {
  Holdings holdings;
  /// The last frame that was stored, or -1.
  int frame = -1;
};

/// The clock of the last frame that was stored, read from a copy so that the game finds its
/// store as the kill left it.
std::optional<DateTime> StoredClock(const std::filesystem::path& dataFolder) {
  const platform::TemporaryFolder copy;
  CopyFolder(dataFolder, copy.path());
  platform::PreferenceMap values;
  try {
    values = platform::PreferenceDatabase(copy.path() / "preferences.db",
                                          platform::PreferenceDatabase::Access::Journalled)
                 .ReadAll();
  } catch (const platform::DatabaseError&) {
    return std::nullopt;  // Killed before the store was made.
  }
  const auto found = values.find(kClockKey);
  const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? platform::SimulatedClock().ParseRoundTrip(*text) : std::nullopt;
}

Remains Relaunch(drive::Options options) {
  options.clock = StoredClock(options.dataDir);
  Child child([&options](const Child::Send& send) {
    Player player(options);
    if (!player.warnings().empty()) throw Fault("the relaunch said: {}", player.warnings().front());
    send(player.holdings().ToJson().Set("frame", Prefs().GetInt(kFrameKey, -1)));
    Prefs().DeleteKey(kFrameKey);
    Prefs().DeleteKey(kClockKey);
    player.Quit();
  });
  const Json message = child.Receive().value();
  child.Receive();
  return {Holdings::FromJson(message), message["frame"].As<int>()};
}

/// How long before the kill the first frame that was not stored had ended.
Milliseconds Lag(const Life& life, const Remains& remains) {
  const std::size_t next = remains.frame + 2;
  if (next >= life.frames.size()) return {};
  return life.killedAt - Milliseconds(life.frames[next]["time"].As<double>());
}

/// Whatever the stored frame showed must be back. Had it not ended, what it began with will do.
void RequireNothingLost(const Life& life, const Remains& remains, Holdings shown) {
  if (remains.frame >= 0) {
    const auto ended = std::min<std::size_t>(remains.frame + 1, life.frames.size() - 1);
    shown = Holdings::FromJson(life.frames[ended]);
  }
  if (const auto loss = remains.holdings.LossSince(shown, Holdings::Span::Restart)) {
    throw Fault("killed after frame {} was stored, {}", remains.frame, *loss);
  }
}

}  // namespace

std::string CheckKills(Campaign& campaign) {
  const int kills = campaign.Amount(200, 2);
  const platform::TemporaryFolder saved;
  Holdings held;
  Milliseconds worstLag{};
  int late = 0;

  for (int kill = 0; kill < kills; ++kill) {
    campaign.Try([&](Trial& trial) {
      trial.note = fmt::format("kill {}", kill + 1);
      if (kill % kKillsPerPlayer == 0) {
        ChooseStart(trial, campaign.random());
        held = {};
      } else {
        CopyFolder(saved.path(), trial.startFolder());
      }
      trial.script = Mischief(campaign, kMonkeySeconds);

      const Life life = LiveAndDie(trial, Doom::Draw(campaign.random()));
      const Remains remains =
          Relaunch({.dataDir = trial.dataFolder(), .cohort = campaign.cohort()});
      CopyFolder(trial.dataFolder(), saved.path());
      RequireNothingLost(life, remains, std::exchange(held, remains.holdings));

      const Milliseconds lag = Lag(life, remains);
      worstLag = std::max(worstLag, lag);
      if (lag > kFrameTime) ++late;
      // The short form runs on shared machines, where time says nothing about the game.
      if (lag > kLongestLag && !campaign.isShort()) {
        throw Fault("the last {:.0f} ms were not stored", lag.count());
      }
    });
  }
  return fmt::format("{} kills; the store was over a frame behind at {}, by {:.0f} ms at worst",
                     kills, late, worstLag.count());
}

}  // namespace dorvent::soak
