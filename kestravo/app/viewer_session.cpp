#include "kestravo/app/viewer_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "kestravo/app/result_catalogue.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"

namespace kestravo {

namespace {

// The session made last: the one the application layer works in.
ViewerSession* current = nullptr;

// A field of the viewer state that shows a going object shows nothing.
template <typename T>
void forget(T*& field, const T* object) {
  if (field == object) field = nullptr;
}

}  // namespace

// A run starts from a fresh viewer-state record: nothing an earlier run
// showed or installed is in it.
ViewerSession::ViewerSession() : viewLight(std::make_unique<ui::LightSource>()), previous_(current) {
  current = this;
}

ViewerSession::~ViewerSession() {
  takeLayerList(nullptr);
  // The record stops showing what goes with the session before it goes.
  ViewerState& s = stateScope_.state();
  forget(s.contourProps, contour.get());
  forget(s.currentView, view.get());
  releaseSlotObjects();
  // The table-property slots lie in the catalogue, which goes before the
  // run parts that may still read the record.
  std::fill(std::begin(s.tablePropSlots), std::end(s.tablePropSlots), nullptr);
  s.tablePropCount = 0;
  ui::dropTableFormats();
  // A session destroyed while a later one lives (a process's objects going
  // at exit in any order) only leaves the chain.
  for (ViewerSession** link = &current; *link; link = &(*link)->previous_)
    if (*link == this) {
      *link = previous_;
      return;
    }
}

void ViewerSession::releaseSlotObjects() {
  if (!filledSlots_) return;
  ui::PropertySlots& slots = *filledSlots_;
  ViewerState& s = stateScope_.state();
  forget(s.deformationProps, slots.deformation);
  forget(s.limitLineProps, slots.limitLines);
  forget(s.numberProps, slots.numbers);
  forget(s.xyPlotProps, slots.lineGraphics);
  for (ui::TableProps* table : {slots.areaTables, slots.lineTables, slots.partTables}) forget(s.tableProps, table);
  delete slots.deformation;
  delete slots.lineGraphics;
  delete slots.limitLines;
  delete slots.numbers;
  delete slots.areaTables;
  delete slots.lineTables;  // the two copies are the same object
  delete slots.partTables;
  slots = ui::PropertySlots{};
}

void ViewerSession::takeLayerList(std::unique_ptr<feview::FEViewLayerList> list) {
  if (feview::FEViewLayerList* old = layerList_.get()) {
    // Its current set is not cached: the run is done with it.
    old->setScratchStream(nullptr);
    if (ui::layerMenuState().topLayerList == old) ui::releaseLayerMenu();
    if (printLayerList() == old) setPrintLayerList(nullptr);
    layerList_.reset();
  }
  layerList_ = std::move(list);
  if (layerList_) setPrintLayerList(layerList_.get());
}

void ViewerSession::takeSystemWorld(std::unique_ptr<feview::FEViewWorld> world) {
  systemWorld_ = std::move(world);
  stateScope_.state().systemWorld = systemWorld_.get();
}

ResultCatalogue& ViewerSession::catalogue() {
  if (handed_) return *handed_;
  if (!own_) own_ = std::make_unique<ResultCatalogue>();
  return *own_;
}

ViewerSession& viewerSession() {
  if (!current) {
    std::fputs("KESTRAVO: the application layer was used without a session\n", stderr);
    std::abort();
  }
  return *current;
}

bool hasViewerSession() { return current != nullptr; }

}  // namespace kestravo
