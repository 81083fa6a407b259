#pragma once

#include <string>
#include <type_traits>

namespace Platform {

/// A library that the program loads by name once something needs it, rather than at its start, which keeps it
/// and all that it needs off the way to the first frame. Its symbols stay its own, and it is never unloaded.
class SharedLibrary {
 public:
  /// `task` completes "Cannot ..." in what it throws, such as "play video". Throws `std::runtime_error` with
  /// the loader's reason when `fileName` cannot be loaded.
  SharedLibrary(const std::string& fileName, std::string task);

  /// Throws `std::runtime_error` when the library lacks `name`.
  template <class Function>
  requires std::is_function_v<Function> Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const char* name) const;

  std::string m_fileName;
  std::string m_task;
  void* m_handle;
};

}  // namespace Platform

// NOLINTBEGIN(bugprone-macro-parentheses): a name, which cannot stand in parentheses.
/// A member of the same name as the C function `name` of the library's header, found in `library`.
#define SHARED_LIBRARY_FUNCTION(library, name) \
  decltype(&::name) name = (library).Find<std::remove_pointer_t<decltype(&::name)>>(#name)
// NOLINTEND(bugprone-macro-parentheses)
