#include <cmath>
#include <utility>

#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"

namespace dorvent::engine {
namespace {

template <class T>
T Sum(T a, T b) {
  return a + b;
}

int Sum(int a, int b) {
  return SafeAdd(a, b);
}

template <class T>
T Mix(T from, T to, float progress) {
  return LerpUnclamped(from, to, progress);
}

// In double precision, since a float cannot hold every balance.
int Mix(int from, int to, float progress) {
  const double value = from + (static_cast<double>(to) - from) * progress;
  return SaturateToInt(std::llrint(value));
}

template <class T>
float DistanceBetween(T a, T b) {
  return glm::distance(a, b);
}

float DistanceBetween(int a, int b) {
  return std::abs(static_cast<float>(a) - static_cast<float>(b));
}

float DistanceBetween(Color a, Color b) {
  return glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
}

template <class T>
class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(const Owner& target, std::function<T()> get, std::function<void(T)> set, T to,
                float duration)
      : Timeline(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Reverse() override {
    Begin();
    std::swap(from_, to_);
    set_(from_);
  }

  void Release() override {
    Timeline::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

 private:
  void Begin() override {
    if (std::exchange(hasStart_, true)) return;
    from_ = get_();
    if (relative) to_ = Sum(from_, to_);
  }

  void Pose(float progress) override { set_(progress == 1 ? to_ : Mix(from_, to_, progress)); }
  float Distance() const override { return DistanceBetween(from_, to_); }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
  bool hasStart_ = false;
};

bool StartsCharacter(char byte) {
  return (byte & 0xC0) != 0x80;
}

}  // namespace

template <class T>
Tween TweenValue(const Owner& target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
                 float duration) {
  return Timeline::Play(
      std::make_shared<ValueTimeline<T>>(target, std::move(get), std::move(set), to, duration));
}

template <class T>
Tween TweenBetween(const Owner& target, std::type_identity_t<T> from, std::type_identity_t<T> to,
                   float duration, std::type_identity_t<std::function<void(T)>> set) {
  return TweenValue<T>(target, [from] { return from; }, std::move(set), to, duration);
}

#define DORVENT_TWEENABLE(T)                                                                \
  template Tween TweenValue<T>(const Owner&, std::function<T()>, std::function<void(T)>, T, \
                               float);                                                      \
  template Tween TweenBetween<T>(const Owner&, T, T, float, std::function<void(T)>)

DORVENT_TWEENABLE(float);
DORVENT_TWEENABLE(int);
DORVENT_TWEENABLE(Vec2);
DORVENT_TWEENABLE(Vec3);
DORVENT_TWEENABLE(Color);

Tween TweenTyping(const Owner& target, std::string text, float duration,
                  std::function<void(const std::string&)> set) {
  std::vector<std::size_t> boundaries;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i])) boundaries.push_back(i);
  }
  const int characters = static_cast<int>(boundaries.size());
  boundaries.push_back(text.size());

  auto show = [=, text = std::move(text), set = std::move(set)](int count) {
    set(text.substr(0, boundaries[std::clamp(count, 0, characters)]));
  };
  return TweenBetween<int>(target, 0, characters, duration, std::move(show));
}

}  // namespace dorvent::engine
