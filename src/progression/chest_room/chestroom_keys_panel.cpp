/*
 * Slides the strip of keys in and out. AddKey goes through Show, which lights the keys by the
 * stored count, then replays the newest one once the strip is in place and books the slide out.
 * Slides belong to the content, and the key's animation to the panel.
 */
#include "progression/chest_room/chestroom_keys_panel.h"

#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "progression/chest_room/chestroom_controller.h"

namespace dorvent::progression {
namespace {

constexpr float kKeyInSeconds = 0.35f;
constexpr float kKeyStartScale = 4;
constexpr float kParticlesAfter = 0.2f;

}  // namespace

void ChestroomKeysPanel::AddKey(int keys) {
  if (keys > static_cast<int>(keyImages.size()) || keys < 1) {
    LogError("Cannot add key");
    return;
  }
  Show();
  ui::Image& key = *keyImages[keys - 1];
  key.color = kWhite.WithAlpha(0);
  key.object().SetLocalScale(kKeyStartScale);
  key.object().SetActive(true);
  ui::TweenFade(key, 1, kKeyInSeconds).SetDelay(_contentMoveDuration).SetOwner(*this);
  TweenScale(key.object(), 1, kKeyInSeconds)
      .SetEase(Ease::OutElastic)
      .SetDelay(_contentMoveDuration)
      .SetOwner(*this);
  // Timed from the call: the strip takes 0.2 s and the burst follows at 0.4 s, while the key is
  // still settling until 0.55 s. The checks are repeated because this runs later than the ones
  // above.
  CallAfter(_contentMoveDuration + kParticlesAfter, [this, keys] {
    if (!_particles || keys > static_cast<int>(keyImages.size())) return;
    _particles->object().SetPosition(keyImages[keys - 1]->object().position());
    _particles->object().SetActive(true);
    _particles->Play();
  });
  Hide(kStayAfterKey);
}

void ChestroomKeysPanel::Show() {
  if (!_content) return;
  _content->object().SetActive(true);
  const int held = ChestroomController::KeysCount();
  for (int i = 0; i < static_cast<int>(keyImages.size()); ++i) {
    keyImages[i]->object().SetActive(i < held);
  }
  // A slide still under way would pull against the new one. The keys' own tweens have another
  // owner and go on.
  KillTweens(*_content);
  _content->SetAnchoredPosition(_outSocket);
  MoveContent(_inSocket, Ease::OutBack);
}

void ChestroomKeysPanel::Hide(float delay) {
  CallAfter(delay, [this] {
    if (!_content) return;
    MoveContent(_outSocket, Ease::OutQuad).OnComplete([this] {
      if (_content) _content->object().SetActive(false);
    });
  });
}

Tween ChestroomKeysPanel::MoveContent(Vec2 to, Ease ease) {
  return ui::TweenAnchored(*_content, to, _contentMoveDuration).SetEase(ease).SetOwner(*_content);
}

}  // namespace dorvent::progression
