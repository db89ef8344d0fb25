#include "platform/graphics_driver.h"

#include <SDL_egl.h>
#include <dlfcn.h>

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
  void* library = ::dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  const auto getProcAddress =
      reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(::dlsym(library, "eglGetProcAddress"));
  const auto getPlatformDisplay = getProcAddress
                                      ? reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
                                            getProcAddress("eglGetPlatformDisplayEXT"))
                                      : nullptr;
  const auto initialize =
      getProcAddress ? reinterpret_cast<PFNEGLINITIALIZEPROC>(getProcAddress("eglInitialize"))
                     : nullptr;
  const auto terminate = getProcAddress
                             ? reinterpret_cast<PFNEGLTERMINATEPROC>(getProcAddress("eglTerminate"))
                             : nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
  if (getPlatformDisplay && initialize && terminate) {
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
  ::dlclose(library);
}

}  // namespace dorvent::platform
