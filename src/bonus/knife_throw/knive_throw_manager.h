#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "core/events/game_events.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
class SpinWheelEndgameKnifeControll;
}

namespace dorvent::bonus {

class KnifeThrowCharacter;

/// The knife-throw finish: the knife gathers spare knives along the course and throws them, one a
/// tap, at a turning target that holds a character up by its ropes. Cutting the last rope frees
/// the character and multiplies the level's score; a knife that sticks in the target is followed
/// by a fresh one while any is left, and after the last one an extra throw is offered for an
/// advert. The level is won once, whichever way it ends.
class KniveThrowManager final : public core::SingletonMB<KniveThrowManager>,
                                public services::KnifeThrowService {
 public:
  /// The finish is on, and no other finish has this level.
  static bool IsActive();

  /// Drawn once in a level, from the remote bounds.
  int KnivesInLevel() override;
  /// The knife in hand counts. It may fall to 0 or below.
  int KnivesLeft() const override { return _knivesLeft; }
  void AddKnife() override;
  /// Once for each throw.
  void UseKnife();
  void PrepareNextKnife() override;
  void ShowExtraThrow() override;
  void HandlerDeactivated() override;
  void AcceptedExtraThrow() override;
  void RefusedExtraThrow();

  /// The target at the finish is in place: one of its characters is drawn to be held up.
  void AttachTarget();
  /// The offer of the look in use.
  Handle<Object> ExtraThrowCanvas() const;

  core::IntValue& ingamescore = Values().inGameScore;
  core::IntValue& extraScore = Values().extraScore;
  std::vector<Handle<Object>> _ropeHandlers;
  std::vector<Handle<KnifeThrowCharacter>> _characters;
  Handle<KnifeThrowCharacter> _currentcharacter;
  Handle<gameplay::SpinWheelEndgameKnifeControll> _spinWheelEndgameKnifeControll;
  Handle<Object> _extraThrowCanvas;
  Handle<Object> _extraThrowCanvasUIMakeover;
  core::GameEvent& OnGameSuccessEvent = Events().OnGameSuccess;

 private:
  void OnStart() override;
  void OnDisable() override;

  void HideExtraThrow();
  /// The level is won, at whatever the score is now.
  void EndLevel();

  int _knivesLeft = 1;
  int _knivesInLevel = -1;
  /// The character is free or the level otherwise won: nothing may win it again.
  bool _gameEnded = false;
};

}  // namespace dorvent::bonus
