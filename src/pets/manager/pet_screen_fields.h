#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// The scene's parts that both generations' pet screens have, under the same names.
struct PetScreenFields {
  Handle<pets::Avatar> _avatar;
  std::vector<Handle<Object>> _objectsToDisable;
  std::vector<ui::Sprite> _levelItemSprites;
  std::vector<ui::Sprite> _specialFoodSprites;
  Handle<ui::Button> _holdToFeedButton;
  Handle<ui::Button> _specialFoodButton;
  Handle<Object> _inGameLight;
  /// Seconds of holding for an item at the first speed.
  float _holdWaitTimeMax = 0.5f;
  Handle<Object> _foodObjectLocation;
  Handle<Object> _specialFoodObjectLocation;
  /// A food item: an image.
  Template _foodObjectPrefab;
  Handle<Object> _uiCanvas;
  Handle<ui::Text> _foodText;
  Handle<ui::Image> _levelBarImage;
  Handle<ui::Text> _currentLevelText;
  Handle<ui::Text> _levelText;
  Handle<ui::Text> _toLevelText;
  Handle<ui::Image> _nextLevelEvolutionImage;
  Handle<Object> levelUpPopUp;
  /// Index 0 while hungry, 1 otherwise.
  std::vector<ui::Sprite> _emoticons;
  Handle<ui::Image> _bubbleImageOnScreen;
  Handle<ui::Image> _avatarOnButton;
  core::GameEvent* OnAvatarLevelUp = nullptr;
  Handle<Object> _textAnimationsObject;
  Handle<Animator> _evolvingEffect;
  Handle<AvatarRewardPopUp> _avatarRewardPopUp;
  Handle<ui::Image> _specialFoodButtonImage;
  std::vector<ui::Sprite> _specialFoodButtonSprites;
  /// Whose active flag means that the screen is open: the parent of the pet and its screens.
  Handle<Object> holder;
};

}  // namespace dorvent::pets
