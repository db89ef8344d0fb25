#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace dorvent::core {

// A sound is named after its recipe in assets/sounds/effects/. A recipe with variants gives a
// family: "swoosh" stands for all of "swoosh1", "swoosh2" and "swoosh3". An unknown name is logged
// as an error.
//
//   Knife:      swoosh (3), stab (2), knock_back, die
//   Cuts (3):   cut_fruit, cut_crunchy, cut_soft, cut_wood, cut_stone, cut_metal, cut_plastic,
//               cut_paper, cut_glass, cut_coin
//   Run:        checkpoint, coin, combo, fever, multiplier, portal, win, fail
//   Interface:  button, coins, denied, pop, purchase, tick, unlock, whoosh_ui

/// Raises the sound-request channel with that sound, or with any one of that family.
void RequestSound(std::string_view name);

/// The id that the channel takes for a sound, or for the first of a family; -1 if there is none.
int SoundId(std::string_view name);

/// The ids of a whole family, or the one id of a single sound.
std::vector<int> SoundIds(std::string_view name);

/// Any one of these ids, if there is one.
std::optional<int> DrawSound(const std::vector<int>& ids);

}  // namespace dorvent::core
