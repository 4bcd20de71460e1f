// What the tool bar's command buttons run. Commands whose code comes with a
// later part of the program (the stored print views) answer with a message
// box until then.
#include <string>

#include "kestravo/app/clip_window.h"
#include "kestravo/app/picture_printing.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/print/print_list_manager.h"
#include "kestravo/view/view_props.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

void commandNotAvailable(const char* command) {
  Init_Message();
  Set_Message_Title("HINWEIS");
  Set_Message_Symbol(1, 0, 0, 0);
  Fill_Message((std::string(command) + ":").c_str());
  Fill_Message("Dieser Befehl ist noch nicht verfügbar.");
  Draw_Message();
}

int toolBarCommand(int id) {
  const ToolBarState& bar = toolBarState();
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
  const struct {
    int id;
    const char* name;
  } later[] = {{bar.loadPrintView, "Druckansicht laden"}};
  for (const auto& command : later)
    if (id == command.id) {
      commandNotAvailable(command.name);
      return 1;
    }
  return 0;
}

void previewSceneAt(view::ViewProps* view, int dx, int dy) {
  if (view) view->drawSceneAt(int16_t(dx), int16_t(dy));
}

void refreshClipWindowAfterSwitch() { refreshClipWindow(); }

}  // namespace kestravo
