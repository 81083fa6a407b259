#pragma once

#include "app/shell/g_ctrl.h"
#include "framework/util/compatable_values.h"

namespace ProjectApp {

/// The controllers of one list's rows, each made when its row is first rendered.
template <class Row>
class ListRows {
 public:
  Row& operator[](Gui::Element& row) { return *m_rows.Get(&row); }

 private:
  CompatableValues<Handle<Gui::Element>, Owned<Row>> m_rows{
      [](const Handle<Gui::Element>& row) { return Make<Row>(row); }};
};

}  // namespace ProjectApp
