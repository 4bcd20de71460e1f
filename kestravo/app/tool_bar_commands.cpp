// What the tool bar's command buttons run. Commands whose code comes with a
// later part of the program answer with a message box until then.
#include <string>

#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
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
  const struct {
    int id;
    const char* name;
  } later[] = {{bar.properties, "Eigenschaften"},
               {bar.print, "Drucken"},
               {bar.loadPrintView, "Druckansicht laden"},
               {bar.printListManager, "Druckauswahl bearbeiten"},
               {bar.help, "Hilfe"},
               {bar.end, "Ende"},
               {bar.objectSelection, "Objektauswahl"}};
  for (const auto& command : later)
    if (id == command.id) {
      commandNotAvailable(command.name);
      return 1;
    }
  return 0;
}

void previewSceneAt(view::ViewProps*, int, int) {}

void refreshClipWindowAfterSwitch() {}

}  // namespace kestravo
