// Helpers of the tests of the print-list generator's application layer: the
// system file read as the start-up reads it.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <cstdlib>

#include "../kestravo/feview/feview_test_util.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/printer_props.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_items.h"
#include "tabrino/print_selection.h"

namespace tabrino {

// The system world read from the system file inside an object-id context.
inline std::unique_ptr<feview::ROFA2DView> readSystem(const std::string& path) {
  feview::FEViewLayer layer(path.c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  feview_test::IdContext context;
  geometry::Geometric* object = geometry::readQuotedClassObject(in);
  if (object && !object->isKindOf(feview::ROFA2DView::desc)) {
    delete object;
    return nullptr;
  }
  return std::unique_ptr<feview::ROFA2DView>(static_cast<feview::ROFA2DView*>(object));
}

// What a run of the driver leaves in the program's state given back to how
// a new test finds it: the information tables, the size factors, the
// selections, items and item context, the application's hooks and
// catalogue, the desktop's variables and the project prefix.
inline void resetDriverRun() {
  feview::frameInfoTable = nullptr;
  feview::nodeInfoTable = nullptr;
  kestravo::viewerState().printerSizeFactors[0] = kestravo::viewerState().printerSizeFactors[1] = 1.0f;
  releasePrintSelections();
  resetPrintItems();
  printItemContext() = PrintItemContext{};
  feview::appHooksInstaller = nullptr;
  kestravo::viewerState().systemWorld = nullptr;
  kestravo::viewerState().currentResultSet = nullptr;
  kestravo::setAppCatalogue(nullptr);
  for (const char* name : {"QMU_CUROB_PROGRAMPATH", "QMU_CUROB_APPLICATION_NUMBER", "QMU_CUROB_PROGRAMNAME"})
    ::unsetenv(name);
  kestravo::Set_Project_Prefix(nullptr);
}

}  // namespace tabrino
