/*
 * Shares a level's free pickup spots among the listed features, favouring the one served least
 * often so far. Counts are loaded at start, raised as pickups are placed after level generation,
 * and written back when the level is won. The manager only chooses the kind and the spot; the
 * feature's client in the scene does the creating and may refuse. A refusal bars that kind for the
 * rest of the pass.
 */
#include "progression/collectible_handling/collectible_handling_manager.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "core/collectibles/collectible_controller.h"
#include "core/features/feature_manager.h"
#include "core/save/data_center.h"
#include "engine/scene/find.h"
#include "gameplay/level/level_generation.h"
#include "platform/log.h"
#include "progression/collectible_handling/feature_collectible_client.h"

namespace dorvent::progression {
namespace {

/// The spots before these belong to the gift box and the pickup events.
constexpr int kFirstOffset = 2;

/// A piece that is no whole decimal number counts 0.
int ParseCount(std::string_view piece) {
  // std::from_chars accepts neither leading spaces nor a plus sign, so both are stripped first. "
  // +12 " gives 12, while "3x", an empty piece and a number too large for int give 0.
  while (!piece.empty() && piece.front() == ' ')
    piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == ' ')
    piece.remove_suffix(1);
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc() || end != piece.data() + piece.size()) return 0;
  return value;
}

// The pieces are views into the text, which must outlive them. Empty pieces are kept so that
// positions hold: "4,,2" gives three pieces, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

// Takes FollowerKnife as the highest value of the enum. A kind added after it is rejected until
// this bound is moved.
void CheckType(FeatureCollectibleTypes type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value > static_cast<int>(FeatureCollectibleTypes::FollowerKnife)) {
    throw std::out_of_range("type");
  }
}

}  // namespace

bool CollectibleHandlingManager::IsFeatureActive() {
  return FeatureManager::Config().WordQuestWithFix.IsEnabled();
}

int CollectibleHandlingManager::ObjectsInGame() {
  const auto generator = gameplay::LevelGeneration::Instance();
  // Without a generator or its targets the sum is 0, which FollowerKnifeTarget turns into one
  // knife.
  if (!generator || !generator->SliceTargetData) return 0;
  int sum = 0;
  for (const auto& [kind, count] : *generator->SliceTargetData)
    sum += count;
  return sum;
}

int CollectibleHandlingManager::CanCreateCount() {
  const auto spots = core::CollectibleController::Instance();
  if (!spots) return 0;
  return static_cast<int>(spots->Collectibles().size()) - spots->activeCollectibleCount;
}

int CollectibleHandlingManager::PlayerLevel() {
  return Values().playerLevel.Value;
}

// Upper bounds are inclusive: 40 objects give 1 knife, 41 give 2, and anything above 120 gives 5.
int CollectibleHandlingManager::FollowerKnifeTarget(int objectsInGame) {
  if (objectsInGame <= 40) return 1;
  if (objectsInGame <= 60) return 2;
  if (objectsInGame <= 80) return 3;
  if (objectsInGame <= 120) return 4;
  return 5;
}

// Searched anew on each call, so no pointer to a client is kept between calls. Null when the scene
// has no client of this type.
FeatureCollectibleClient* CollectibleHandlingManager::ClientOf(FeatureCollectibleTypes type) const {
  // The last one created, as the word quest's own instance is.
  FeatureCollectibleClient* found = nullptr;
  for (const auto& client : FindAll<FeatureCollectibleClient>()) {
    if (client->CollectibleType() == type) found = client.get();
  }
  return found;
}

bool CollectibleHandlingManager::CanCollectibleCreate(FeatureCollectibleTypes type) const {
  CheckType(type);
  const FeatureCollectibleClient* client = ClientOf(type);
  // A missing client counts as a feature that is off. A kind whose client reports its collectible
  // as created is no longer offered.
  return client && client->IsCollectibleFeatureOn() && !client->IsCollectibleCreated();
}

bool CollectibleHandlingManager::IsAnyCollectibleFeatureActive() const {
  for (const FeatureCollectibleTypes type : collectiblePriorityList) {
    if (CanCollectibleCreate(type)) return true;
  }
  return false;
}

std::optional<FeatureCollectibleTypes> CollectibleHandlingManager::GetNextCollectibleType(
    const std::vector<FeatureCollectibleTypes>* excludeList) const {
  int best = std::numeric_limits<int>::max();
  std::optional<FeatureCollectibleTypes> taken;
  for (const FeatureCollectibleTypes type : collectiblePriorityList) {
    if (excludeList && std::ranges::count(*excludeList, type) > 0) continue;
    if (!CanCollectibleCreate(type)) continue;
    const int count = CountOf(type);
    // Strictly less, so on equal counts the kind earlier in the priority list wins. With counts 3,
    // 1, 1 the second kind is taken; if that one cannot create, the third is.
    if (count < best) {
      best = count;
      taken = type;
    }
  }
  return taken;
}

bool CollectibleHandlingManager::CreateNextCollectible(
    core::CollectibleView& collectibleView, FeatureCollectibleTypes nextCollectibleType) {
  CheckType(nextCollectibleType);
  FeatureCollectibleClient* client = ClientOf(nextCollectibleType);
  const bool canCreate = client && client->CreateCollectibleWithHandler(collectibleView);
  if (DEBUG_MODE) {
    Log("Collectible Handling: {} create status: {}",
        FeatureCollectibleTypeName(nextCollectibleType), canCreate ? "True" : "False");
  }
  return canCreate;
}

// Changes the count in memory only; SaveCreateCollectibleCounts writes it out.
void CollectibleHandlingManager::OnCollectibleCreated(FeatureCollectibleTypes collectibleType) {
  if (!IsFeatureActive()) return;
  ++_createdCollectibleCountsDictionary[collectibleType];
}

int CollectibleHandlingManager::CountOf(FeatureCollectibleTypes type) const {
  const auto found = _createdCollectibleCountsDictionary.find(type);
  return found == _createdCollectibleCountsDictionary.end() ? 0 : found->second;
}

void CollectibleHandlingManager::CreateCollectible() {
  if (CanCreateCount() < 1 || !IsAnyCollectibleFeatureActive()) return;
  const auto spots = core::CollectibleController::Instance();
  std::vector<FeatureCollectibleTypes> excludeList;
  int placedKnives = 0;
  for (int turn = 0; turn < CanCreateCount(); ++turn) {
    std::optional<FeatureCollectibleTypes> next = GetNextCollectibleType();
    // The first choice ignores refusals, so a kind that has refused can come up again with the
    // lowest count. Only then is the choice repeated without the refused kinds, and the pass ends
    // when none is left.
    if (next && std::ranges::count(excludeList, *next) > 0) {
      next = GetNextCollectibleType(&excludeList);
    }
    if (!next) return;
    if (*next == FeatureCollectibleTypes::FollowerKnife) {
      PlaceFollowerKnives(turn, placedKnives, excludeList);
      continue;
    }
    // Knives already placed push the offset on, as they use several spots in a single turn. Turn 0
    // asks with 2; turn 1 after three knives asks with 1 + 3 + 2 = 6.
    const auto spot =
        spots->GetRandomCollectible(PlayerLevel(), turn + placedKnives + kFirstOffset);
    // No spot is not a refusal: the kind stays eligible and the next turn asks with a higher
    // offset.
    if (!spot) continue;
    if (CreateNextCollectible(*spot, *next)) {
      OnCollectibleCreated(*next);
    } else {
      excludeList.push_back(*next);
    }
  }
}

void CollectibleHandlingManager::PlaceFollowerKnives(
    int turn, int& placedKnives, std::vector<FeatureCollectibleTypes>& excludeList) {
  const auto spots = core::CollectibleController::Instance();
  // Pickups already active count against the target, whatever their kind. With 70 objects the
  // target is 3, so one active pickup leaves two knives to place.
  const int wanted = FollowerKnifeTarget(ObjectsInGame()) - spots->activeCollectibleCount;
  if (wanted < 1) return;
  bool placedNow = false;
  for (int i = 0; i < wanted; ++i) {
    const auto spot =
        spots->GetRandomCollectible(PlayerLevel(), turn + kFirstOffset + placedKnives);
    if (!spot) continue;
    // A refusal ends the batch, but knives placed before it stay and are still recorded below.
    if (!CreateNextCollectible(*spot, FeatureCollectibleTypes::FollowerKnife)) {
      excludeList.push_back(FeatureCollectibleTypes::FollowerKnife);
      break;
    }
    ++placedKnives;
    placedNow = true;
  }
  if (!placedNow) return;
  if (FeatureCollectibleClient* client = ClientOf(FeatureCollectibleTypes::FollowerKnife)) {
    client->SetCollectibleCreated();
  }
  // The batch counts once, whether it placed one knife or five. Counting each knife would put this
  // kind behind the others for many levels.
  OnCollectibleCreated(FeatureCollectibleTypes::FollowerKnife);
}

void CollectibleHandlingManager::LoadCreatedCollectibleCounts() {
  if (!IsFeatureActive()) return;
  // The builder must have set this pointer before OnStart runs, when the feature is on.
  if (!createdCollectibleCountString) {
    throw std::runtime_error("createdCollectibleCountString is null");
  }
  _createdCollectibleCountsDictionary.clear();
  const std::string& text = createdCollectibleCountString->Value;
  if (text.empty()) {
    for (const FeatureCollectibleTypes type : collectiblePriorityList) {
      _createdCollectibleCountsDictionary[type] = 0;
    }
    SaveCreateCollectibleCounts();
    return;
  }
  // A text from before a kind joined the list is shorter: the kinds that it lacks count 0.
  const std::vector<std::string_view> pieces = Split(text);
  // Counts are matched by position, not by name. With three kinds, "5,2" gives 5, 2 and 0; pieces
  // beyond the list are ignored.
  for (std::size_t k = 0; k < collectiblePriorityList.size(); ++k) {
    _createdCollectibleCountsDictionary[collectiblePriorityList[k]] =
        k < pieces.size() ? ParseCount(pieces[k]) : 0;
  }
}

// Writes the counts in list order, such as "3,1,0", which is the order that loading expects.
// Without a DataCenter the value is still set, but no save is requested from here.
void CollectibleHandlingManager::SaveCreateCollectibleCounts() {
  if (!IsFeatureActive() || !createdCollectibleCountString) return;
  std::string text;
  for (const FeatureCollectibleTypes type : collectiblePriorityList) {
    if (!text.empty()) text += ',';
    text += std::to_string(CountOf(type));
  }
  createdCollectibleCountString->SetMyValue(text);
  if (const auto save = core::DataCenter::Instance()) save->SaveUsingSaveDataHolder();
}

void CollectibleHandlingManager::OnStart() {
  if (IsFeatureActive()) LoadCreatedCollectibleCounts();
}

void CollectibleHandlingManager::OnLevelGenerated() {
  if (IsFeatureActive()) CreateCollectible();
}

// Until this point the level's new counts exist only in memory, so a manager that starts afresh
// before a win reads the older ones.
void CollectibleHandlingManager::OnGameSuccess() {
  if (IsFeatureActive()) SaveCreateCollectibleCounts();
}

}  // namespace dorvent::progression
