/*
 * Turns the recipe files under the assets folder into clips that hold a score; nothing is rendered
 * here. Each loader reads the shared instruments once per call and hands them to every recipe it
 * reads, so one bad file makes the whole load throw.
 */
#include "engine/audio/sound_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/recipe.h"
#include "engine/data/json.h"
#include "platform/paths.h"

namespace dorvent::engine {
namespace {

constexpr std::string_view kInstruments = "sounds/instruments.json";
constexpr std::string_view kMusicFolder = "sounds/music";

}  // namespace

std::vector<AudioClip> LoadSoundEffects() {
  const Json instruments = Json::LoadAsset(kInstruments);
  std::vector<AudioClip> clips;
  for (const std::string& name : platform::ListAssets("sounds/effects", ".json")) {
    EffectRecipe effect =
        ReadEffect(Json::LoadAsset("sounds/effects/" + name + ".json"), instruments);
    // The variants share this one score and differ only in name and number: a recipe "hit" with
    // three variants gives hit1, hit2 and hit3, and with none a plain "hit".
    const auto score = std::make_shared<const Score>(std::move(effect.score));
    if (effect.variants.empty()) clips.push_back({name, score, 1, effect.keepsPitch});
    for (std::size_t i = 0; i < effect.variants.size(); ++i) {
      clips.push_back({name + std::to_string(i + 1), score, effect.variants[i], effect.keepsPitch});
    }
  }
  return clips;
}

std::vector<AudioClip> LoadMusic() {
  const Json instruments = Json::LoadAsset(kInstruments);
  std::vector<AudioClip> clips;
  for (const std::string& name : platform::ListAssets(kMusicFolder, ".json")) {
    const Json piece = Json::LoadAsset(fmt::format("{}/{}.json", kMusicFolder, name));
    clips.push_back(
        {MusicClipName(name), std::make_shared<const Score>(ReadMusic(piece, instruments))});
  }
  return clips;
}

std::string MusicClipName(std::string_view piece) {
  return fmt::format("music/{}", piece);
}

// Takes the bare file name, not the result of MusicClipName. The folder is listed anew at each
// call and the piece is not parsed.
bool HasMusic(std::string_view piece) {
  const std::vector<std::string> pieces = platform::ListAssets(kMusicFolder, ".json");
  return std::ranges::find(pieces, piece) != pieces.end();
}

}  // namespace dorvent::engine
