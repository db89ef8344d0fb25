/*
 * Runs a quest in which the player collects a word letter by letter, at most one letter placed in
 * a level, and wins a prize for the whole word. Two saved numbers carry it: the index of the word
 * and the count of its letters collected. A level places the next letter at a collectible spot,
 * cutting it goes through OnCollectibleSliced to CollectLetter, and the end of the level confirms
 * the count or takes the letter back. A finished word is advanced and its prize claimed in
 * OnGameSuccess, while the win screen's step only shows what was claimed. In arbiter mode the spot
 * is handed in from outside and the count waits for the win.
 */
#include "progression/word_quest/word_quest.h"

#include <algorithm>

#include "core/collectibles/collectible_controller.h"
#include "core/features/feature_manager.h"
#include "core/save/data_center.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/spawn_target.h"
#include "gameplay/level/level_generation.h"
#include "platform/log.h"
#include "progression/collectible_handling/collectible_handling_manager.h"
#include "progression/word_quest/word_quest_data.h"
#include "progression/word_quest/word_quest_popup.h"
#include "progression/word_quest/word_quest_reward_panel.h"
#include "services/progression_services.h"

namespace dorvent::progression {
namespace {

/// Lifts the letter out of the scenery, also in shadow, as the other pickups are.
constexpr Color kLetterGlow = Color::Hex(0x24200f);

}  // namespace

void EndScreenFeatureWordQuest::OnShow() {
  if (wordQuest) {
    wordQuest->OnLevelSuccess();
  } else {
    // Without a quest the step ends itself.
    DoHide();
  }
}

void EndScreenFeatureWordQuest::DoHide() {
  // The panel goes first, then the step ends. The quest also comes here through its
  // endScreenFeature when it has nothing to show.
  if (wordQuest) wordQuest->HideRewardPanel();
  EndScreenFeature::DoHide();
}

void WordQuestSliceHandler::OnSliceLetter() {
  // Only the first cut counts: the exchange sets the flag and returns its old value, so a second
  // cut leaves here.
  if (std::exchange(_isSlicedBefore, true)) return;
  if (const auto quest = WordQuest::Instance()) quest->OnCollectibleSliced();
}

void AddLetterTarget(core::CollectibleView& spot, core::CollectibleTypes look) {
  // A spot that already has this letter keeps it; a second target would lie on the first.
  if (std::ranges::count(spot.graphics, look, &core::GraphicModel::type) > 0) return;
  const gameplay::TargetDescription letter{.model = core::CollectibleModel(look),
                                           .name = "Letter",
                                           .collider = gameplay::TargetDescription::Shape::Box,
                                           .sound = "cut_plastic",
                                           .debris = gameplay::Debris::Sparkles,
                                           .debrisColors = {Color::Hex(0x7b5cff), kWhite}};
  gameplay::KnifeTarget& target = gameplay::SpawnTarget(spot.object(), letter);
  // A pickup rather than part of the course: it makes no "+N".
  target.ignorePopup = true;
  target.object().GetComponent<MeshRenderer>()->OwnMaterial()->emission = kLetterGlow;
  auto& handler = target.object().Add<WordQuestSliceHandler>();
  target.OnCut.Add(handler, &WordQuestSliceHandler::OnSliceLetter);
  // Left off until PlaceLetter picks this look and enables the spot.
  target.object().SetActive(false);
  spot.graphics.push_back({look, target.object()});
}

// Searches inactive objects too and takes the last one found; null when the scene has no quest.
Handle<WordQuest> WordQuest::Instance() {
  const auto all = FindAll<WordQuest>(Inactive::Include);
  return all.empty() ? nullptr : all.back();
}

bool WordQuest::IsFeatureActive() {
  return core::IsWordQuestActive();
}

bool WordQuest::IsArbiterMode() {
  return CollectibleHandlingManager::IsFeatureActive();
}

void WordQuest::Save() {
  if (const auto save = core::DataCenter::Instance()) save->SaveUsingSaveDataHolder();
}

const std::string& WordQuest::CurrentBackText() const {
  // Throws std::out_of_range for an index outside the list, so CheckProgression must have run
  // after any change of the index.
  return wordQuestData->wordsList.at(static_cast<std::size_t>(wordQuestGeneralProgression.Value));
}

bool WordQuest::IsWordCompleted() const {
  // An empty word has length 0 and would count as completed, which is why callers also test the
  // length.
  return wordQuestSubProgression.Value >= _lastSubProgressionLevel;
}

core::CollectibleTypes WordQuest::GetCurrentLetterCollectibleType() {
  const std::string& word = CurrentBackText();
  // The count of collected letters is also the index of the next one: with ROSE and 2 collected it
  // is S. Past the end of the word A stands in.
  const auto index = static_cast<std::size_t>(wordQuestSubProgression.Value);
  const char letter = index < word.size() ? word[index] : 'A';
  // Kept for CollectLetter, which runs after the count has moved on and could no longer find the
  // letter by it.
  _currentLetter = std::string(1, static_cast<char>(std::toupper(letter)));
  return LetterLook(_currentLetter.front());
}

void WordQuest::OnCreate() {
  _collectibleController = core::CollectibleController::Instance();
}

void WordQuest::OnEnable() {
  if (_collectibleController) _collectibleController->LevelLoad.Add(this, &WordQuest::OnLevelLoad);
}

void WordQuest::OnDisable() {
  if (_collectibleController) {
    _collectibleController->LevelLoad.Remove(this, &WordQuest::OnLevelLoad);
  }
}

// More than a test: it also hides the canvas when the feature is off and logs missing data.
bool WordQuest::IsRequirementsPassed() {
  if (!IsFeatureActive()) {
    if (myCanvas) myCanvas->SetActive(false);
    return false;
  }
  if (!wordQuestData) {
    LogError("Word Quest Data is null");
    return false;
  }
  const int words = std::ssize(wordQuestData->wordsList);
  return words > 0 && wordQuestGeneralProgression.Value < words;
}

void WordQuest::CheckProgression() {
  // Past the last word the quest starts over: with 5 words, index 5 becomes 0 and the letter count
  // is cleared.
  if (wordQuestGeneralProgression.Value < _lastProgressionLevel) return;
  wordQuestGeneralProgression.SetMyValue(0);
  wordQuestSubProgression.SetMyValue(0);
}

void WordQuest::OnInitialized(Action onInitialized) {
  Setup();
  // Called even when the setup gave up early, so the initialization goes on without the quest.
  onInitialized();
}

void WordQuest::Setup() {
  // The data is looked at before anything of it is read.
  if (!IsFeatureActive() || !wordQuestData || wordQuestData->wordsList.empty()) {
    // Called for its side effects only; the result is not needed.
    IsRequirementsPassed();
    return;
  }
  _lastProgressionLevel = static_cast<int>(wordQuestData->wordsList.size());
  // Brings the index into range before the next line reads the word by it.
  CheckProgression();
  _lastSubProgressionLevel = static_cast<int>(CurrentBackText().size());
  if (!IsRequirementsPassed()) return;
  if (IsWordCompleted()) {
    // A won word moves on as it is paid, so a count as long as the word comes only from a kill
    // in the middle of its last level, or from a shorter word in its place: no prize here.
    wordQuestGeneralProgression.SetMyValue(wordQuestGeneralProgression.Value + 1);
    wordQuestSubProgression.SetMyValue(0);
    // The step to the next word may have passed the end of the list, so the index is wrapped
    // before it is used again.
    CheckProgression();
    _lastSubProgressionLevel = static_cast<int>(CurrentBackText().size());
  }
  if (!wordQuestPopup) return;
  const std::string& word = CurrentBackText();
  const auto collected = static_cast<std::size_t>(wordQuestSubProgression.Value);
  // The second text is the collected part: RO for ROSE with 2 letters.
  wordQuestPopup->SetText(word, word.substr(0, collected));
  // Shown once the level is built, when the mission, if any, has shown its own.
  const auto generator = gameplay::LevelGeneration::Instance();
  if (!generator) return ShowOnTheMenu();
  // Removed before it is added, so a repeated setup still leaves one subscription.
  generator->OnLevelGenerated.RemoveEvery(this, &WordQuest::ShowOnTheMenu);
  generator->OnLevelGenerated.Add(this, &WordQuest::ShowOnTheMenu);
}

void WordQuest::ShowOnTheMenu() {
  if (const auto generator = gameplay::LevelGeneration::Instance()) {
    // Unsubscribes itself, so the word is shown once for each setup and not at every later level.
    generator->OnLevelGenerated.RemoveEvery(this, &WordQuest::ShowOnTheMenu);
  }
  // The menu's own list of goals has the popup's place: the word shows with its first letter.
  if (!wordQuestPopup || IsPlaceTakenOnTheMenu()) return;
  wordQuestPopup->Show();
  wordQuestPopup->Hide(kPopupSeconds);
}

bool WordQuest::IsPlaceTakenOnTheMenu() {
  const auto mission = Find<services::SingularMissionService>();
  if (mission && mission->MissionIndicator().active()) return true;
  const auto quests = Find<services::ItemCollectionService>();
  return quests && quests->IsActive() && quests->MainMenuUI().active();
}

// The look has to be among the spot's graphics before it is chosen, so the target is added first.
// Setting _collectible then blocks a second letter in both ways of placing one.
void WordQuest::PlaceLetter(core::CollectibleView& view) {
  const core::CollectibleTypes look = GetCurrentLetterCollectibleType();
  AddLetterTarget(view, look);
  view.SetGraphic(look);
  view.SetEnabled(true);
  _collectible = view;
}

void WordQuest::OnLevelLoad(int level) {
  // In arbiter mode the letter comes through CreateCollectibleWithHandler instead.
  if (IsArbiterMode() || _collectible || !IsRequirementsPassed()) return;
  if (_lastSubProgressionLevel == 0 || IsWordCompleted()) return;
  const auto spot = _collectibleController->GetRandomCollectible(level, kOwnSpotOffset);
  if (spot) PlaceLetter(*spot);
}

// True only when the letter has been placed; on false the spot is left as it was.
bool WordQuest::CreateCollectibleWithHandler(core::CollectibleView& collectibleView) {
  if (isCollectibleCreated || _collectible || !IsRequirementsPassed()) return false;
  if (_lastSubProgressionLevel == 0 || IsWordCompleted()) return false;
  PlaceLetter(collectibleView);
  isCollectibleCreated = true;
  return true;
}

void WordQuest::OnCollectibleSliced() {
  if (!_collectible) return;
  CollectLetter(_collectible->object().position());
  if (_collectibleController && _collectibleController->collectibleHandler) {
    _collectibleController->collectibleHandler->DoHaptics();
  }
  // Tells OnGameFailed that there is a letter to take back.
  isLetterSlicedInCurrentLevel = true;
}

void WordQuest::CollectLetter(Vec3 position) {
  if (IsArbiterMode()) {
    // Held apart from the saved count until the level is won, so a lost level has nothing to undo.
    ++_tempSliceCount;
  } else {
    // Counted at once, so it is kept whatever happens to the game now; a lost level takes it back.
    wordQuestSubProgression.SetMyValue(wordQuestSubProgression.Value + 1);
    Save();
  }
  if (!wordQuestPopup) return;
  wordQuestPopup->Show();
  // The popup includes the letters still waiting: 2 saved and 1 held show 3, ROS of ROSE. Outside
  // arbiter mode the saved count already has the new letter.
  const int collected = wordQuestSubProgression.Value + (IsArbiterMode() ? _tempSliceCount : 0);
  const std::string& word = CurrentBackText();
  const std::string front = word.substr(
      0, static_cast<std::size_t>(std::clamp(collected, 0, static_cast<int>(word.size()))));
  wordQuestPopup->PickupTextAnimate(_currentLetter.empty() ? 'A' : _currentLetter.front(), front,
                                    position);
  wordQuestPopup->Hide(kPopupSeconds);
}

void WordQuest::OnGameFailed() {
  // Only the failure that ends the run is heard here: a revive goes on with the letter.
  if (!isLetterSlicedInCurrentLevel || IsArbiterMode() || letterTakenBack_) return;
  // A repeated failure event must not take a second, earlier letter.
  letterTakenBack_ = true;
  wordQuestSubProgression.SetMyValue(std::max(0, wordQuestSubProgression.Value - 1));
  Save();
}

void WordQuest::OnGameSuccess() {
  if (!IsFeatureActive() || !wordQuestData || wordQuestData->wordsList.empty()) return;
  if (IsArbiterMode()) {
    wordQuestSubProgression.SetMyValue(wordQuestSubProgression.Value + _tempSliceCount);
    // Cleared so that a second success event does not add the same letters again.
    _tempSliceCount = 0;
  }
  // A pending reward means this level's word is already paid, so the prize is claimed once.
  if (_lastSubProgressionLevel > 0 && IsWordCompleted() && !pendingReward_) {
    // Taken before the index moves on, because the panel shows the word just won and not the next.
    const std::string word = CurrentBackText();
    wordQuestGeneralProgression.SetMyValue(wordQuestGeneralProgression.Value + 1);
    wordQuestSubProgression.SetMyValue(0);
    CheckProgression();
    _lastSubProgressionLevel = static_cast<int>(CurrentBackText().size());
    const WordQuestPrizeData prize =
        wordQuestPrizeHandler ? wordQuestPrizeHandler->Claim() : WordQuestPrizeData{};
    pendingReward_.emplace(word, prize);
  }
  // Saved after the claim, so the new word and the cleared count are stored together; it also
  // stores letters confirmed on a level that did not finish the word.
  Save();
}

void WordQuest::OnLevelSuccess() {
  // The panel is shown only in the look it was built for. If the look has changed since, the step
  // ends, though the prize was already claimed on success.
  const bool ownLayout = isUIMakeoverVersion == core::IsUIMakeoverActive();
  if (!IsFeatureActive() || !ownLayout || !pendingReward_ || !wordQuestRewardPanel) {
    endScreenFeature->DoHide();
    return;
  }
  wordQuestRewardPanel->Show(pendingReward_->first, pendingReward_->second);
}

void WordQuest::HideRewardPanel() {
  // The step's DoHide comes here on levels without a reward as well, when no panel is open.
  if (wordQuestRewardPanel && wordQuestRewardPanel->IsShown()) wordQuestRewardPanel->Hide();
}

}  // namespace dorvent::progression
