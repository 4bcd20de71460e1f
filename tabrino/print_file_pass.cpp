#include "tabrino/print_file_pass.h"

#include <fstream>
#include <memory>
#include <string>

#include "kestravo/app/result_categories.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/desktop/qmu.h"
#include "tabrino/list_session.h"
#include "tabrino/print_result_switch.h"

namespace tabrino {
namespace {

constexpr const char* headerWord = "KESTRAVO";
constexpr uint32_t resultVersion = 200;

}  // namespace

int setupResultCategories(feview::FEViewLayerList& list, kestravo::CategoryFileResult* read) {
  const kestravo::CategoryReadRules rules{categoryCountMax, true, true};
  const kestravo::CategoryFileResult result =
      kestravo::addResultCategories(list, CurOb_Programpath(), CurOb_Application_Number(), rules);
  if (read) *read = result;
  return result == kestravo::CategoryFileResult::readError ? 0 : 1;
}

bool setupLayerList() {
  if (!(ui::printsToSelection() & 1)) return true;
  // A list of an earlier pass goes first, so that the print selection never
  // holds a list that is gone.
  dropPrintPassList();
  // The print selection's tables are the visualiser's: no row filter of
  // the print items while the pass switches result sets and writes them.
  setPrintItemRowFilter(false);
  std::fstream* cache = kestravo::openLayerCache();
  std::unique_ptr<feview::FEViewLayerList>& owned = listSession().passList;
  owned = std::make_unique<feview::FEViewLayerList>(1, nullptr, headerWord, kestravo::Get_Project_Prefix(),
                                                    headerWord, resultVersion, resultVersion,
                                                    cache ? cache->rdbuf() : nullptr, selectResultSetHookPL);
  feview::FEViewLayerList* passList = owned.get();
  kestravo::setPrintLayerList(passList);
  // The print file is regenerated only with the application's categories:
  // without them it would hold the headings alone, and the visualiser's
  // results menu would lose its entries. The file stays as it was.
  kestravo::CategoryFileResult categories = kestravo::CategoryFileResult::notOpened;
  setupResultCategories(*passList, &categories);
  if (categories != kestravo::CategoryFileResult::read) {
    const std::string path = kestravo::categoryFilePath(CurOb_Programpath(), CurOb_Application_Number());
    kestravo::writePrintRecord(kestravo::categoryFileHeldText(categories, path).c_str());
    passList->setScratchStream(nullptr);
    kestravo::closeLayerCache(cache);
    setPrintItemRowFilter(true);
    return false;
  }
  passList->select(passList->firstValidLayer());

  kestravo::PrintBusyBracket busy;
  busy.begin = kestravo::showBusyDisplay;
  busy.end = kestravo::hideBusyDisplay;
  kestravo::PrintPassOutcome outcome = kestravo::PRINT_PASS_DONE;
  kestravo::updatePrintFilePL(busy, &outcome);
  if (outcome == kestravo::PRINT_PASS_SELECTION_UNREADABLE) {
    char path[kestravo::dataNameMax + 1];
    const std::string text = std::string("Die Druckauswahl \"") +
                             (kestravo::printListPath(path, kestravo::printListFileName) ? path : "PRLT") +
                             "\" ist fehlerhaft; die Druckdatei bleibt unverändert.";
    kestravo::writePrintRecord(text.c_str());
  }

  // The layers read from the cache from now on find it closed and read
  // their files again.
  passList->setScratchStream(nullptr);
  kestravo::closeLayerCache(cache);
  setPrintItemRowFilter(true);
  return outcome == kestravo::PRINT_PASS_DONE;
}

void dropPrintPassList() {
  std::unique_ptr<feview::FEViewLayerList>& passList = listSession().passList;
  if (!passList) return;
  // Nothing may keep a result set of it: the result-set menu that a
  // restored element built on it is released (which selects none).
  if (ui::layerMenuState().topLayerList == passList.get()) ui::releaseLayerMenu();
  if (kestravo::viewerState().currentResultSet == passList->current()) kestravo::viewerState().currentResultSet = nullptr;
  if (kestravo::printLayerList() == passList.get()) kestravo::setPrintLayerList(nullptr);
  passList.reset();
}

feview::FEViewLayerList* printPassLayerList() { return listSession().passList.get(); }

}  // namespace tabrino
