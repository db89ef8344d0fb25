/*
 * Carries the wheel from its offer in the menu to the return to the play scene. Setup decides
 * whether the entrance shows; OnPaidForEntrance moves the knife's start below the course and runs
 * GenerateLevel, which builds the level and calls StartLevel. The paid entry and the pending prize
 * live in the preferences, so they outlast the run, and each change to them is saved at once. Once
 * levelActive is set, Setup offers nothing and a second payment builds no other level.
 */
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"

#include <cstdint>
#include <sstream>

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "core/features/feature_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "engine/math/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/device.h"
#include "engine/ui/canvas.h"
#include "gameplay/knife/knife_mover.h"
#include "platform/preferences.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "services/pet_service.h"
#include "services/progression_services.h"

namespace dorvent::bonus {
namespace {

bool AnyPetSwitch(bool withSecondGeneration) {
  const auto& features = FeatureManager::Config();
  return features.AvatarV1.IsEnabled() || features.AvatarV1_1.IsEnabled() ||
         (withSecondGeneration && features.AvatarV2.IsEnabled());
}

void SetCanvas(const Handle<Object>& canvas, bool enabled) {
  if (!canvas) return;
  if (const auto ui = canvas->GetComponent<ui::Canvas>()) ui->SetEnabled(enabled);
}

}  // namespace

// `lastPlayed` is the level of the last wheel plus 1, as OnPaidForEntrance stores it. With an
// interval of 3 and a wheel played at level 4, the key holds 5: level 6 gives 6 - 5 + 1 = 2 and is
// not due, level 7 gives 3 and is. The 64-bit subtraction keeps extreme stored values from
// overflowing.
bool WheelOfFortuneManager::IsDue(int level, int lastPlayed, int appearanceInterval) {
  return level != 0 && std::int64_t{level} - lastPlayed + 1 >= appearanceInterval;
}

// The pointer of the configuration in use is dereferenced unchecked, so it has to be set before
// Setup or any other caller gets here.
const WheelOfFortuneConfig& WheelOfFortuneManager::Config() const {
  return core::IsEconomyBalanceActive() ? *wheelOfFortuneConfigEconomyBalance
                                        : *wheelOfFortuneConfig;
}

void WheelOfFortuneManager::Setup() {
  // Everything is hidden first, so each early return below leaves the entrance out of sight.
  SetCanvas(UICanvas, false);
  if (EntranceButton) EntranceButton->SetActive(false);
  if (!FeatureManager::Config().WheelOfFortune.IsEnabled() || levelActive) return;
  if (const auto pets = Find<services::PetService>(); pets && pets->IsOnAvatarScreen()) return;
  if (!IsNeedToAppear()) return;
  SetCanvas(UICanvas, true);
  if (EntranceButton) EntranceButton->SetActive(true);
}

bool WheelOfFortuneManager::IsNeedToAppear() const {
  const WheelOfFortuneConfig& config = Config();
  const int level = config.PlayerLevel ? config.PlayerLevel->Value : 0;
  if (level == 0) return false;
  // This comes before the check for a paid entry, so a piggy bank level holds back even an
  // entrance that was paid for.
  if (FeatureManager::Config().Piggybank.IsEnabled() && isPiggyBankLevel &&
      isPiggyBankLevel->Value) {
    return false;
  }
  // An entrance that was paid for and never played is offered until it is.
  if (IsEntryPaid()) return true;
  return IsDue(level, Prefs().GetInt(LastPlayedWheelLevelKey, 0), config.AppearanceInterval);
}

void WheelOfFortuneManager::EnableCanvas() {
  SetCanvas(UICanvas, true);
}

void WheelOfFortuneManager::DisableCanvas() {
  SetCanvas(UICanvas, false);
  if (EntranceButton) EntranceButton->SetActive(false);
}

void WheelOfFortuneManager::OnMainButton() {
  if (!PayPanel || PayPanel->shown() || levelActive) return;
  PayPanel->Show(Config());
  if (AnyPetSwitch(/*withSecondGeneration=*/false)) {
    if (const auto pets = Find<services::PetService>()) pets->CloseFoodCounter(false);
  }
  SetMainMenuButtons(false);
}

void WheelOfFortuneManager::SetMainMenuButtons(bool active) const {
  if (!core::IsUIMakeoverActive()) return;
  if (const auto makeover = screens::UIMakeoverManager::Instance()) {
    makeover->SetMainMenuButtons(active);
  }
}

bool WheelOfFortuneManager::IsEntryPaid() const {
  return Prefs().GetInt(PaidEntryKey, 0) == 1;
}

void WheelOfFortuneManager::MarkEntryPaid() {
  Prefs().SetInt(PaidEntryKey, 1);
  Prefs().Save();
}

void WheelOfFortuneManager::OnPrizeWon(const WheelPart& prize) {
  Reward = prize;
  // Stored in the order PendingPrize reads it back: 50 coins with no knife give "0 50 0", and
  // knife 7 with a fallback of 100 coins gives "1 100 7". ChangedToCoin is not kept.
  Prefs().SetString(PendingPrizeKey, fmt::format("{} {} {}", static_cast<int>(prize.Type),
                                                 prize.Amount, prize.SkinId));
  Prefs().Save();
}

void WheelOfFortuneManager::OnPrizeClaimed() {
  Prefs().DeleteKey(PendingPrizeKey);
  Prefs().DeleteKey(PaidEntryKey);
  Prefs().Save();
}

std::optional<WheelPart> WheelOfFortuneManager::PendingPrize() {
  const std::string stored = Prefs().GetString(PendingPrizeKey);
  if (stored.empty()) return std::nullopt;
  std::istringstream fields(stored);
  int type = -1;
  WheelPart prize;
  fields >> type >> prize.Amount >> prize.SkinId;
  // A type outside the enum is refused before the cast below, so "2 50 0" yields no prize.
  if (fields.fail() || (type != 0 && type != 1) || prize.Amount < 0) {
    LogWarning("The wheel's pending prize \"{}\" cannot be read", stored);
    return std::nullopt;
  }
  prize.Type = static_cast<WheelPartType>(type);
  return prize;
}

void WheelOfFortuneManager::PayOutPendingPrize() {
  const std::optional<WheelPart> prize = PendingPrize();
  if (prize && WinPanel) {
    Log("The wheel's prize of the last run is paid out");
    WinPanel->Grant(*prize);
  }
  // A stored prize that cannot be read still has its key. It is cleared as well, or the warning
  // would come back on every start.
  if (prize || Prefs().HasKey(PendingPrizeKey)) OnPrizeClaimed();
}

void WheelOfFortuneManager::OnStart() {
  // Paying out comes first because it clears the paid entry, which would otherwise make Setup
  // offer the wheel again.
  PayOutPendingPrize();
  Setup();
}

void WheelOfFortuneManager::OnPaidForEntrance() {
  if (levelActive) return;
  if (PlayerCamera) {
    // Kept for OnLevelStartRequest, which puts it back. Vertical damping is 0 meanwhile, as the
    // knife is about to drop by kLevelDepth.
    savedDamping = PlayerCamera->framing.damping.y;
    PlayerCamera->framing.damping.y = 0;
  }
  const WheelOfFortuneConfig& config = Config();
  Prefs().SetInt(LastPlayedWheelLevelKey,
                 SafeAdd(config.PlayerLevel ? config.PlayerLevel->Value : 0, 1));
  Prefs().Save();
  Setup();

  const Vec3 depth = kUp * kLevelDepth;
  // The start is taken from the holder's present place, so this has to precede PlaceKnifeAtStart,
  // which moves the holder there. A knife at height 3 starts at 3 - 2000 = -1997.
  KnifeStart->SetPosition(PlayerHolder->position() - depth).SetRotation(PlayerHolder->rotation());
  PlayerHolder->SetParent(nullptr);
  PlaceKnifeAtStart();
  if (CanvasFade) CanvasFade->SetActive(true);
  // Set before HideMission and the routine, since the mission reads this flag before it shows
  // itself again.
  levelActive = true;
  HideMission();
  StartRoutine(GenerateLevel());
}

Routine WheelOfFortuneManager::GenerateLevel() {
  const WheelOfFortuneConfig& config = Config();
  // The level goes down by the same depth as the knife's start, so the two keep the distance they
  // had on the course.
  const Vec3 at = targetsHolder->position() - kUp * kLevelDepth;
  Object& level = Instantiate(config.Level, {at, Quat(), targetsHolder});
  if (const auto holder = level.GetComponent<WheelHolder>())
    wheelLevelController = holder->controller;
  // The prizes are dealt before StartLevel raises GameStartEvent, so listeners find a wheel that
  // is ready.
  if (wheelLevelController) wheelLevelController->Setup();
  if (const auto pets = Find<services::PetService>(); pets && AnyPetSwitch(true)) {
    pets->CloseFoodCounter(false);
  }
  StartLevel(false);
  HideMission();
  co_await NextFrame();
}

void WheelOfFortuneManager::OnLevelStartRequest() {
  // Without an earlier paid entrance nothing was saved, and the camera keeps its own damping.
  if (PlayerCamera && savedDamping) PlayerCamera->framing.damping.y = *savedDamping;
}

void WheelOfFortuneManager::StartLevel(bool restart) {
  if (const auto mover = PlayerHolder->GetComponent<gameplay::KnifeMover>()) {
    mover->Stop();
    mover->myRigid->SetKinematic();
  }
  if (EntranceButton) EntranceButton->SetActive(false);
  // The sensor moves relative to where it is, so it may go down only once. Doing it again on a
  // restart would put it 4000 below the course.
  if (!restart && ObstacleActivator) {
    ObstacleActivator->SetPosition(ObstacleActivator->position() - kUp * kLevelDepth);
  }
  PlaceKnifeAtStart();
  if (CanvasFade) CanvasFade->SetActive(false);
  GameStartEvent.RaiseEmpty();
  HideMission();
}

void WheelOfFortuneManager::RestartLevel() {
  // The prize that was shown is given up for the new spin; the entrance stays paid.
  Prefs().DeleteKey(PendingPrizeKey);
  Prefs().Save();
  RestartEvent.RaiseEmpty();
  StartLevel(true);
}

void WheelOfFortuneManager::ReturnMainScene() {
  core::RestartScriptableObject::LoadPlayScene();
}

void WheelOfFortuneManager::PlaceKnifeAtStart() {
  PlayerHolder->SetPosition(KnifeStart->position()).SetRotation(KnifeStart->rotation());
  if (const auto body = PlayerHolder->GetComponent<RigidBody>()) {
    // Speed left from the last throw would carry the knife away from its start.
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  if (!PlayerFollower) return;
  PlayerFollower->SetPosition(KnifeStart->position());
  // The follower has just jumped, so the camera is snapped to it.
  if (const auto camera = PlayerFollower->GetComponent<VirtualCamera>()) camera->Snap();
}

void WheelOfFortuneManager::HideMission() const {
  const auto mission = Find<services::SingularMissionService>();
  if (!mission) return;
  // Leaves the indicator alone only when the feature is off and no mission is active; a mission
  // still running after the switch went off is hidden too.
  if (!FeatureManager::Config().SingularMission.IsEnabled() && !mission->IsActive()) return;
  // The mission stays out of the wheel level: its status goes with the run's display, and it reads
  // levelActive before it shows itself again.
  mission->MissionIndicator().SetActive(false);
}

}  // namespace dorvent::bonus
