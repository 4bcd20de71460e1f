#include "tabrino/print_result_switch.h"

#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/view/picture_refresh.h"
#include "tabrino/app_hooks.h"
#include "tabrino/busy_bracket.h"
#include "tabrino/list_session.h"

namespace tabrino {
namespace {

using kestravo::viewerState;

// The set's results into the system world; the info fields follow a
// successful read.
bool loadInto(feview::FEViewLayer* layer, feview::FEViewWorld* world) {
  if (!layer->loadResults(world)) return false;
  kestravo::showSelectionInfo(world);
  return true;
}

// The line tables select their rows through the description of the output
// being printed; with the filter off they have none, as in the visualiser.
void installRowFilter() {
  ui::TableProps* lineTables = kestravo::appCatalogue().propertySlots().lineTables;
  if (!lineTables) return;
  const bool on = listSession().rowFilterOn;
  lineTables->lineFilter = on ? selectionFilterHook : nullptr;
  lineTables->userData = on ? reinterpret_cast<intptr_t>(&printItemContext()) : 0;
}

}  // namespace

void setPrintItemRowFilter(bool on) {
  listSession().rowFilterOn = on;
  installRowFilter();
}

feview::FEViewLayer* selectResultSetHookPL(feview::FEViewLayer* previous, feview::FEViewLayer* next) {
  kestravo::ViewerState& s = viewerState();
  (void)kestravo::loadResultTableDefs();  // a failure is raised, naming the file, once per run
  s.currentResultSet = next;
  if (next == previous) return next;
  feview::FEViewWorld* world = s.systemWorld;
  if (previous && world) previous->cacheResults(world);

  if (next) {
    const bool busy = !next->scratch() || !next->isCached();
    if (busy) beginBusyPL("Die Ergebnisse werden gelesen.", 20);
    if (world && !loadInto(next, world))
      s.currentResultSet = previous && loadInto(previous, world) ? previous : nullptr;
    if (busy) endBusyPL();
  }

  if (!s.currentResultSet) {
    for (kestravo::DisplayKind k :
         {kestravo::DISPLAY_CONTOURS, kestravo::DISPLAY_DEFORMATION, kestravo::DISPLAY_TABLES,
          kestravo::DISPLAY_LINE_GRAPHICS, kestravo::DISPLAY_LIMIT_LINES, kestravo::DISPLAY_PLANES})
      s.componentLists[k] = nullptr;
    return nullptr;
  }

  // A set of the layer type switched from keeps the lists. The property
  // objects a failed allocation left out are tried again either way, so
  // that a later set of the same type does not print without them.
  const int32_t code = kestravo::resultSetCode(s.currentResultSet);
  if (!(previous && kestravo::resultSetCode(previous) == code))
    kestravo::chooseDisplayLists(kestravo::appCatalogue(), code, s.componentLists);
  const bool created = kestravo::createPropertyObjects();
  installRowFilter();
  if (!created) return s.currentResultSet;
  view::bindPropsToResultSet();
  return s.currentResultSet;
}

}  // namespace tabrino
