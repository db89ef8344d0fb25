#pragma once

#include <vector>

#include "core/config/bonus_configs.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "screens/win/end_screen_feature.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Rect;
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::bonus {

class EndScreenFeaturePiggybank;

/// The bar of one look on its win screen, and the parts of it that the controller fills.
class PiggybankPanel final : public Component {
 public:
  Handle<ui::Canvas> canvas;
  Handle<ui::Slider> slider;
  /// A continue button of the win screen that leads into the piggy bank's level.
  Handle<Object> playButton;
  /// In the play button's place when no video can be had.
  Handle<Object> disabledButton;
  /// The bar and all around it, moved down to the middle when there is no button.
  Handle<ui::Rect> progressDisplayArea;
  /// The bar's markers are laid out over it, one at the end of each segment.
  Handle<ui::Rect> sliderHandle;
  /// Holds the coin pile of the reached segment.
  Handle<Object> coinDisplayIcon;
  Handle<ui::Text> multiplierText;
  /// The levels in the bar, over those that the bar shows.
  Handle<ui::Text> countText;
  /// Asks for more wins, or, once the level can be played, says so.
  Handle<ui::Text> hintText;
  /// Its first child's image takes the colour of the reached segment.
  Handle<Object> multiplierBadge;
  /// Goes black over everything as the video starts.
  Handle<ui::Image> fadeImage;
  Handle<EndScreenFeaturePiggybank> endScreenFeature;
  /// Shrinks away as the step ends.
  Handle<Object> content;
  bool isUIMakeoverVersion = false;
  float buttonScale = 1;  ///< The play button's own, taken as the scene starts.
  bool hiding = false;
};

/// The piggy bank: each won level puts one more into a bar of segments, and from a full segment on
/// the win screen offers the piggy bank's level for a video. That level's targets pay their score
/// times the multiplier that the bar had reached, and the bar starts again from what was left over.
/// The level takes no number of its own, and a gift of the gift box that waited is carried over it.
class PiggybankController final : public core::SingletonMB<PiggybankController>,
                                  public services::PiggybankService {
 public:
  /// The placement of the video.
  static constexpr const char* RvTag = "piggybank_rv";

  static const core::PiggybankConfig& Config();
  /// Levels to a segment; one at least, whatever the remote configuration says.
  static int Interval();
  /// For a bar of that many levels: the last multiplier reached, counted from 0 and within the
  /// lists of multipliers, icons and colours, which may be shorter.
  static int SegmentIndex(int count);
  /// The multiplier at that index; 1 where the list has none.
  static int MultiplierAt(int index);

  bool IsPiggyBankActive() const { return isPiggybankActive.Value; }
  bool IsPiggybankLevel() const { return levelLoaded; }
  bool IsLevelLoaded() const override { return levelLoaded; }
  /// The panel of the look that is on.
  PiggybankPanel& CurrentPanel() const;

  Promise SetGiftbox(bool isGiftPending) override;
  void EnterPiggybank() override;
  /// The video's result.
  void Play(bool success);
  /// At the win, before the win screen's steps.
  void GameComplete();
  /// Once the level has been built.
  void OnLevelLoad();
  /// The piggy bank's level, once started, has been used up.
  void OnLevelStart();
  /// The step of that panel has come.
  void DisplayUI(PiggybankPanel& shown);
  void Hide(PiggybankPanel& shown, Action callback);

  // Scene wiring.
  Handle<PiggybankPanel> panel;
  Handle<PiggybankPanel> uiMakeoverPanel;
  /// A small disc to put on the bar; its first child is the label of the segment's multiplier,
  /// whose first child is the label's background and whose second is its text. The coin pile goes
  /// into the child named "Icon".
  Template markerPrefab;
  /// One coin pile for each segment; the last means that the bar is full for good.
  std::vector<Template> coinIcons;
  /// One for each segment.
  std::vector<Color> notificationColors;
  float markerSmallScale = 0.75f;
  float markerLargeScale = 1.0f;
  float markerPunchScale = 0.25f;
  float markerScaleDuration = 0.2f;  ///< Seconds.
  float markerPunchDuration = 0.3f;  ///< Seconds.
  /// Where the bar stands when no play button shows.
  float progressAreaCenteredOffset = -10;

  core::IntValue& piggybankCount = Values().piggybankCount;
  core::IntValue& piggybankMultiplier = Values().piggybankMultiplier;
  /// The one that the level's targets read.
  core::IntValue& levelMultiplier = Values().piggybankLevelMultiplier;
  core::IntValue& playerLevel = Values().playerLevel;
  /// Read by the level generator and by the features that stay away from the piggy bank's level.
  core::BoolValue& isPiggybankActive = Values().isPiggybankLevel;
  core::BoolValue& isGiftboxAvailable = Values().isGiftboxAvailable;

  Callbacks<> OnPiggybankLevelLoad;
  /// A segment has just been filled.
  Callbacks<> OnBarFull;
  /// The bar has been laid out.
  Callbacks<> onPiggybankDisplay;

  // For the tests.
  int sliderSegmentCount() const { return sliderSegmentCount_; }
  bool gameComplete() const { return gameComplete_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateProgress(PiggybankPanel& shown);
  void AnimateProgress(PiggybankPanel& shown, int count);
  void PlaceMarkers(PiggybankPanel& shown, bool animate);
  void ShowCoinIcon(PiggybankPanel& shown, int index);
  void ShowMultiplier(PiggybankPanel& shown, int index, bool full);

  bool isActive = false;
  bool gameComplete_ = false;
  bool levelLoaded = false;
  bool levelLoadHandled_ = false;
  bool waitingForVideo_ = false;
  int sliderSegmentCount_ = 0;
  std::vector<Handle<Object>> markers_;
};

/// The piggy bank's step of the win screen of one look. The step of the other look ends at once.
class EndScreenFeaturePiggybank final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override;

  Handle<PiggybankController> controller;
  Handle<PiggybankPanel> panel;
};

}  // namespace dorvent::bonus
