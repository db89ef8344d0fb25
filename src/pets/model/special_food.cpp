#include "pets/model/special_food.h"

#include "core/values/pet_values.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets::special_food {
namespace {

void Save() {
  if (const auto manager = AvatarV1Controller::Instance()) manager->SaveGame();
}

}  // namespace

void Grant() {
  core::PetValues& pet = PetState();
  pet.specialFoodOwed.SetMyValue(pet.specialFoodOwed.Value + 1);
  Save();
}

bool IsOwed() {
  return PetState().specialFoodOwed.Value > 0;
}

int Eaten() {
  return PetState().specialFoodEaten.Value;
}

void CountEaten() {
  core::PetValues& pet = PetState();
  pet.specialFoodEaten.SetMyValue(pet.specialFoodEaten.Value + 1);
}

void EndBatch(bool all) {
  core::PetValues& pet = PetState();
  pet.specialFoodOwed.SetMyValue(all ? 0 : pet.specialFoodOwed.Value - 1);
  pet.specialFoodEaten.SetMyValue(0);
  Save();
}

}  // namespace dorvent::pets::special_food
