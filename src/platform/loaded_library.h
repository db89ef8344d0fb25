#pragma once

namespace dorvent::platform {

/// A shared library opened when the program first needs it rather than linked with the program,
/// which would load it, and all that it needs, before main() on every launch. Closed when this
/// goes.
class LoadedLibrary final {
 public:
  /// By its file name, as "libcurl.so.4". One that cannot be opened leaves this unusable.
  explicit LoadedLibrary(const char* name);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  /// Points `function` at the library's function of that name. One that is missing leaves the
  /// whole library unusable: its callers need every function that they look for.
  template <class Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Symbol(name));
    if (!function) usable_ = false;
  }

  /// Opened, and every function looked for found.
  bool usable() const { return usable_; }

 private:
  void* Symbol(const char* name) const;

  void* handle_;
  bool usable_;
};

}  // namespace dorvent::platform
