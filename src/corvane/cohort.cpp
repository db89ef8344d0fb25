/*
 * Picks a cohort by name or file, checks its items and hands them to the game class by class.
 * Loading keeps the SDK's own display rules apart and lists the other class names as untaken;
 * TakeItem strikes names off that list, and ReportUnknownItems logs what is left.
 */
#include "corvane/cohort.h"

#include <algorithm>
#include <filesystem>

#include <fmt/ranges.h>

#include "corvane/remote_item.h"
#include "engine/scene/device.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace dorvent::corvane {
namespace {

constexpr std::string_view kChoiceKey = "Corvane_Cohort";

bool IsKnown(std::string_view name) {
  return std::ranges::count(Cohort::Names(), name) > 0;
}

}  // namespace

void DisplayRules::VisitFields(FieldVisitor& field) {
  field("FirstInterstitialLevel", FirstInterstitialLevel);
}

Cohort::Cohort(std::string name, Json items) : name_(std::move(name)), items_(std::move(items)) {
  // DisplayRules is filled in here and never listed as untaken, unless its value is not an object:
  // then it stays in the list like any other name.
  for (const Json& item : items_.members()) {
    if (item.key() == DisplayRules::kName && item.IsObject()) {
      FieldVisitor::Fill(item, displayRules_);
    } else {
      untaken_.push_back(item.key());
    }
  }
}

Cohort Cohort::Load(std::string_view nameOrFile) {
  const std::filesystem::path file(nameOrFile);
  // A path such as "tmp/b.json" gives a cohort named "b". A bare name must be among the assets.
  if (file.has_parent_path() || file.extension() == ".json") {
    const std::optional<std::string> text = platform::ReadFile(file);
    if (!text) throw DataError(fmt::format("{}: the cohort file cannot be read", nameOrFile));
    return {file.stem(), Json::Parse(*text, nameOrFile)};
  }
  if (!IsKnown(nameOrFile)) {
    throw DataError(fmt::format("--cohort: there is no cohort \"{}\"; choose from {}", nameOrFile,
                                fmt::join(Names(), ", ")));
  }
  return {std::string(nameOrFile), Json::LoadAsset(fmt::format("cohorts/{}.json", nameOrFile))};
}

std::vector<std::string> Cohort::Names() {
  return platform::ListAssets("cohorts", ".json");
}

std::string Cohort::Chosen() {
  const std::string name = Prefs().GetString(kChoiceKey);
  // A saved choice may name a cohort that is no longer among the assets, so it is checked again on
  // each read.
  return IsKnown(name) ? name : "default";
}

void Cohort::Choose(std::string_view name) {
  Prefs().SetString(kChoiceKey, name);
}

const Json* Cohort::TakeItem(std::string_view className) {
  anyTaken_ = true;
  // Struck off even when the item turns out malformed, so that it is not reported a second time as
  // unknown.
  std::erase(untaken_, className);
  const Json* item = items_.Find(className);
  if (!item || item->IsObject()) return item;
  LogWarning("Cohort {}: {}: expected an object (skipped)", name_, className);
  return nullptr;
}

void Cohort::ReportUnknownItems() {
  if (!anyTaken_) return;
  // The exchange empties the list, so a later call does not log the same names again.
  for (const std::string& className : std::exchange(untaken_, {})) {
    LogWarning("Cohort {}: {}: unknown configuration class (skipped)", name_, className);
  }
}

}  // namespace dorvent::corvane
