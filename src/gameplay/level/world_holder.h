#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sky/sky_box_changer.h"
#include "engine/data/json.h"
#include "engine/geometry/model.h"
#include "engine/ui/sprite.h"

namespace dorvent::gameplay {

/// Names a file of assets/chunks/, such as "base/orchard".
using ChunkRef = std::string;

/// The colours that a world gives to its track.
struct TrackColors {
  Color top = Color::Hex(0xfffaf0);
  Color body = Color::Hex(0xeab184);
  Color accent = Color::Hex(0x3d7bff);

  /// For models with the palette entries "top", "body" and "accent".
  ModelVariant variant() const { return {{{"top", top}, {"body", body}, {"accent", accent}}}; }
};

/// One file of assets/worlds/.
struct WorldHolder {
  std::string assetName;  ///< The file's name, without its extension.
  int world_ID = 0;
  std::string worldName;
  ui::Sprite Icon;
  /// A file of assets/sounds/music/, without its extension: the piece that plays in this world.
  std::string music;

  TrackColors track;
  ChunkRef checkPoint = "pieces/checkpoint";
  /// Stands at the finish's position, and holds the track that leads up to it.
  ChunkRef finishCheckPointRef = "pieces/finish_checkpoint";
  /// The pool of the coin level, if this is its world.
  std::vector<ChunkRef> customTargetElements;

  bool UseFog = true;
  core::WorldSkyboxFogSettings skyBoxSetting;
  /// What surrounds the course, for the builder of the scenery to read.
  Json scenery;
};

/// Read at its first use and kept for the run. Throws DataError.
const WorldHolder& LoadWorld(std::string_view assetName);

}  // namespace dorvent::gameplay
