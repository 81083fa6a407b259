#include "platform/core/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/type_name.h"

namespace Platform {
namespace {

/// One cell a live object, holding a serial number that changes when the object goes.
struct Registry {
  std::deque<std::uint64_t> cells;
  std::vector<std::uint64_t*> freeCells;
  std::vector<std::unique_ptr<Trackable>> retired;
};

Registry& TheRegistry() { return Immortal<Registry>(); }

}  // namespace

Trackable::Trackable() {
  Registry& registry = TheRegistry();
  if (registry.freeCells.empty()) {
    m_cell = &registry.cells.emplace_back(1);
  } else {
    m_cell = registry.freeCells.back();
    registry.freeCells.pop_back();
  }
}

Trackable::~Trackable() { Expire(); }

void Trackable::Expire() {
  if (!m_cell) return;
  ++*m_cell;
  TheRegistry().freeCells.push_back(std::exchange(m_cell, nullptr));
}

std::size_t Trackable::LiveCount() { return TheRegistry().cells.size() - TheRegistry().freeCells.size(); }

void Retire(std::unique_ptr<Trackable> object) {
  if (!object) return;
  object->Expire();
  TheRegistry().retired.push_back(std::move(object));
}

void FreeRetired() {
  // A destructor may retire more objects, so each one leaves the list before it is freed.
  auto& retired = TheRegistry().retired;
  while (!retired.empty()) {
    const std::unique_ptr<Trackable> last = std::move(retired.back());
    retired.pop_back();
  }
}

void ThrowNullHandle(const std::type_info& type) {
  throw std::logic_error("Use of a null or destroyed " + TypeName(type));
}

}  // namespace Platform
