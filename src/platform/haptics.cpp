/*
 * Plays each haptic as a fixed pulse from a table, on a connected controller that can rumble or
 * else on the built-in motor. The observer is told first, so it hears of pulses that no motor
 * plays. Devices are opened through SDL and held by Motor, which exists only where motors are
 * wanted.
 */
#include "platform/haptics.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/sdl_subsystem.h"

namespace dorvent::platform {
namespace {

struct Pulse {
  std::string_view name;
  float strength;
  Uint32 milliseconds;
};

/// In the order of Haptic.
constexpr std::array<Pulse, 5> kPulses = {{
    {"light", 0.25f, 20},
    {"medium", 0.55f, 40},
    {"heavy", 1.0f, 80},
    {"success", 0.6f, 160},
    {"failure", 1.0f, 280},
}};

const Pulse& PulseOf(Haptic haptic) {
  // The enum's value is the index, so both lists must keep the same order and length; at() throws
  // for a value outside the table.
  return kPulses.at(static_cast<std::size_t>(haptic));
}

Uint16 MotorSpeed(float strength) {
  return static_cast<Uint16>(strength * SDL_MAX_UINT16);
}

}  // namespace

struct Haptics::Motor {
  Motor() {
    if (SDL_NumHaptics() > 0) builtIn.reset(SDL_HapticOpen(0));
    // SDL plays a simple rumble only after this set-up, so a device that refuses it is dropped.
    if (builtIn && SDL_HapticRumbleInit(builtIn.get()) != 0) builtIn.reset();
  }

  /// Controllers come and go while the game runs.
  SDL_Joystick* FindController() {
    // The controller found last is kept while it stays attached; otherwise the search starts again
    // and takes the first that can rumble.
    if (controller && SDL_JoystickGetAttached(controller.get())) return controller.get();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      controller.reset(SDL_JoystickOpen(index));
      if (controller && SDL_JoystickHasRumble(controller.get())) return controller.get();
    }
    controller.reset();
    return nullptr;
  }

  // Declared first so that it is destroyed last: the devices below must be closed before their
  // subsystem ends.
  SdlSubsystem subsystem{SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> builtIn{nullptr, SDL_HapticClose};
  std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> controller{nullptr,
                                                                         SDL_JoystickClose};
};

std::string_view HapticName(Haptic haptic) {
  return PulseOf(haptic).name;
}

Haptics::Haptics(bool useMotor) : motor_(useMotor ? std::make_unique<Motor>() : nullptr) {}

Haptics::~Haptics() = default;

void Haptics::Play(Haptic haptic) {
  if (observer) observer(haptic);
  if (!motor_ || !motor_->subsystem.started()) return;
  const Pulse& pulse = PulseOf(haptic);
  if (SDL_Joystick* controller = motor_->FindController()) {
    // Splits the strength between the two motors: 0.6 at a frequency of 0.25 gives 0.15 to the
    // high-frequency one and 0.45 to the low.
    const float sharp = pulse.strength * std::clamp(frequency, 0.0f, 1.0f);
    SDL_JoystickRumble(controller, MotorSpeed(pulse.strength - sharp), MotorSpeed(sharp),
                       pulse.milliseconds);
  } else if (motor_->builtIn) {
    SDL_HapticRumblePlay(motor_->builtIn.get(), pulse.strength, pulse.milliseconds);
  }
}

}  // namespace dorvent::platform
