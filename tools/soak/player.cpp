/*
 * Plays a trial in a Child while watching the game frame by frame. The child sends the holdings at
 * launch, one answer for each command, then the final holdings with the warnings, and Play relies
 * on that order when it reads them back. Inside, Player notes a fault whenever it appears but
 * throws it only after the launch, a command or the quit.
 */
#include "soak/player.h"

#include <limits>

#include "core/coins/wallet.h"
#include "engine/scene/shared.h"
#include "soak/fault.h"

namespace dorvent::soak {
namespace {

/// Runs before all else in a frame, and so sees what the last one left on the screen.
class FrameHook final : public System {
 public:
  FrameHook() : System(std::numeric_limits<int>::min()) {}

  std::function<void()> action;

 private:
  void BeginFrame() override { action(); }
};

}  // namespace

Player::Player(const drive::Options& options)
    : logListener_([this](platform::Severity severity, std::string_view line) {
        if (severity == platform::Severity::Warning) warnings_.emplace_back(line);
        if (severity == platform::Severity::Error) NoteFault(fmt::format("error: {}", line));
      }) {
  // Launched in the body, when all members exist: an error logged during the launch finds driver_
  // still empty, and NoteFault then gives the time as 0.00.
  driver_.emplace(options);
  Boot();
  ThrowIfFaulty();
}

void Player::Boot() {
  if (!driver_->Execute(kBootCommand)["ok"].As<bool>()) NoteFault("the game does not boot");
  Inspect();
  Shared<FrameHook>().action = [this] {
    Inspect();
    if (onFrame) onFrame();
  };
}

Json Player::Execute(std::string_view command) {
  Json answer = driver_->Execute(command);
  if (!answer["ok"].As<bool>()) NoteFault(answer["error"].As<std::string>());
  // The new launch has to reach the menu before the holdings mean anything. Boot's Inspect
  // compares them with those from before the relaunch, which is how a loss in saving or restoring
  // shows up.
  if (command.starts_with("relaunch")) Boot();
  Inspect();
  ThrowIfFaulty();
  return answer;
}

void Player::Quit() {
  // The listener and holdings_ outlive the driver, so errors logged while the game shuts down
  // still count, and Play can read the holdings afterwards.
  driver_.reset();
  ThrowIfFaulty();
}

void Player::Inspect() {
  if (Coins().balance() < 0) NoteFault(fmt::format("the balance is {}", Coins().balance()));
  // Each look is compared with the one before, so a loss counts even if the thing comes back
  // later.
  const Holdings earlier = std::exchange(holdings_, Holdings::Now());
  if (const auto loss = holdings_.LossSince(earlier)) NoteFault(*loss);
}

void Player::NoteFault(std::string fault) {
  // The first fault stands, and later ones, which may only follow from it, are dropped.
  if (fault_) return;
  fault_ = fmt::format("at {:.2f} s, {}", driver_ ? driver_->session().time() : 0.0, fault);
}

void Player::ThrowIfFaulty() const {
  // Passed as an argument, because braces in the text, such as those of quoted JSON, would
  // otherwise be read as format fields.
  if (fault_) throw Fault("{}", *fault_);
}

Playthrough Play(const Trial& trial) {
  Child child([&trial](const Child::Send& send) {
    Player player(trial.Prepare());
    send(player.holdings().ToJson());
    for (const std::string& command : trial.script) {
      send(player.Execute(command));
    }
    player.Quit();
    Json warnings = Json::Array();
    for (const std::string& line : player.warnings()) {
      warnings.Append(line);
    }
    send(player.holdings().ToJson().Set("warnings", std::move(warnings)));
  });

  std::vector<Json> messages;
  while (auto message = child.Receive()) {
    messages.push_back(std::move(*message));
  }
  // The first and last messages are holdings and the rest are answers: a script of 3 commands
  // gives 5 messages. This needs at least those two.
  Playthrough played{.answers = {messages.begin() + 1, messages.end() - 1},
                     .atLaunch = Holdings::FromJson(messages.front()),
                     .atEnd = Holdings::FromJson(messages.back())};
  for (const Json& line : messages.back()["warnings"].items()) {
    played.warnings.push_back(line.As<std::string>());
  }
  played.warned = !played.warnings.empty();
  return played;
}

}  // namespace dorvent::soak
