#include "kestravo/view/module_lists.h"

#include <array>
#include <memory>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"

namespace view {

namespace {

// The lists of a run, made at its first use (the shared row of the
// catalogue is initialised by another file's static initialiser): the
// result-set switch fills them for the run.
struct ModuleListsPart : kestravo::RunPart {
  std::array<std::unique_ptr<ui::ViewSelectionList>, moduleListCount> lists;

  ModuleListsPart() {
    static const char* const names[moduleListCount] = {"Deformationen", "Deformationen", "Vektoren",    "Zahlenwerte",
                                                       "Tabellen",      "Liniengrafik",  "Liniengrafik"};
    ui::ViewSelectionListRow* const rows[1] = {moduleDefaultRow()};
    for (int i = 0; i < moduleListCount; ++i)
      lists[size_t(i)] = std::make_unique<ui::ViewSelectionList>(names[i], nullptr, 20, 100, 50, rows, 1);
  }
};

}  // namespace

ui::ViewSelectionList* moduleSelectionList(int which) {
  if (which < 0 || which >= moduleListCount) return nullptr;
  return kestravo::runPart<ModuleListsPart>().lists[size_t(which)].get();
}

ui::ViewSelectionListRow* moduleDefaultRow() { return &ui::noneSelectionRow; }

}  // namespace view
