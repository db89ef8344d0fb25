/*
 * Fills the four pages of the debug panel with grids of buttons. The options page edits saved
 * switches through DebugOptions, and its check marks listen to the values themselves. Preset
 * buttons apply a whole set and restart the scene. Test buttons get a ButtonBinder and feature
 * cells a FeatureDebugView, and from then on those components handle the clicks. What the click
 * handlers capture has to outlive the building of the page: values and presets live elsewhere, and
 * local rows are copied.
 */
#include "screens/debug/debug_pages.h"

#include "core/debug/canvas_debug.h"
#include "core/debug/fps_displayer.h"
#include "core/features/feature_manager.h"
#include "core/features/game_ab_tests.h"
#include "core/localization/language_changer.h"
#include "corvane/corvane.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "gameplay/start/ab_testing_manager.h"
#include "screens/debug/button_binder.h"
#include "screens/debug/debug_options.h"
#include "screens/debug/feature_debug_view.h"

namespace dorvent::screens {
namespace {

constexpr float kWidth = 1020;
constexpr float kGap = 8;
constexpr float kRowHeight = 112;

/// A row of the options page, which follows its switch whoever sets it.
struct ToggleBoolHolder {
  std::string_view Name;
  core::BoolValue& myBool;
  // A member pointer, so that a click goes through the DebugOptions setter and its rules for
  // related switches rather than writing myBool directly.
  void (DebugOptions::*set)(bool);
};

Object& Cells(Object& page, int columns, float height) {
  // The columns and the gaps between them add up to kWidth: two columns give (1020 + 8) / 2 - 8 =
  // 506, and 506 + 8 + 506 = 1020.
  const float width = (kWidth + kGap) / static_cast<float>(columns) - kGap;
  return ui::Grid(page, "Cells", columns, {width, height}, kGap).Aligned(ui::kTop);
}

// The object is named after the raw name while the label is given apart, so a preset can keep
// "DebugABShop" as its object and show "Shop".
ui::ButtonWidget ActionCell(Object& cells, std::string_view name, std::string text, Color color) {
  const auto button = ui::TextButton(cells, fmt::format("Debug{}", name), std::move(text), color);
  button.label->format.size = 36;
  return button;
}

ui::ButtonWidget NamedCell(Object& cells, std::string_view name, Color color) {
  return ActionCell(cells, name, FeatureDebugView::AddSpaces(name), color);
}

/// A button with a label and a check box, whose mark is its `dot`.
ui::ButtonWidget CheckCell(Object& cells, std::string_view name, float fontSize) {
  auto cell = ui::TapArea(cells, fmt::format("Debug{}", name));
  ui::Box(cell, "Face", kWhite, 20).Stretched();
  const auto box = ui::Box(cell, "Box", ui::kMist, 14).Sized({52, 52}).At(ui::kMiddleLeft, {42, 0});
  cell.dot = ui::Box(box, "CheckMark", ui::kGreen, 14).Stretched();
  ui::Picture(*cell.dot, "Tick", ui::Icon::Tick, 36);
  cell.label = ui::Paragraph(cell, "Label", FeatureDebugView::AddSpaces(name), fontSize)
                   .Aligned(TextAlign::Left)
                   .Stretched({82, 6, 10, 6});
  return cell;
}

void Say(std::string_view text) {
  core::CanvasDebug::AInstance()->SetText(text);
}

Handle<ui::TextField> AddField(Object& cells, std::string_view name, core::IntValue& value,
                               DebugOptions& options, void (DebugOptions::*onInput)()) {
  const auto field =
      ui::InputBox(cells, fmt::format("Debug{}", name), fmt::format("{} ({})", name, value.Value));
  field->wholeNumber = true;
  field->onEndEdit.Add(options, onInput);
  // Added after onInput because it reports the stored value, not the typed text: a world typed as
  // 7 is stored, and announced, as 0.
  field->onEndEdit.Add(options, [&value] { Say(fmt::format("{} {}", value.Name, value.Value)); });
  return field;
}

void AddTools(Object& cells, DebugOptions& options) {
  options.inpt_playerLevel =
      AddField(cells, "Level", Values().playerLevel, options, &DebugOptions::OnInputPlayerLevel);
  options.inpt_curentWorld = AddField(cells, "World", Values().currentWorld, options,
                                      &DebugOptions::OnInputCurentWorldChange);
  NamedCell(cells, "GiveMoney", ui::kGreen)
      .OnClick(options, &DebugOptions::GiveMoney)
      .OnClick(options, [] { Say(ui::WithThousands(Values().mainScore.Value) + " coins"); });
  NamedCell(cells, "Cohorts", ui::kBlue).OnClick(options, Corvane::ShowCohortDebugMenu);
  NamedCell(cells, "FrameRate", ui::kBlue).OnClick(options, [] {
    core::FPSDisplayer::Toggle(gameplay::order::kDebug + 2);
  });
  NamedCell(cells, "ProbeConnection", ui::kBlue).OnClick(options, [] {
    Require<gameplay::ABTestingManager>().CheckConnectivity();
    Say("The answer is in the log");
  });

  const auto language = NamedCell(cells, "NextLanguage", ui::kBlue);
  auto& changer = language.Add<core::LanguageChanger>();
  changer.languageNumber = language.label;
  changer.OnLanguageChanged.Add(options, &DebugOptions::SetAndRestart);
  language.OnClick(changer, &core::LanguageChanger::ChangeLanguage);
  NamedCell(cells, "TotalReset", ui::kRed).OnClick(options, &DebugOptions::TotalReset);
}

void AddToggle(Object& cells, const ToggleBoolHolder& row, DebugOptions& options) {
  const auto myToggle = CheckCell(cells, row.Name, 36);
  // The row is captured by value because it comes from a local array of FillOptionsPage that is
  // gone by the time of a click; the copy still refers to the same BoolValue.
  myToggle.OnClick(options, [&options, row] {
    // Read before UseDebug(true), because the KeepTheseSwitches row toggles that very value. Read
    // afterwards, it would be true each time and the row could only ever switch off.
    const bool on = !row.myBool.Value;
    // Or the restart would undo it.
    options.UseDebug(true);
    (options.*row.set)(on);
  });
  // Sets the mark for the value at build time; the listener below takes care of later changes,
  // including those caused by another row, as when SpinWheelEnd turns BaseEnd off.
  myToggle.dot->SetActive(row.myBool.Value);
  row.myBool.MyValueChanged.Add(myToggle.dot, &Object::SetActive);
}

}  // namespace

void FillOptionsPage(Object& page, DebugOptions& options) {
  Object& cells = Cells(page, 2, kRowHeight - kGap);
  AddTools(cells, options);

  core::GameValues& values = Values();
  const ToggleBoolHolder toglesBools[] = {
      {"KeepTheseSwitches", values.useDebugPannel, &DebugOptions::UseDebug},
      {"Shop", values.useShop, &DebugOptions::UseShopHandler},
      {"BaseEnd", values.useBaseEnd, &DebugOptions::UseBaseEnd},
      {"SpinWheelEnd", values.useSpinWheelEnd, &DebugOptions::UseSpinWheelEnd},
      {"ExtraMoney", values.useBaseEndMoneyMultiplier, &DebugOptions::UseBaseEndExtraMoney},
      {"Zoning", values.useZonning, &DebugOptions::UseZonning},
      {"Verticality", values.verticality, &DebugOptions::UseVerticality},
      {"EnemyObstacles", values.useEnemyObstacles, &DebugOptions::UseEnemyObstacles},
      {"ExtraLife", values.useRewardVideo, &DebugOptions::UseExtraLifeRW},
      {"CutPercentage", values.useCutPercentageProgression, &DebugOptions::UseCutPercentage},
      {"CustomLevel", values.useCustomLevel, &DebugOptions::UseCustomLevel},
      {"Diamonds", values.useDiamonds, &DebugOptions::UseDiamonds},
      {"BonusLevel", values.useBonusLevel, &DebugOptions::UseBonusLevel},
      {"CutMultiplier", values.useCutScoreMultiplier, &DebugOptions::UseCutMultiplier},
  };
  for (const ToggleBoolHolder& row : toglesBools) {
    AddToggle(cells, row, options);
  }
}

void FillPresetsPage(Object& page, DebugOptions& options) {
  // Removed from the label before spaces go in, as AddSpaces would turn "ABBaseGame" into "ABBase
  // Game". Each preset name has to be at least this long, or substr throws.
  constexpr std::string_view kPrefix = "AB";
  Object& cells = Cells(page, 2, kRowHeight);
  // By reference, since the click handler keeps referring to the preset; the presets are static
  // constants and outlast the page.
  for (const DebugOptions::Preset& preset : DebugOptions::Presets()) {
    ActionCell(cells, preset.name, FeatureDebugView::AddSpaces(preset.name.substr(kPrefix.size())),
               ui::kViolet)
        .OnClick(options, [&options, &preset] { options.Apply(preset); });
  }
}

void FillTestsPage(Object& page, DebugOptions& /*options*/) {
  core::GameABTests& all = core::ABTests();
  // The names are labels and need not match the members: UseRestartAdvert stands for
  // UseFSOnRestart. The pairs are local, but the tests they refer to come from core::ABTests(),
  // and the binder keeps such a reference.
  const std::pair<std::string_view, core::ABTest&> tests[] = {
      {"UseBaseEnd", all.UseBaseEnd},
      {"UseSpinWheelEnd", all.UseSpinWheelEnd},
      {"UseArcheryTargetEnd", all.UseArcheryTargetEnd},
      {"UseTriviaTargetEnd", all.UseTriviaTargetEnd},
      {"UseNewEndMinigame", all.UseNewEndMinigame},
      {"UseMoneyMultiplier", all.UseBaseEndMoneyMultiplier},
      {"UseVerticality", all.UseVerticalityABTest},
      {"UseEnemyObstacles", all.UseEnemyObstacles},
      {"UseZoning", all.UseZonning},
      {"UseExtraLife", all.UseExtraLifeRW},
      {"UseInterstitial", all.UseInterstitial},
      {"UseShop", all.UseShop},
      {"UseCutPercentage", all.UseCutPercentageProgressionUnlock},
      {"UseRestartAdvert", all.UseFSOnRestart},
      {"UseBonusLevel", all.UseBonusLevel},
      {"UseCoins", all.UseCoins},
      {"UseCutMultiplier", all.UseCutMultiplier},
      {"UseMap", all.UseMap},
      {"UseMeter", all.UseMeterRW},
  };
  Object& cells = Cells(page, 2, kRowHeight);
  for (const auto& [name, test] : tests) {
    const auto button = NamedCell(cells, name, ui::kSlate);
    auto& binder = button.Add<ButtonBinder>(test);
    binder.buttonImage = button.face;
    binder.active = ui::kGreen;
    binder.inActive = ui::kSlate;
  }
}

void FillFeaturesPage(Object& page, DebugOptions& /*options*/) {
  constexpr float kHeight = 88;
  Object& cells = Cells(page, 3, kHeight);
  for (core::Feature* feature : FeatureManager::Config().all()) {
    const auto cell = CheckCell(cells, feature->name(), 28);
    auto& view = cell.Add<FeatureDebugView>();
    // The three handles have to be set before Init, which uses them at once to add the click
    // handler, write the label and set the mark.
    view._button = cell;
    view.Label = cell.label;
    view.CheckMark = cell.dot;
    view.Init(*feature);
  }
}

}  // namespace dorvent::screens
