// The session file's reader over a small system of nested groups, a
// result-layer list with a layer type and three selection lists.
// The readers' verdicts go unused: the run looks for crashes and overruns.
#include "fuzz/driver.h"
#include "kestravo/app/floating_positions.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/list_selections.h"
#include "kestravo/ui/selection_list.h"

namespace {

feview::FEViewWorld* world = nullptr;
feview::FEViewLayerList* layers = nullptr;
ui::ViewSelectionListRow rows[3] = {{"a", "A", 1, 1, nullptr, nullptr}, {"b", "B", 2, 1, nullptr, nullptr},
                                    {"c", "C", 3, 0, nullptr, nullptr}};
ui::ViewSelectionList lists[3];
ui::ViewSelectionList* listTable[3] = {&lists[0], &lists[1], &lists[2]};

void nest(geometry::GeoGroup* at, int depth) {
  for (int i = 1; i <= 2 && depth > 0; ++i) {
    auto* part = new feview::FEViewPart(i, "P");
    if (!at->add(part)) {
      delete part;
      continue;
    }
    part->setParent(at);
    nest(part, depth - 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reader's session and its viewer state, for the whole run.
  static kestravo::ViewerSession viewer;
  world = new feview::FEViewWorld(0, "System");
  nest(world, 4);
  layers = new feview::FEViewLayerList(1, nullptr, "L", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  layers->addLayerType(2, "Typ", nullptr, false);
  nest(layers, 2);
  ui::ViewSelectionListRow* r[3] = {&rows[0], &rows[1], &rows[2]};
  for (auto& l : lists) l.appendRows(r, 3);
  kestravo::viewerState().systemWorld = world;
  kestravo::viewerState().sessionReadHook = [](FILE* f) { return ui::readListSelections(f, listTable, 3); };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  kestravo::viewerState().commandGroup = nullptr;
  kestravo::viewerSession().viewerMode = 0;
  kestravo::resetMoveWinPositions();
  (void)kestravo::readSession(f, layers);
  std::fclose(f);
  return 0;
}
