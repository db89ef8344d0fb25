/*
 * Draws one trail as a tile and keeps it in step with its model. BuildTile makes the widgets and
 * binds them to three animator channels. SetModel subscribes to the model's Change, which runs
 * UpdateView; that rewrites the icon and texts, then passes the flags to the animator, whose
 * fading values set colors, sizes and visibility. UpdateView needs a model, so SetModel comes
 * first.
 */
#include "shop/trails/trail_item_view.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/animator.h"
#include "shop/page/tile_parts.h"
#include "shop/trails/trail_catalogue.h"

namespace dorvent::shop {
namespace {

/// The China build shows it as it stands; elsewhere it is a text's key.
constexpr std::string_view kSelected = "选择";

// An owned trail has no price to show. A locked daily reward has none either, unless it is also
// the trail of the offer.
bool ShowsPrice(const TrailItemModel& item) {
  const TrailItems& offered = Shared<TrailCatalogue>().Settings().iapOfferTrailItems;
  return item.IsLocked() && (!item.IsDailyReward() || FindTrail(offered, item.id));
}

ui::Words StateLabel(const TrailItemModel& item) {
  // Asked only where no price is shown, so a trail that is locked here is a daily reward.
  if (item.IsLocked()) return Localized("trails.daily_reward");
  if (!item.IsActive()) return Localized("trails.use");
  return Corvane::IsChinaApp() ? ui::Words(kSelected) : Localized(kSelected);
}

/// Each bool fades a channel of its own name in and out.
AnimatorController TileStates() {
  AnimatorController states;
  for (const std::string flag : {"locked", "selected", "purchasable"}) {
    const auto held = [&flag](float value) {
      return AnimationClip().Channel(flag, Curve::Constant(value));
    };
    // The controller starts with an empty layer, which the first flag takes. Each later flag gets
    // its own, so that the three fade independently.
    if (!states.layers().back().states.empty()) states.NextLayer();
    // The clips only hold 0 or 1; the values between them come from the switch from one state to
    // the other.
    states.State("not " + flag, held(0)).State(flag, held(1)).Switch(flag, "not " + flag, flag);
  }
  return states;
}

/// Both looks have a plate for the state. The made-over one covers it with another for the price.
void BuildTile(Object& root) {
  ui::RectOf(root);
  const auto tile = ui::Tile(root, "Tile").Stretched();
  auto& view = root.Add<TrailItemView>();
  view.ground = ui::Box(tile, "Ground", kClear, 28).Stretched({12, 12, 12, 64});
  // Added after the tile's own parts, so it has to be moved to the back to lie behind the icon.
  view.ground->object().SetSiblingIndex(0);
  view.icon = ui::Widget(tile.icon->object()).Stretched({12, 12, 12, 64});
  ui::Widget(tile.lock->object()).Sized({46, 46}).At(ui::kTopLeft, {44, -44});
  AddSelectionTick(tile).At(ui::kTopLeft, {52, -52});

  std::vector<PricePlate> plates{AddPricePlate(tile, false)};
  view.text = plates.front().amount;
  if (core::IsUIMakeoverActive()) {
    plates.push_back(AddPricePlate(tile, true));
    view.uiMakeoverCostText = plates.back().amount;
    // Hidden until UpdateView finds that there is a price to show.
    plates.back().plate.Hidden();
  }
  view.confettiParticles = AddTileConfetti(tile);
  tile.OnClick(view, &TrailItemView::OnClicked);

  auto& animator = root.Add<Animator>(TileStates());
  view.animator = animator;
  // Over the green of the plate, since the classic look counts an owned trail as purchasable too.
  const auto owned = ui::Box(plates.front().plate, "Owned", ui::kBlue, ui::kRound).Stretched();
  // Index 1 lies between the green, at 0, and the amount, which has to stay on top to be read.
  owned.object().SetSiblingIndex(1);
  animator.BindChannel("locked", 0, [tile, owned](float locked) {
    tile.face->color = Lerp(ui::kCream, ui::kMist, locked);
    // The lock shrinks as it fades, at 0.5 to half its size, and is switched off at 0.
    tile.lock->object().SetActive(locked > 0).SetLocalScale(locked);
    owned.Faded(1 - locked);
  });
  animator.BindChannel("selected", 0, [tile, owned](float selected) {
    ui::Widget(tile.frame->object()).Faded(selected).Hidden(selected <= 0);
    // Blue means owned, and green the one in use.
    owned.Colored(Lerp(ui::kBlue, ui::kGreen, selected));
  });
  // The plates are captured by value, as the vector is gone once BuildTile returns.
  animator.BindChannel("purchasable", 0, [plates](float purchasable) {
    for (const PricePlate& plate : plates) {
      plate.affordable.Colored(ui::kGreen.WithAlpha(purchasable));
    }
  });
}

}  // namespace

void TrailItemView::SetModel(TrailItemPtr model) {
  // Otherwise the former model would go on redrawing a tile that no longer shows it.
  if (trailItemModel) trailItemModel->Change.RemoveAllOf(this);
  trailItemModel = std::move(model);
  trailItemModel->Change.Add(this, &TrailItemView::UpdateView);
  object().child(0).SetName(fmt::format("Trail{}", trailItemModel->id));
  // Throws if the catalogue has no trail with this ID.
  const Color color = Shared<TrailCatalogue>().designs().at(trailItemModel->id).ground;
  ground->color = color;
  ground->bottomColor = Lerp(color, ui::kInk, 0.45f);
  UpdateView();
}

void TrailItemView::PlayUnlockedAnimation() {
  // The confetti is built inactive and does not start by itself, so it takes both steps.
  confettiParticles->object().SetActive(true);
  confettiParticles->Play();
}

void TrailItemView::UpdateView() {
  const TrailItemModel& item = *trailItemModel;
  icon->sprite = item.icon;
  const bool showsPrice = ShowsPrice(item);
  const std::string price = ui::WithThousands(item.cost);
  if (uiMakeoverCostText) {
    // The parent of the amount is its plate, so this covers or uncovers the plate with the state.
    uiMakeoverCostText->object().parent()->SetActive(showsPrice);
    uiMakeoverCostText->SetText(price);
  }
  // Empty in the made-over look, where the price stands on the plate above; the classic look has
  // only this one text for both.
  const ui::Words priceLabel = uiMakeoverCostText ? "" : ui::WithCoin("$ " + price);
  text->SetText(showsPrice ? priceLabel : StateLabel(item));
  SetAnimatorValues();
}

void TrailItemView::SetAnimatorValues() {
  // Flags that change while the tile is inactive reach the animator with the next call made when
  // it is active.
  if (!trailItemModel || !object().active()) return;
  animator->SetBool("locked", trailItemModel->IsLocked());
  animator->SetBool("selected", trailItemModel->IsActive());
  animator->SetBool("purchasable", trailItemModel->IsPurchasable());
}

Template TrailItemViewPrefab() {
  return {"TrailItem", BuildTile};
}

}  // namespace dorvent::shop
