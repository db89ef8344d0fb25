/*
 * Lays the word out as a row of tiles, slides it between its sockets and flies sliced letters into
 * it. All slides go through MoveTo, which drops the one before, so the latest request wins.
 * Refresh redraws the tiles from the back and front texts, and each change of either text ends
 * there. A flight changes the front text only once the letter has landed, so its tile turns gold
 * at that moment.
 */
#include "progression/word_quest/word_quest_popup.h"

#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "platform/log.h"

namespace dorvent::progression {
namespace {

/// Uncollected letters are ghosts of themselves.
constexpr float kGhostAlpha = 0.4f;
constexpr Vec2 kTileSize{104, 120};
constexpr float kTileGap = 14;
constexpr float kPlateMargin = 20;

}  // namespace

// A pending hide and a slide still under way are dropped first, since either could take the word
// away again. The slide starts from the out socket even if the word was already in place.
void WordQuestPopup::Show() {
  hideCall_.Kill();
  content->SetActive(true);
  KillTweens(ui::RectOf(*content));
  ui::RectOf(*content).SetAnchoredPosition(ui::RectOf(*outSocket).anchoredPosition());
  shown_ = true;
  MoveTo(Home(), Ease::OutBack, {});
}

void WordQuestPopup::Hide(float delay) {
  hideCall_.Kill();
  // The word counts as shown until the delay has passed, so a run that starts meanwhile still
  // moves it to the in socket.
  hideCall_ = DelayedCall(*this, delay, [this] {
    shown_ = false;
    MoveTo(*outSocket, Ease::OutQuad, [this] { content->SetActive(false); });
  });
}

void WordQuestPopup::FollowRun(bool started) {
  if (started && shown_) MoveTo(*inSocket, Ease::OutQuad, {});
}

// The answer changes once the game has started, so it is asked for anew at each use.
Object& WordQuestPopup::Home() const {
  return menuSocket && !Values().gameStarted.Value ? *menuSocket : *inSocket;
}

void WordQuestPopup::MoveTo(Object& socket, Ease ease, Action then) {
  ui::Rect& rect = ui::RectOf(*content);
  // The slide runs on the rect and the scaling on the object, so both need stopping.
  KillTweens(rect);
  KillTweens(*content);
  // The sockets need not share the content's anchors: it goes to the point of the screen, and
  // takes the socket's scale.
  const Vec2 target = rect.AnchoredPositionAt(ui::RectOf(socket).ScreenPoint());
  TweenScale(*content, socket.localScale(), PopupMoveAnimationTime);
  const Tween move = ui::TweenAnchored(rect, target, PopupMoveAnimationTime).SetEase(ease);
  if (then) move.OnComplete(std::move(then));
}

void WordQuestPopup::SetText(std::string back, std::string front) {
  backText = std::move(back);
  frontText = std::move(front);
  Refresh();
}

void WordQuestPopup::UpdateFrontText(std::string front) {
  frontText = std::move(front);
  Refresh();
}

int WordQuestPopup::ShownTiles() const {
  int shown = 0;
  for (const LetterTile& tile : tiles) {
    if (tile.plate->object().activeSelf()) ++shown;
  }
  return shown;
}

void WordQuestPopup::Refresh() {
  const float step = kTileSize.x + kTileGap;
  // Centres the row on 0. With a step of 104 + 14 = 118, a word of five starts at -0.5 * 118 * 4 =
  // -236 and ends at 236, on a plate 118 * 5 + 40 = 630 wide. The signed size keeps an empty word
  // from wrapping round at the - 1.
  const float first = -0.5f * step * static_cast<float>(std::ssize(backText) - 1);
  if (plate) {
    plate->rect().SetSize(
        {step * static_cast<float>(backText.size()) + 2 * kPlateMargin, plate->rect().size().y});
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const LetterTile& tile = tiles[i];
    const bool inWord = i < backText.size();
    tile.plate->object().SetActive(inWord);
    if (!inWord) continue;
    tile.plate->rect().SetAnchoredPosition({first + step * static_cast<float>(i), 0});
    const bool collected = i < frontText.size();
    tile.letter->SetText(std::string(1, backText[i]));
    tile.letter->color = collected ? ui::kInk : ui::kInk.WithAlpha(kGhostAlpha);
    tile.plate->color = collected ? ui::kGold : ui::kMist.WithAlpha(0.85f);
  }
}

Promise WordQuestPopup::PickupTextAnimate(char currentLetter, std::string newText,
                                          Vec3 worldPosition) {
  const Promise done;
  StartRoutine(Animate(currentLetter, std::move(newText), worldPosition, done));
  done.Catch([](const std::string& reason) {
    LogError("The word's letter could not fly in: {}", reason);
  });
  return done;
}

// The texts are taken by value because the routine outlives the call that started it.
Routine WordQuestPopup::Animate(char currentLetter, std::string newText, Vec3 worldPosition,
                                Promise done) {
  try {
    // The new text already includes the flying letter, so its last index is the tile to fill:
    // "CAK" lands on tile 2, the third.
    const std::size_t filled = newText.empty() ? 0 : newText.size() - 1;
    if (filled >= tiles.size()) throw std::out_of_range("no tile for the letter");
    const LetterTile& tile = tiles[filled];
    pickupTargetRect->object().SetParent(&tile.plate->object(), Object::Keep::LocalPose);
    pickupTargetRect->SetAnchoredPosition({});

    const Handle<Camera> viewer = mainCamera ? mainCamera : Camera::Main();
    if (!viewer) throw std::runtime_error("no camera");
    Object& flying = pickupText->object();
    pickupText->SetText(std::string(1, currentLetter));
    flying.SetActive(true);
    pickupText->rect().MoveToScreenPoint(Vec2(viewer->WorldToScreen(worldPosition)));
    const float startSize = pickupText->format.size;

    // Where the tile will be once the popup has slid in, which it may still be doing.
    const Vec3 landing = tile.plate->object().position() + Home().position() - content->position();
    const Tween move = TweenMove(flying, landing, kPickupMoveSeconds).SetEase(Ease::InOutQuad);
    const Tween shrink =
        ui::TweenFontSize(*pickupText, tile.letter->format.size, kPickupSizeSeconds);
    co_await move;
    // The shrink is the shorter of the two, 0.4 seconds against 0.5. Waiting for both means that
    // neither still runs when the size is put back.
    co_await shrink;

    flying.SetActive(false);
    // The same text object flies for the next letter, which has to start at full size again.
    pickupText->format.size = startSize;
    UpdateFrontText(std::move(newText));
    done.Resolve();
  } catch (const std::exception& error) {
    if (pickupText) pickupText->object().SetActive(false);
    done.Reject(error.what());
  }
}

}  // namespace dorvent::progression
