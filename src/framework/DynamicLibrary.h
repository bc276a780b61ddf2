// A shared library opened while the program runs (dlopen, every symbol bound at once, none made
// visible to libraries loaded later), for libraries only some runs need: speech, the sound
// server, the synthesizer, the camera. A desk that never needs one maps none of what it brings.
#pragma once

namespace fw {

class DynamicLibrary {
 public:
  // Opens the library by its file name (the system's search) or by an absolute path. Whether it
  // opened: Loaded().
  explicit DynamicLibrary(const char* name);
  // Closes the library again unless Keep() was called.
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }

  // Sets `function` to the library's symbol `name`; false (and `function` nil) when the symbol
  // is missing or the library did not open.
  template <class F>
  bool Find(const char* name, F& function) const {
    function = reinterpret_cast<F>(Symbol(name));
    return function != nullptr;
  }

  // Leaves the library loaded for the rest of the run: what was found in it stays usable.
  void Keep() { handle_ = nullptr; }

 private:
  void* Symbol(const char* name) const;
  void* handle_ = nullptr;
};

}  // namespace fw
