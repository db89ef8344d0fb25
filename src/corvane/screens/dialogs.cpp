/*
 * Fills the modal screens for the store, the consent question and the debug menu. Each builder
 * puts a titled panel on the given screen and wires its buttons to `close`, whose bool carries the
 * player's answer; what follows from the answer is up to the callback. The cohort rows work
 * differently: a click stores the choice at once and leaves the menu open.
 */
#include "corvane/cohort.h"
#include "corvane/screens/parts.h"

namespace dorvent::corvane {
namespace {

// Used for the cohort rows and for the entries below them. Its height also decides how much room
// BuildDebugMenu reserves for the entries.
const Vec2 kMenuButtonSize(740, 112);

// Finds the chosen row by its object name, so the "Cohort_" prefix must match the one in
// BuildCohortList. Every child of the list has to be a row with a "Chosen" child, as the result of
// the search is used unchecked. If no name matches, no row is ticked.
void MarkChosenCohort(Object& list) {
  const std::string chosen = "Cohort_" + Cohort::Chosen();
  for (Object* row : list.children()) {
    row->FindChild("Chosen")->SetActive(row->name() == chosen);
  }
}

void BuildCohortList(Object& list) {
  for (const std::string& name : Cohort::Names()) {
    const auto button = ui::TextButton(list, "Cohort_" + name, name).Sized(kMenuButtonSize);
    ui::Picture(button, "Chosen", ui::Icon::Tick, 60).At(ui::kMiddleLeft, {64, 6});
    // The handler runs long after the loop, so it holds its own copy of the name.
    button.OnClick(list, [&list, name] {
      Cohort::Choose(name);
      MarkChosenCohort(list);
    });
  }
  // Has to come after the loop, when all rows exist; it makes the menu open with the stored choice
  // already ticked.
  MarkChosenCohort(list);
}

}  // namespace

void BuildPurchaseSheet(Object& screen, const ProductInfo& product, ModalScreen::Ending close) {
  const auto panel = Dialog(screen, "TEST PURCHASE", 960);
  const auto item = ui::Box(panel, "Item", ui::kMist).Sized({780, 260}).At(ui::kTop, {0, -260});
  ui::Picture(item, "Picture", "🛍️", 170).At(ui::kMiddleLeft, {130, 0});
  ui::Label(item, "Name", product.title, 60).Plain().Sized({480, 80}).At({110, 44});
  ui::Label(item, "Price", product.PriceText(), 60)
      .Plain(ui::kBlue)
      .Sized({480, 80})
      .At({110, -44});
  ui::Paragraph(panel, "Note", "This is a placeholder store.\nNo money is charged.").At({0, -30});
  Ends(ui::TextButton(panel, "ConfirmPurchase", "BUY", ui::kGreen).At(ui::kBottom, {0, 240}), close,
       true);
  Ends(ui::LinkButton(panel, "CancelPurchase", "Cancel").At(ui::kBottom, {0, 90}), close, false);
}

void BuildNotice(Object& screen, std::string_view text, ModalScreen::Ending close) {
  const auto panel = Dialog(screen, "TEST STORE", 520);
  ui::Paragraph(panel, "Text", text, 50).At({0, 60});
  Ends(ui::TextButton(panel, "CloseNotice", "OK").At(ui::kBottom, {0, 130}), close, true);
}

void BuildConsentScreen(Object& screen, bool consented, ModalScreen::Ending close) {
  const auto panel = Dialog(screen, "PRIVACY", 1120);
  ui::Picture(panel, "Picture", "🛡️", 190).At(ui::kTop, {0, -220});
  ui::Paragraph(panel, "Text",
                "This is a placeholder consent screen. May the game keep a record of how it is "
                "played? The record never leaves this device.")
      .Sized({760, 300})
      .At({0, 70});
  ui::Chip(panel, "State", consented ? "Now: allowed" : "Now: declined", ui::kInk)
      .Sized({360, 72})
      .At({0, -150});
  // Captures by reference, which is fine as it is only called within this function; what outlives
  // the call is the copy of `close` that Ends makes. The buttons are 380 wide and stand 410 apart
  // (-205 and 205), which leaves a gap of 30.
  const auto answer = [&](const char* name, const char* text, Color color, float x, bool accepted) {
    const auto button = ui::TextButton(panel, name, text, color).Sized({380, 140});
    Ends(button.At(ui::kBottom, {x, 140}), close, accepted);
  };
  answer("DeclineConsent", "DECLINE", ui::kBlue, -205, false);
  answer("AcceptConsent", "ALLOW", ui::kGreen, 205, true);
}

void BuildDebugMenu(Object& screen, std::string_view cohort,
                    std::span<const DebugMenu::Entry> entries, ModalScreen::Ending close) {
  constexpr float kSpacing = 20;
  const auto panel = Dialog(screen, "COHORTS", 1300);
  Ends(ui::CloseButton(panel, "CloseDebugMenu"), close, false);
  ui::Paragraph(
      panel, "Current",
      fmt::format("Running: {}\nChoose one for the next launch.", cohort.empty() ? "none" : cohort))
      .At(ui::kTop, {0, -180});

  // Each entry takes 112 + 20 = 132, so three need 396. They then fill the panel from 40 to 436
  // above its bottom, and the cohort list stops at 60 + 396 = 456, 20 above them. With no entries
  // the list gets that room.
  const float extrasHeight = static_cast<float>(entries.size()) * (kMenuButtonSize.y + kSpacing);
  const auto cohorts = ui::ScrollColumn(panel, "Cohorts", kSpacing);
  cohorts.Stretched({40, 290, 40, 60 + extrasHeight});
  BuildCohortList(cohorts.content);

  const auto extras = ui::Column(panel, "Content", kSpacing);
  extras.Across(ui::kBottom, 40 + extrasHeight / 2, extrasHeight);
  for (const DebugMenu::Entry& entry : entries) {
    const auto button = ui::TextButton(extras, entry.name, entry.text, ui::kViolet);
    // The entry is copied because the span need not last until the click. The menu is ended first
    // and the owner is checked after that, so an entry whose owner went away, even through the
    // ending itself, is not run.
    button.Sized(kMenuButtonSize).OnClick(screen, [close, entry] {
      close(true);
      if (entry.owner.alive()) entry.onClick();
    });
  }
}

}  // namespace dorvent::corvane
