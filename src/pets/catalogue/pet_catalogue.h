#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::pets {

/// A point on a stage where an accessory is worn.
struct AccessoryPoint {
  std::string name;
  Vec3 at;  ///< From the stage's feet, in its units.
};

/// One stage of a pet, as a designer tunes it.
struct PetStage {
  std::string model;  ///< Of assets/models, such as "pets/mochi_0".
  /// The pet level at which the first generation's single pet takes this form.
  int levelToUnlock = 1;
  /// The level of its own pet at which the second generation's pet takes it.
  int levelToUnlockV2 = 1;
  /// Coins paid on evolving into it, in the first generation.
  int evolveReward = 100;
  Color color;
  Vec3 mouth;
  /// The same names in the same order on every stage of every set.
  std::vector<AccessoryPoint> accessories;
};

/// Something a pet of the second generation can wear, on the same point of every stage.
struct PetAccessory {
  std::string name;   ///< Its language key, such as "accessories.crown".
  std::string model;  ///< Of assets/models, such as "accessories/crown".
  std::string point;  ///< The name of the stages' point where it is worn.
};

struct PetSet {
  std::string name;
  std::vector<PetStage> stages;  ///< In ascending unlock level.
};

/// The pets of assets/pets.json, checked when read: `Shared<PetCatalogue>()`.
struct PetCatalogue {
  static constexpr std::string_view kFile = "pets.json";

  PetCatalogue();
  /// Throws DataError naming the file and the field.
  static PetCatalogue Read(const Json& file);

  /// Seconds from a full bucket until the pet is hungry again.
  float secondsBetweenHungers = 0;
  std::vector<PetSet> sets;
  /// In the order of the accessory row.
  std::vector<PetAccessory> accessories;

 private:
  struct Empty {};
  explicit PetCatalogue(Empty) {}
};

}  // namespace dorvent::pets
