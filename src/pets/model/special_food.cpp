#include "pets/model/special_food.h"

#include <algorithm>

#include "core/values/pet_values.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/log.h"

namespace dorvent::pets::special_food {
namespace {

/// Far more batches than videos can be watched while one batch is eaten: only a damaged save
/// holds more, and feeding them all would keep the pet's screen busy for good.
constexpr int kMostOwed = 100;

void Save() {
  if (const auto manager = AvatarV1Controller::Instance()) manager->SaveGame();
}

/// The batches and items as the save holds them, taken back into their range where damage left
/// them outside it.
core::PetValues& Checked() {
  core::PetValues& pet = PetState();
  if (const int owed = pet.specialFoodOwed.Value; owed < 0 || owed > kMostOwed) {
    const int kept = std::clamp(owed, 0, kMostOwed);
    LogWarning("The pet was owed {} batches of special food, and is owed {}", owed, kept);
    pet.specialFoodOwed.SetMyValue(kept);
  }
  if (const int eaten = pet.specialFoodEaten.Value; eaten < 0) {
    LogWarning("{} items of the pet's special food were counted as eaten, and none are", eaten);
    pet.specialFoodEaten.SetMyValue(0);
  }
  return pet;
}

}  // namespace

void Grant() {
  core::PetValues& pet = Checked();
  pet.specialFoodOwed.SetMyValue(pet.specialFoodOwed.Value + 1);
  Save();
}

bool IsOwed() {
  return Checked().specialFoodOwed.Value > 0;
}

int Eaten() {
  return Checked().specialFoodEaten.Value;
}

void CountEaten() {
  core::PetValues& pet = Checked();
  pet.specialFoodEaten.SetMyValue(pet.specialFoodEaten.Value + 1);
}

void EndBatch(bool all) {
  core::PetValues& pet = Checked();
  pet.specialFoodOwed.SetMyValue(all ? 0 : pet.specialFoodOwed.Value - 1);
  pet.specialFoodEaten.SetMyValue(0);
  Save();
}

}  // namespace dorvent::pets::special_food
