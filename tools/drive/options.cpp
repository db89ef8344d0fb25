/*
 * Declares the command-line options and stores what they are given in Options. Simple values are
 * bound directly, while the clock and the preferences are parsed here and refused by returning
 * false.
 */
#include "drive/options.h"

#include "app/command_line.h"
#include "engine/data/json.h"
#include "engine/render/quality.h"
#include "platform/clock.h"

namespace dorvent::drive {
namespace {

// The JSON type picks the type stored: "nl" in quotes is a string, 3 an int and 0.5 a float. A
// bare nl is not JSON and gives nullopt.
std::optional<platform::Preference> ParsePreference(std::string_view text) {
  try {
    const Json value = Json::Parse(text, "--pref");
    if (value.IsString()) return value.As<std::string>();
    if (value.kind() == Json::Kind::Integer) return value.As<int>();
    return value.As<float>();
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace

// The callbacks hold this, so these Options must stay where they are until the line has been
// parsed.
void Options::AddTo(app::CommandLine& line) {
  constexpr int kMost = std::numeric_limits<int>::max();

  line.Text("--data-dir", "DIR", "Where progress is kept (default: a temporary folder)", dataDir);
  line.Text("--cohort", "NAME|FILE", "Remote configuration (default: default)", cohort);
  // The field has 64 bits, but from here a seed reaches 2147483647 at most.
  line.Number("--seed", "Seeds every random draw (default: 1)", 0, kMost,
              [this](int value) { seed = value; });
  line.Option("--clock", "YYYY-MM-DDThh:mm:ss", "Local wall clock at launch",
              [this](const std::string& text) {
                const platform::SimulatedClock utc;
                clock = utc.ParseRoundTrip(text);
                if (!clock) return false;
                // Kept in the zone that the text was written in, which is UTC without one.
                const auto shown = utc.ParseRoundTrip(text.substr(0, 19));
                // For a time of 10:00:00+02:00 the instant is 08:00 UTC. The first 19 characters
                // leave out the zone and read as 10:00 UTC, so the offset is two hours. Rounding
                // to minutes absorbs any fraction of a second, which those characters leave out as
                // well.
                if (shown)
                  clock =
                      clock->WithOffset(std::chrono::round<std::chrono::minutes>(*shown - *clock));
                return true;
              });
  line.Text("--language", "CODE", "System language, as nl or ja (default: en)", language);
  line.Size("--size", "Screen (default: 540x960)", size);
  line.Number("--fps", "Simulated frames a second (default: 60)", 1, 1000,
              [this](int value) { fps = value; });
  // Zero is a real level, so only an empty optional means that none was asked for; coins work
  // likewise.
  line.Number("--level", "Start from a save with this level number (the first is 0)", 0, kMost,
              [this](int value) { level = value; });
  line.Number("--coins", "Start from a save with this balance", 0, kMost,
              [this](int value) { coins = value; });
  line.Option("--pref", "KEY=JSON", "Set a preference before launch (repeatable)",
              [this](const std::string& text) {
                // Splits at the first equals sign, so the value may contain more of them, but the
                // key may neither be empty nor contain one.
                const auto equals = text.find('=');
                if (equals == 0 || equals == std::string::npos) return false;
                const auto value = ParsePreference(text.substr(equals + 1));
                // A key given again replaces its earlier value.
                if (value) prefs[text.substr(0, equals)] = *value;
                return value.has_value();
              });
  line.Number("--quality", "Quality level to draw at", 0, Quality::kLevelCount - 1,
              [this](int value) { quality = value; });
  line.Flag("--render", "Draw every frame, not only for screenshots", render);
  line.Number("--sdk-delay", "Seconds that the SDK takes to initialise (default: 0)", 0, 600,
              [this](int value) { sdkSeconds = value; });
  line.Number("--disk-room", "Bytes that the store can take beyond what the data folder holds", 0,
              kMost, [this](int value) { diskRoom = value; });
}

}  // namespace dorvent::drive
