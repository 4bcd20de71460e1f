// What the tool bar's command buttons run: each button runs the command of
// its menu entry.
#include "kestravo/app/clip_window.h"
#include "kestravo/app/picture_printing.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/print/print_list_manager.h"
#include "kestravo/print/print_views.h"
#include "kestravo/view/view_props.h"

namespace kestravo {

// Reached from toolBarAction once its own controls have not matched; a non-zero result ends the
// handling there.
int toolBarCommand(int id) {
  const ToolBarState& bar = toolBarState();
  // Unbuilt buttons hold -1, so an id of -1 would otherwise match bar.end and run endCommand.
  if (id < 0) return 0;
  if (id == bar.end) {
    endCommand();
    return 1;
  }
  if (id == bar.help) {
    helpIndexCommand();
    return 1;
  }
  if (id == bar.properties) {
    openViewPropertySheet();
    return 1;
  }
  // Built with the zoom buttons, but toolBarAction leaves its id to this function.
  if (id == bar.objectSelection) {
    objectSelectionCommand();
    return 1;
  }
  if (id == bar.print) {
    printCommand();
    return 1;
  }
  if (id == bar.printListManager) {
    requestPrintListManager();
    return 1;
  }
  if (id == bar.loadPrintView) {
    loadSelectionViewCommand();
    return 1;
  }
  // Lets toolBarAction try the layer buttons next, then scrollPan.
  return 0;
}

// The shift is applied minus current origin: scrolling from x 100 to 130 gives dx -30.
void previewSceneAt(view::ViewProps* view, int dx, int dy) {
  if (view) view->drawSceneAt(int16_t(dx), int16_t(dy));
}

void refreshClipWindowAfterSwitch() { refreshClipWindow(); }

}  // namespace kestravo
