#include "platform/graphics_driver.h"

#include <SDL_egl.h>

#include "platform/loaded_library.h"

namespace dorvent::platform {

GraphicsDriverAhead::GraphicsDriverAhead() : thread_([this] { Load(); }) {}

GraphicsDriverAhead::~GraphicsDriverAhead() {
  Release();
  thread_.join();
}

void GraphicsDriverAhead::Release() {
  {
    const std::lock_guard lock(mutex_);
    release_ = true;
  }
  released_.notify_one();
}

void GraphicsDriverAhead::Load() {
  // A display of no window system loads the same driver as a window's context, and needs no
  // connection to anything that the window opens meanwhile.
  LoadedLibrary egl("libEGL.so.1");
  PFNEGLGETPROCADDRESSPROC getProcAddress = nullptr;
  PFNEGLINITIALIZEPROC initialize = nullptr;
  PFNEGLTERMINATEPROC terminate = nullptr;
  egl.Find(getProcAddress, "eglGetProcAddress");
  egl.Find(initialize, "eglInitialize");
  egl.Find(terminate, "eglTerminate");
  if (!egl.usable()) return;
  // An extension, found only through the library's own look-up.
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = EGL_NO_DISPLAY;
  if (getPlatformDisplay) {
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && !initialize(display, nullptr, nullptr)) {
      display = EGL_NO_DISPLAY;
    }
  }
  // Held until the window's context holds the driver too, so that it is not unloaded in between.
  std::unique_lock lock(mutex_);
  released_.wait(lock, [this] { return release_; });
  lock.unlock();
  if (display != EGL_NO_DISPLAY) terminate(display);
}

}  // namespace dorvent::platform
