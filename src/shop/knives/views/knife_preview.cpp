/*
 * Swaps the previewed model and its caption to match the selected knife, and lets them pop in only
 * when the item's ID or its gold state differs from what was last shown.
 */
#include "shop/knives/views/knife_preview.h"

#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/model_view.h"
#include "engine/ui/text.h"
#include "shop/knives/shop_data.h"

namespace dorvent::shop {
namespace {

constexpr float kPopScale = 0.4f;
constexpr float kPopSeconds = 0.45f;

}  // namespace

void KnifePreview::Refresh() {
  const auto shop = Find<ShopData>();
  const ShopItemPtr item = shop ? shop->GetItemById(Values().selectedKnife.Value) : nullptr;
  if (!item || (item->ID == shownId_ && item->isGold == shownInGold_)) return;
  shownId_ = item->ID;
  shownInGold_ = item->isGold;

  if (view->subject) view->subject->Destroy();
  view->subject = Instantiate(item->myGameObject()).SetActive(false);
  caption->SetText(Localized(item->Name));
  // A pop still running from the previous selection is stopped first, or two tweens would drive
  // the scale at once. The view then restarts at 0.4 and grows to 1.
  KillTweens(view->object());
  TweenScale(view->object().SetLocalScale(kPopScale), 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace dorvent::shop
