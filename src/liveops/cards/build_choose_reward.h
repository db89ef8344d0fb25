#pragma once

// The card picker: face-down cards that the player turns, the first ones free and the others for a
// video. It reports each prize won and how it was closed; the host grants the prizes.
//
// A host builds one picker (or one for each look) when its scene is built:
//
//   ChooseRewardView& picker = BuildChooseRewardView(canvas, PickerSettings::Giftbox());
//   picker.ClaimReward.Add(host, &Host::OnClaimReward);  // (CardView& card, bool isFree)
//   picker.Block.Add(host, &Host::SetBlocker);           // (bool): raise or lower its blocker
//
// and each time it deals:
//
//   picker.Present(cards)                                 // vector<ConcreteCardModel>
//       .Then(host, [&picker] { return picker.WaitForCloseClicked(); })
//       ...
//   picker.WaitForCloseClicked().Then(host, [&](CloseTypes type) { picker.Show(false, false); });
//
// In OnClaimReward it grants card.ConcreteCardModel() through RewardHandler::UnlockReward (the gift
// box passes the card's object as the origin of the coins). Present is the same as Show(false,
// true), SetCards with the preset's free cards, Show(true, false) and then the preset's shakes,
// hint and hand; a host with an intro of its own can make those calls itself. ConcreteCardModel
// must point at the category and prize that RewardCategoryModel::Get returned; a card whose prize
// is null is not dealt.
//
// Button names: "ContinueCard1"... on the backs, "WatchCard1"... for the videos, "ContinueCards"
// and "NoThanksCards" to close.

#include "engine/scene/object.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/cards/picker_settings.h"

namespace dorvent::liveops {

class ChooseRewardScreen;

/// A picker that fills `parent`, hidden, in the settings' look, with the templates of both looks.
ChooseRewardView& BuildChooseRewardView(Object& parent, const PickerSettings& settings);

/// The daily rewards' screen of cards, on a canvas of its own above the popups, hidden. The daily
/// rewards' builder calls it.
ChooseRewardScreen& BuildChooseRewardScreen();

/// The four card templates: blue and gold, in the classic and in the made-over look.
RewardSettingsModel CardTemplates();

}  // namespace dorvent::liveops
