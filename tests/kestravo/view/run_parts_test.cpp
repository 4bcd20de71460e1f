// What the view library keeps for a run lives with the run's viewer-state
// scope: a run made while another lives starts from the values every run
// starts with, and the first run finds its own values again once the
// second has ended.
#include <gtest/gtest.h>

#include <functional>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/beam_symbols.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/module_lists.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene_order.h"
#include "kestravo/view/screen_primitives.h"

namespace {

int32_t extensionSize(void*) { return 300; }

TEST(ViewRunParts, WhatOneRunLeavesTheNextDoesNotSee) {
  view::SettingsExtension big;
  big.size = extensionSize;
  struct Case {
    const char* what;
    std::function<void()> leave;
    // The value as the run sees it: the left one in the first run, the
    // start value in a fresh one.
    std::function<float()> value;
    float left, start;
  };
  const Case cases[] = {
      {"dash phase", [] { view::setDashPhase(7); }, [] { return view::dashPhase(); }, 7, 0},
      {"placed labels", [] { view::pictureLabels().reserve({0, 0, 10, 10}); },
       [] { return float(view::pictureLabels().count()); }, 1, 0},
      {"print-generator mode", [] { view::setPrintGeneratorMode(true); },
       [] { return float(view::printGeneratorMode()); }, 1, 0},
      // A run starts with the default extension, whose block is empty.
      {"settings extension", [&] { view::setSettingsExtension(&big); },
       [] { return float(view::settingsBlockBufferSize(view::settingsExtension)); }, 300, 0},
      {"module list's current row", [] { view::moduleSelectionList(view::moduleListTables)->current = 3; },
       [] { return float(view::moduleSelectionList(view::moduleListTables)->current); }, 3, 0},
      {"painter depth factor", [] { view::setPainterDepthFactor(0.5f); }, [] { return view::painterDepthFactor(); },
       0.5f, 0},
      {"plot section's mark scale", [] { view::plotSection().markScale = 4; },
       [] { return view::plotSection().markScale; }, 4, 1},
      {"remembered pen colour", [] { view::penState().colour = 5; }, [] { return float(view::penState().colour); },
       5, -1},
      // Change numbers count from 1 in every run: two drawn, the next is 3
      // (what the second run draws does not count in the first).
      {"printer change numbers",
       [] {
         view::PrinterProps first(0);
         view::PrinterProps second(0);
       },
       [] { return float(view::PrinterProps(0).changeNumber); }, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kestravo::ViewerStateScope first;
    c.leave();
    {
      kestravo::ViewerStateScope second;
      EXPECT_EQ(c.value(), c.start);
    }
    EXPECT_EQ(c.value(), c.left);
  }
}

}  // namespace
