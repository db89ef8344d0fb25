/*
 * Builds the screen shown over an idle game, unless the remote configuration turns it off. The
 * controller sits on the root, which starts transparent, and gets the root and the continue button
 * as handles, so that it can set the alpha of the one and scale the other.
 */
#include "screens/inactivity/build_inactivity.h"

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "screens/inactivity/inactivity_screen_controller.h"

namespace dorvent::screens {

void BuildInactivityScreen() {
  if (!Remote().InactivityScreenConfig.IsEnabled) return;

  const auto screen = ui::ScreenCanvas("InactivityScreen", gameplay::order::kInactivity);
  const auto root = ui::Node(screen, "Root").Faded(0);
  auto& controller = root.Add<InactivityScreenController>();
  controller._root = root;

  ui::Dimmer(root, 0.9f);
  ui::Picture(root, "Sleeper", "😴", 190).At({0, 660}).Bobbing();
  ui::Label(root, "Title", Localized("inactivity.title"), 92).At({0, 470});
  // The button that the controller animates is also the one that closes the screen.
  controller._button = ui::TextButton(root, "CloseInactivity", Localized("common.continue"))
                           .At({0, -490})
                           .OnClick(controller, &InactivityScreenController::Hide);
}

}  // namespace dorvent::screens
