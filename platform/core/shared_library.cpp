/*
 * Wraps `dlopen` and `dlsym` so that a failure becomes an exception naming the task that needed
 * the library. `RTLD_NOW` resolves undefined functions at load, so a missing one fails in the
 * constructor.
 */
#include "platform/core/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Platform {

SharedLibrary::SharedLibrary(const std::string& fileName, std::string task)
    : m_fileName(fileName),
      m_task(std::move(task)),
      m_handle(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!m_handle) throw std::runtime_error("Cannot " + m_task + ": " + dlerror());
}

void* SharedLibrary::FindSymbol(const char* name) const {
  void* symbol = dlsym(m_handle, name);
  if (!symbol) throw std::runtime_error("Cannot " + m_task + ": " + m_fileName + " lacks " + name);
  return symbol;
}

}  // namespace Platform
