/*
 * Fills the hook record inside the viewer state with the application's functions, menus and
 * table-property holders. Two menus are copied out of the current run's frameMenus at
 * installation, whereas contextMenuHook looks its menu up at each call and so follows a later
 * change.
 */
#include "kestravo/app/app_hooks.h"

#include "kestravo/app/frame_labels.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/app/frame_values.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/app/object_results.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/result_set_switch.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/view_menu.h"

namespace kestravo {

namespace {

struct FrameMenusPart : RunPart {
  FrameMenus menus{&graphicViewMenuBar(), &resultSetMenu(), &graphicViewMenuBar()};
};

}  // namespace

FrameMenus& frameMenus() { return runPart<FrameMenusPart>().menus; }

void installTablePropSlots(AppHooks& h) {
  // The record receives the addresses of the catalogue's own holders, so properties exchanged
  // there later are seen without installing again.
  ui::PropertySlots& slots = appCatalogue().propertySlots();
  // Kind 1, kind 9 and its two further holders, kind 65.
  h.tablePropSlots[0] = &slots.areaTables;
  h.tablePropSlots[1] = &slots.lineTables;
  h.tablePropSlots[2] = &slots.lineTableCopies[0];
  h.tablePropSlots[3] = &slots.lineTableCopies[1];
  h.tablePropSlots[4] = &slots.partTables;
  // The count must cover indices 0 to 4 filled above; a further holder needs its own entry as well
  // as a higher count.
  h.tablePropCount = tablePropSlotCount;
}

void installAppHooks() {
  AppHooks& h = viewerState();
  h.desktopMenuFlag = 1;
  const FrameMenus& menus = frameMenus();
  h.appMenu = menus.menuBar;
  h.contextMenuHook = contextMenuHook;
  h.pendingRedrawHook = takePendingRedraw;
  h.pickHook = pickObjectResults;
  h.resultSetMenu = menus.resultSetMenu;
  installTablePropSlots(h);
  h.resultSetHook = selectResultSetHook;
  h.selectionListHook = selectionListOfGroupHook;
  h.objectLabelHook = drawObjectLabelHook;
  h.valueLabelHook = drawBeamDiagramHook;
  h.valueLabelPlotHook = plotBeamDiagramHook;
  h.objectTreeHook = objectTreeHook;
  h.sessionReadHook = readAppSessionHook;
  h.sessionWriteHook = writeAppSessionHook;
  h.findPartHook = findPartHook;
  h.partPathHook = partPathHook;
}

void contextMenuHook() {
  // With no context menu set, the call does nothing.
  if (ui::ViewMenu* menu = frameMenus().contextMenu) ui::showContextMenu(menu);
}

}  // namespace kestravo
