// The editor's warning boxes (see warning_box.h).
#include "stelvo/loadeditor/warning_box.h"

#include "platform/window/message.h"
#include "stelvo/core/report.h"

// Prepares warnings along two paths: Fill_Warning starts a new message and leaves it undrawn,
// while Show_Warning hands its lines straight to Report_Box.
void Fill_Warning(std::initializer_list<const char*> lines) {
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(3, 0, 0, 0);
  for (const char* line : lines) Fill_Message(line);
}

void Show_Warning(std::initializer_list<const char*> lines) { Report_Box("Warnung", lines, 3); }
