/*
 * Walks the whole asset tree, parses each .json file, and then hands those in four known folders
 * to the loader that play would use, so that a bad file is named by its path.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "corvane/cohort.h"
#include "engine/audio/sound_library.h"
#include "gameplay/level/build_chunk.h"
#include "journeys/journey.h"
#include "platform/paths.h"

namespace dorvent::test {
namespace {

namespace fs = std::filesystem;

/// Finds a mistake in a file that play would reach only at some late level, or never.
TEST_F(Journey, LongEveryAssetLoads) {
  Launch();
  const std::map<std::string, std::function<void(const std::string&)>> loaders{
      {"chunks",
       [](const std::string& name) { Instantiate(gameplay::ChunkTemplate(name, {}), {}); }},
      {"cohorts", [](const std::string& name) { corvane::Cohort::Load(name); }},
      {"models", [](const std::string& name) { LoadModel(name); }},
      {"worlds", [](const std::string& name) { gameplay::LoadWorld(name); }}};

  std::map<std::string, int> loaded;
  const fs::path root = platform::AssetPath("");
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
    if (file.path().extension() != ".json") continue;
    const fs::path path = file.path().lexically_relative(root);
    SCOPED_TRACE(path.string());
    EXPECT_NO_THROW(Json::LoadAsset(path.string()));

    const std::string folder = path.begin()->string();
    if (!loaders.contains(folder)) continue;
    // Loaders take a name without folder or extension: worlds/a/b.json is passed as a/b.
    EXPECT_NO_THROW(loaders.at(folder)(path.lexically_relative(folder).replace_extension()));
    ++loaded[folder];
  }
  // A folder gets an entry only when one of its files is reached, so a missing or renamed folder
  // leaves fewer than 4 entries and fails here.
  EXPECT_EQ(loaded.size(), loaders.size());
  EXPECT_FALSE(LoadSoundEffects().empty());
  EXPECT_FALSE(LoadMusic().empty());
}

}  // namespace
}  // namespace dorvent::test
