/*
 * Lists the texts and buttons that can be seen and reached at this moment. Look walks the layers
 * from back to front, and AddText and AddButton test sample points of each item against everything
 * in front of it. A text passes if one point is uncovered, a button if a hit test at one point
 * finds that button. Labels are joined to their buttons only after the walk, when both lists are
 * complete.
 */
#include "engine/ui/sight.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/layer.h"
#include "engine/ui/text.h"

namespace dorvent::engine::ui {
namespace {

constexpr float kFaintest = 0.05f;
/// Whatever is behind something at least this opaque, such as a dimmer, does not count as seen.
constexpr float kCovering = 0.5f;

bool IsLargeEnough(const Area& area) {
  return area.size().x >= 2 && area.size().y >= 2;
}

/// The first of some points of the area, from its middle outward, that passes the test.
template <class Test>
std::optional<Vec2> FindPoint(const Area& area, std::initializer_list<float> fractions, Test test) {
  // Rows are tried in the order of the fractions, and points within a row likewise, so 0.5 first
  // means that the exact middle is preferred.
  for (float y : fractions) {
    for (float x : fractions) {
      if (test(area.At({x, y}))) return area.At({x, y});
    }
  }
  return std::nullopt;
}

// Walks from front to back, so reaching the target means that nothing before it covered the point.
// The target is recognised by its address and must therefore be an item of these very layers, not
// a copy.
bool IsUncovered(const std::vector<Layer>& layers, const Layer::Item& target, Vec2 point) {
  for (const Layer& layer : std::views::reverse(layers)) {
    for (const Layer::Item& item : std::views::reverse(layer.items())) {
      if (&item == &target) return true;
      // A graphic with a cover of 0.8 at an inherited alpha of 0.5 counts as 0.4 and hides
      // nothing.
      const bool covers = item.graphic && item.graphic->Cover() * item.inherited.alpha >= kCovering;
      if (covers && layer.Contains(item, point)) return false;
    }
  }
  return true;
}

std::string Plain(const Text& label) {
  std::string text = label.format.tags ? WithoutTags(label.text()) : label.text();
  for (auto at = text.find(kCoin); at != std::string::npos; at = text.find(kCoin)) {
    // Takes one following space along with the mark. If the mark ends the string, the index equals
    // its size, where std::string yields a null character.
    text.erase(at, kCoin.size() + (text[at + kCoin.size()] == ' ' ? 1 : 0));
  }
  // For a text of spaces alone, find_last_not_of returns npos, and adding 1 wraps to 0, which
  // leaves an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void AddButton(const std::vector<Layer>& layers, const Layer& layer, const Layer::Item& item,
               Sight& sight) {
  const Handle<Button> button = item.element->object().GetComponent<Button>();
  const Area area = layer.ScreenBounds(item, item.area);
  // The item must stand for the button itself, not for another element on the same object.
  if (button.get() != item.element || !button->interactable || !IsLargeEnough(area)) return;
  const auto tapPoint = FindPoint(area, {0.5f, 0.3f, 0.7f, 0.08f, 0.92f}, [&](Vec2 point) {
    return HitTest(layers, point).handler == button.get();
  });
  if (tapPoint) sight.buttons.push_back({button, button->object().name(), {}, area, *tapPoint});
}

/// False if it cannot be seen.
bool AddText(const std::vector<Layer>& layers, const Layer& layer, const Layer::Item& item,
             const Text& label, Sight& sight) {
  std::string text = Plain(label);
  if (text.empty() || label.color.a * item.inherited.alpha < kFaintest) return false;
  const Area area = layer.ScreenBounds(item, label.TextArea());
  const auto uncovered = [&](Vec2 point) { return IsUncovered(layers, item, point); };
  if (!IsLargeEnough(area) || !FindPoint(area, {0.5f, 0.3f, 0.7f}, uncovered)) return false;
  sight.texts.push_back({std::move(text), area});
  return true;
}

}  // namespace

const SeenButton* Sight::FindButton(std::string_view nameOrText) const {
  // Names are searched through completely before texts, so a button at the back with a matching
  // name wins over one in front with a matching text.
  for (const auto field : {&SeenButton::name, &SeenButton::text}) {
    for (const SeenButton& button : std::views::reverse(buttons)) {
      if (button.*field == nameOrText) return &button;
    }
  }
  return nullptr;
}

bool Sight::ShowsText(std::string_view text) const {
  // Compares whole texts, so a part of one does not match.
  return std::ranges::find(texts, text, &SeenText::text) != texts.end();
}

Sight Look() {
  const std::vector<Layer> layers = Layer::All();
  Sight sight;
  std::vector<Handle<Button>> owners;  // Of each text.
  for (const Layer& layer : layers) {
    for (const Layer::Item& item : layer.items()) {
      if (item.inherited.alpha < kFaintest) continue;
      const auto* label = dynamic_cast<const Text*>(item.graphic);
      if (!item.graphic) AddButton(layers, layer, item, sight);
      if (label && AddText(layers, layer, item, *label, sight)) {
        // Added only when AddText has added a text, which keeps owners[i] the owner of texts[i].
        // It is null for a text outside a button.
        owners.push_back(label->object().GetComponentInParent<Button>());
      }
    }
  }
  for (SeenButton& button : sight.buttons) {
    for (std::size_t i = 0; i < owners.size(); ++i) {
      if (owners[i] != button.button) continue;
      // Labels "Play" and "now" become "Play now", in the order of drawing.
      button.text += (button.text.empty() ? "" : " ") + sight.texts[i].text;
    }
  }
  return sight;
}

}  // namespace dorvent::engine::ui
