/*
 * Makes another result layer the current one and brings what depends on it into line: the cached
 * results, the deformation menu entry, each display's component list and the bound properties. The
 * old layer is cached before the new one is read, and a failed read brings the old layer back. A
 * redraw request left in the session is fetched through takePendingRedraw.
 */
#include "kestravo/app/result_set_switch.h"

#include "kestravo/app/frame_trees.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/picture_refresh.h"

namespace kestravo {

feview::FEViewLayer* selectResultSetHook(feview::FEViewLayer* oldLayer, feview::FEViewLayer* newLayer) {
  ViewerState& s = viewerState();
  feview::FEViewWorld* world = s.systemWorld;
  buildObjectTrees(world);
  (void)loadResultTableDefs();  // a failure is raised, naming the file, once per run
  // Choosing the shown set again reads nothing; only the object trees and table definitions above
  // are seen to.
  if (newLayer == oldLayer) {
    s.currentResultSet = newLayer;
    return newLayer;
  }
  s.currentResultSet = newLayer;
  if (oldLayer && world) oldLayer->cacheResults(world);
  if (newLayer) {
    // Tested once before loading, so that beginBusy and endBusy stay paired whatever loadResults
    // changes.
    const bool busy = !newLayer->scratch() || !newLayer->isCached();
    if (busy) beginBusy("Die Ergebnisse werden gelesen.", 20);
    if (world) {
      if (!newLayer->loadResults(world)) {
        // The old set comes back; it no longer counts as the set switched from.
        feview::FEViewLayer* back = oldLayer;
        oldLayer = nullptr;
        s.currentResultSet = back && back->loadResults(world) ? back : nullptr;
      }
      if (s.currentResultSet) showSelectionInfo(world);
    }
    if (s.currentResultSet) {
      int32_t category = 0;
      feview::splitResultSetCode(resultSetCode(s.currentResultSet), nullptr, nullptr, &category);
      if (s.appMenu) {
        if (category == 2 || category == 3 || category == 11)
          s.appMenu->enableCommand(deformationMenuCommand, 1);
        else
          s.appMenu->disableCommand(deformationMenuCommand, 1);
      }
      viewerSession().pendingRedraw = 1;
    }
    if (busy) endBusy();
  }
  if (!s.currentResultSet) {
    for (DisplayKind k : {DISPLAY_CONTOURS, DISPLAY_DEFORMATION, DISPLAY_TABLES, DISPLAY_LINE_GRAPHICS,
                          DISPLAY_LIMIT_LINES, DISPLAY_PLANES})
      s.componentLists[k] = nullptr;
    return nullptr;
  }
  const int32_t code = resultSetCode(s.currentResultSet);
  // After a fallback oldLayer is null, so the lists are chosen anew even though the same set is
  // shown again.
  if (!(oldLayer && resultSetCode(oldLayer) == code)) {
    chooseDisplayLists(appCatalogue(), code, s.componentLists);
    if (!createPropertyObjects()) return s.currentResultSet;
  }
  view::bindPropsToResultSet();
  return s.currentResultSet;
}

int takePendingRedraw() {
  int& pendingRedraw = viewerSession().pendingRedraw;
  const int pending = pendingRedraw;
  // Cleared on reading, so one switch yields one request.
  pendingRedraw = 0;
  return pending;
}

}  // namespace kestravo
