#pragma once

#include <map>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/screen.h"
#include "engine/scene/system.h"

namespace dorvent::engine::ui {

class Canvas;
class Layer;
class PointerHandler;

/// What a finger at some point would touch.
struct Hit {
  bool overInterface = false;
  Handle<PointerHandler> handler;  ///< Null if what is there only blocks.
};

Hit HitTest(Vec2 screenPoint);
/// For many points at once.
Hit HitTest(const std::vector<Layer>& layers, Vec2 screenPoint);

/// Keeps canvases fitted to the screen and hands fingers to their handlers. It joins the run with
/// the first canvas.
class Interface final : public System, public PointerRouter {
 public:
  Interface();

  /// Takes note of a canvas that is new or has a new mode.
  void Admit(Canvas& canvas);

  void BeginFrame() override;
  void EndFrame() override;

  bool IsOverInterface(Vec2 screenPoint) override;
  void FingerDown(const Finger& finger) override;
  void FingerMoved(const Finger& finger) override;
  void FingerUp(const Finger& finger, bool cancelled) override;

 private:
  struct Press {
    Handle<PointerHandler> pressed;
    Handle<PointerHandler> dragged;
    bool dragging = false;
  };

  void FitCanvases();
  bool IsHeld(const Handle<PointerHandler>& handler) const;

  std::map<int, Press> presses_;  ///< By finger.
  std::vector<Handle<Canvas>> cameraCanvases_;
  IVec2 fittedSize_ = Screen::Size();
  Screen::Insets fittedInsets_ = Screen::SafeInsets();
};

}  // namespace dorvent::engine::ui
