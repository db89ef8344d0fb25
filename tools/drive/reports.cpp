/*
 * Builds the JSON answers that describe the game at this moment: its state, its interface, its
 * preferences and its pending notifications. The state carries a hash of the active scene and a
 * few values, by which two runs can be compared. Areas are given as fractions of the screen from
 * its top left, as AtFraction takes them.
 */
#include "drive/reports.h"

#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sight.h"

namespace dorvent::drive {
namespace {

/// FNV-1a over the bytes of whatever it is given.
class Hash final {
 public:
  // Reads the raw bytes of the value, so T must be plain data without padding or pointers;
  // otherwise equal values could hash differently.
  template <class T>
  void Add(const T& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
      value_ = (value_ ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }
  }

  /// Leaves out the interface, whose layout waits until somebody looks at it.
  void AddTree(const Object& object) {
    // Returning here skips everything below the canvas too.
    if (object.GetComponent<ui::Canvas>()) return;
    Add(object.activeSelf());
    Add(object.localPosition());
    Add(object.localRotation());
    Add(object.localScale());
    // Inactive children are walked as well, and their order counts: the same objects in another
    // order give another hash.
    for (const Object* child : object.children()) {
      AddTree(*child);
    }
  }

  // Sent as text, since a JSON number read as a double cannot hold all 64 bits.
  std::string text() const { return fmt::format("{:016x}", value_); }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string HashSimulation() {
  Hash hash;
  for (const Object* root : Shared<Scenes>().active().roots()) {
    hash.AddTree(*root);
  }
  const auto& values = Values();
  hash.Add(values.playerLevel.Value);
  hash.Add(values.mainScore.Value);
  hash.Add(values.inGameScore.Value);
  // Draws from a copy. Drawing from the game's own generator would make each report change the run
  // that it describes, yet this way runs whose random sequences have parted still show it.
  hash.Add(Random(Rng()).Next());
  return hash.text();
}

Json ReportKnife() {
  const auto knife = FindWithTag("Player");
  // Between levels there may be no knife, and the report then holds an empty value in its place.
  if (!knife) return {};
  const auto body = knife->GetComponent<RigidBody>();
  return Json::Object({{"y", knife->position().y},
                       {"z", knife->position().z},
                       {"stuck", body && body->isKinematic()}});
}

int CountPieces() {
  return static_cast<int>(std::ranges::count_if(Shared<World>().objects(), [](const auto& entry) {
    return entry.second->active() && entry.second->layer() == core::layer::kPieces;
  }));
}

// The top edge is max.y, as y counts upwards. On 540x960 an area from (54, 672) to (270, 864)
// gives x 0.1, y 1 - 0.9 = 0.1, width 0.4 and height 0.2.
Json Fractions(const ui::Area& area) {
  const Vec2 screen = Screen::Size();
  const Vec2 size = (area.max - area.min) / screen;
  return Json::Array({area.min.x / screen.x, 1 - area.max.y / screen.y, size.x, size.y});
}

}  // namespace

// Cuts and targets are those of the current level, while errors count from the start of the event
// log and are not reset by reading them.
Json ReportState(Session& session) {
  const auto& values = Values();
  return Json::Object({{"phase", PhaseName(session.phase())},
                       {"level", values.playerLevel.Value},
                       {"coins", values.mainScore.Value},
                       {"score", values.inGameScore.Value},
                       {"cuts", session.watch().cuts()},
                       {"targets", session.watch().targets()},
                       {"pieces", CountPieces()},
                       {"knife", ReportKnife()},
                       {"time_scale", Time::Scale()},
                       {"objects", static_cast<int>(Shared<World>().objects().size())},
                       {"errors", session.events().errors()},
                       {"hash", HashSimulation()},
                       {"time", static_cast<float>(session.time())}});
}

Json ReportInterface() {
  // One look serves both lists, so texts and buttons belong to the same moment.
  const ui::Sight sight = ui::Look();
  Json texts = Json::Array();
  for (const ui::SeenText& text : sight.texts) {
    texts.Append(Json::Object({{"text", text.text}, {"rect", Fractions(text.area)}}));
  }
  Json buttons = Json::Array();
  for (const ui::SeenButton& button : sight.buttons) {
    buttons.Append(Json::Object(
        {{"name", button.name}, {"text", button.text}, {"rect", Fractions(button.area)}}));
  }
  return Json::Object({{"texts", texts}, {"buttons", buttons}});
}

Json ReportPreferences() {
  Json preferences = Json::Object();
  for (const auto& [key, value] : Prefs().all()) {
    // The visit keeps the stored type, so an int comes out as a JSON integer and a string as a
    // JSON string, matching what --pref takes.
    preferences.Set(key, std::visit([](const auto& typed) { return Json(typed); }, value));
  }
  return Json::Object({{"prefs", preferences}});
}

Json ReportNotifications() {
  // Read once, so that all entries are measured against the same moment.
  const DateTime now = LocalNow();
  Json pending = Json::Array();
  for (const platform::Notification& notification : TheDevice().notifications().scheduled()) {
    DateTime next = notification.fireTime;
    const TimeSpan interval = notification.repeatInterval;
    if (next <= now) {
      // This also keeps a zero interval away from the division below.
      if (interval <= TimeSpan::zero()) continue;  // It has been shown.
      // Skips the repeats already past: first due at 10:00, hourly, at 12:30 gives 2 + 1 = 3
      // intervals, so 13:00. At exactly 12:00 it is 13:00 too, so the next time is always later
      // than now.
      next = next + interval * ((now - next) / interval + 1);
    }
    pending.Append(Json::Object({
        {"channel", notification.channel},
        {"title", notification.title},
        {"body", notification.body},
        {"fire_time", notification.fireTime.ToRoundTripText()},
        {"repeat_seconds", platform::TotalSeconds(interval)},
        {"next_fire_time", next.WithOffset(now.offset()).ToRoundTripText()},
        {"seconds_to_next", platform::TotalSeconds(next - now)},
    }));
  }
  return Json::Object({{"notifications", pending}});
}

}  // namespace dorvent::drive
