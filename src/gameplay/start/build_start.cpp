/*
 * Wires the path from the closed curtain to a running level. The curtain's "Shown" event tells the
 * pre-start screen that it may release its start-up step. OnGameInitialized then starts the fade,
 * whose "Opening" event lets the tap logic listen, and an accepted tap runs StartLevel. After a
 * win, the callback of BuildGameManager moves the level on and saves.
 */
#include "gameplay/start/build_start.h"

#include "core/boot/game_initializer.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "gameplay/start/ab_testing_manager.h"
#include "gameplay/start/game_manager.h"
#include "gameplay/start/pre_start_canvas_handler.h"
#include "gameplay/start/tap_to_start_logic.h"

namespace dorvent::gameplay {
namespace {

constexpr float kFadeSeconds = 0.3f;

AnimatorController CurtainStates() {
  return AnimatorController()
      .State("closed", AnimationClip().Event(0, "Shown"))
      .State(std::string(TapTOStartLogic::kFadeState),
             AnimationClip(kFadeSeconds)
                 .Channel("alpha", {{0, 1}, {kFadeSeconds, 0, Ease::InOutSine}})
                 .Event(0, "Opening"));
}

Animator& AddCurtain() {
  const auto curtain = ui::ScreenCanvas("Curtain", order::kCurtain);
  ui::Backdrop(curtain).Colored(Color::Hex(0x2f9bff)).Gradient(Color::Hex(0xcdeefb));
  ui::Picture(curtain, "Knife", "🔪", 220).Spinning(540);

  auto& group = curtain.Add<ui::Group>();
  auto& animator = curtain.Add<Animator>(CurtainStates());
  // The fade must run even while the time scale is 0, as it is when GameManager pauses for a lost
  // connection.
  animator.unscaledTime = true;
  animator.BindChannel("alpha", 1, [&group](float alpha) { group.alpha = alpha; });
  core::Listen(curtain, Events().OnGameInitialized).OnRaiseEmpty.Add(animator, [&] {
    // Input passes from the start of the fade, not its end; TapTOStartLogic decides which taps
    // count.
    group.blocksInput = false;
    animator.Play(TapTOStartLogic::kFadeState);
  });
  return animator;
}

void StartLevel(Object& menu) {
  // A second tap must not raise OnLevelStart again. GameManager clears the flag when it is
  // disabled.
  if (Values().gameStarted.Value) return;
  Values().gameStarted.SetMyValue(true);
  // The menu's own objects may be listening, so they go last.
  Events().OnLevelStart.RaiseEmpty();
  menu.SetActive(false);
}

}  // namespace

void BuildStart(GameScene& scene) {
  scene.initializer.AddStep(scene.AddManager<ABTestingManager>("ABTestingManager"));
  auto& screen = scene.preStart.Add<PreStartCanvasHandler>();
  scene.initializer.AddStep(screen);

  auto& tap = ui::Node(scene.preStart, "TapToStart").Add<TapTOStartLogic>();
  tap.OnPointerDownEvent.Add(scene.menu, [&menu = scene.menu] { StartLevel(menu); });
  auto& ready = scene.preStart.Add<ReadyToStart>();
  ready.OnButtonInteractible.Add(tap, &TapTOStartLogic::StartListenForTap);

  Animator& curtain = AddCurtain();
  tap.fadeOutAnimator = curtain;
  // Connected in the same call that makes the curtain, because "Shown" sits at time 0 of its first
  // clip.
  curtain.OnEvent("Shown").Add(screen, &PreStartCanvasHandler::InitializedAndReady);
  curtain.OnEvent("Opening").Add(ready, &ReadyToStart::MakeStartButtonInteractible);
}

void BuildGameManager(GameScene& scene) {
  auto& manager = scene.AddManager<GameManager>("GameManager");
  // The code callback comes after every scene listener: they all hear of the win while the number
  // is still that of the level won, and whatever they grant is in the save.
  Events().OnGameSuccess.OnRaiseEmpty.Add(manager, [&manager] {
    // The save comes last, so that it holds the new number and whatever the OnLevelAdvanced
    // listeners change.
    manager.PlayerLevelControll();
    Events().OnLevelAdvanced.RaiseEmpty();
    Events().OnTriggerSave.RaiseEmpty();
  });
}

}  // namespace dorvent::gameplay
