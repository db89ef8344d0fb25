#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Camera;
}
namespace dorvent::engine::ui {
class Image;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// The word being spelled, on the menu and during the run: a tile for each letter, filled in gold
/// up to the letters collected so far. A sliced letter flies from the course into its tile.
class WordQuestPopup final : public Component {
 public:
  static constexpr float PopupMoveAnimationTime = 0.2f;
  /// Seconds of the letter's flight into its tile, and of its shrinking to the tile's size.
  static constexpr float kPickupMoveSeconds = 0.5f;
  static constexpr float kPickupSizeSeconds = 0.4f;

  struct LetterTile {
    Handle<ui::Image> plate;
    Handle<ui::Text> letter;
  };

  /// Slides in from its out socket: to the menu socket while the menu is up, else to the in socket.
  void Show();
  /// Slides out after that many seconds, unless it is shown again meanwhile.
  void Hide(float delay);
  /// Once the run has started, a word still shown moves from the menu's place to the run's.
  void FollowRun(bool started);
  /// The whole word, and the letters of it collected so far.
  void SetText(std::string back, std::string front);
  void UpdateFrontText(std::string front);
  /// Flies the letter from the point of the world to the tile that it fills; then the front text
  /// becomes `newText`. The promise is resolved then, or rejected if the flight broke.
  Promise PickupTextAnimate(char currentLetter, std::string newText, Vec3 worldPosition);

  const std::string& BackText() const { return backText; }
  const std::string& FrontText() const { return frontText; }
  /// Tiles beyond the word's length are hidden.
  int ShownTiles() const;

  Handle<Camera> mainCamera;
  Handle<Object> outSocket;
  Handle<Object> inSocket;
  /// Where the word waits while the menu is up, clear of its hint to tap and of the tabs under it.
  Handle<Object> menuSocket;
  Handle<Object> content;
  /// Behind the tiles, as wide as the word.
  Handle<ui::Image> plate;
  /// Where the flying letter lands: it is put on the tile that the letter fills.
  Handle<ui::Rect> pickupTargetRect;
  std::vector<LetterTile> tiles;
  Handle<ui::Text> pickupText;

 private:
  Routine Animate(char currentLetter, std::string newText, Vec3 worldPosition, Promise done);
  void Refresh();
  void MoveTo(Object& socket, Ease ease, Action then);
  Object& Home() const;

  std::string backText;
  std::string frontText;
  Tween hideCall_;
  bool shown_ = false;
};

}  // namespace dorvent::progression
