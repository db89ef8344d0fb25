#pragma once

#include <string>

namespace dorvent::core {

/// The looks of a pickup. The numbers are stored in players' events: append only.
enum class CollectibleTypes {
  Sun,
  Candy,
  Star,
  Cake,
  Cupcake,
  IceCream,
  Gingerbread,
  Beachball,
  Bell,
  Diamond,
  Donut,
  Gift,
  Honey,
  Pizza,
  Watermelon,
  ChestroomKey,
  LetterA,
  LetterB,
  LetterC,
  LetterD,
  LetterE,
  LetterF,
  LetterI,
  LetterK,
  LetterL,
  LetterN,
  LetterS,
  FollowerKnife,
};

inline constexpr int kCollectibleTypeCount = static_cast<int>(CollectibleTypes::FollowerKnife) + 1;

/// For LoadModel, or a picture on a screen. Each is about 1.8 across, centred, and faces -Z.
std::string CollectibleModel(CollectibleTypes type);

}  // namespace dorvent::core
