#pragma once

namespace Platform {

/// The one `T` of the process, made on first use and never deleted. It is for the platform's own registries,
/// which static objects may still reach while the process exits; their contents are released at shutdown.
template <class T>
T& Immortal() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace Platform
