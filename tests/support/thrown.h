#pragma once

#include <exception>
#include <string>

namespace Testing {

/// The message of the `Failure` that `work` throws; empty when it throws none.
template <class Failure = std::exception, class F>
std::string MessageThrownBy(F&& work) {
  try {
    work();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return {};
}

}  // namespace Testing
