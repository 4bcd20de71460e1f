// The two information pages: of the tree's root (how to make and edit
// actions) and of the group of load cases without action (how to delete
// them).
#include "platform/window/zelkwin.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/page_parts.h"

namespace {

using namespace lpage;

// Draws two read-only pages of advice, one for the root of the tree and one for the load cases
// without action. Both start with the common step that leaves whichever property page is open,
// clears and frames the area and selects no key in the tree; texts and pictures must be drawn
// after it, or they would be wiped.
void Begin_Info_Page() {
  Leave_All();
  Clear_And_Frame();
  Select_Keys(-1, -1, -1);
}

}  // namespace

void Show_Einwirkungen_Info() {
  Begin_Info_Page();
  Text(325, 145, "Klicken Sie auf den nebenstehend");
  Text(325, 160, "dargestellten Button, um eine");
  Text(325, 175, "neue Einwirkung zu erzeugen.");
  Picture(Get_Tree_Picture(TREE_PIC_EINWIRKUNG), 305, 145);
  // Two lines each way make a plus sign two pixels thick, left of the button's picture.
  for (int y : {136, 137}) Line(286, y, 293, y);
  for (int x : {289, 290}) Line(x, 133, x, 140);
  // The advice on editing appears only when there is an action to click on.
  if (Get_Load_Structure()->einwirkungen.count > 0) {
    Text(325, 220, "Klicken Sie im Baumfenster auf");
    Text(325, 235, "eine der bereits eingerichteten");
    Text(325, 250, "Einwirkungen, um ihre Eigenschaften");
    Text(325, 265, "zu bearbeiten.");
    // An arrow with its tip at the left end, x = 270.
    Line(270, 217, 315, 217);
    Line(270, 217, 279, 214);
    Line(270, 217, 279, 220);
  }
}

void Show_Ordner_Ohne_Einwirkung_Info() {
  Begin_Info_Page();
  const char* const lines[] = {
      "Dieser Ordner enthält Lastfälle", "ohne Einwirkungszuordnung. Diese", "werden von den Nachweisen ignoriert.",
  };
  for (int i = 0; i < 3; ++i) Text(310, 145 + 15 * i, lines[i]);
  Picture(Get_Tree_Picture(TREE_PIC_OHNE_NACHWEIS), 290, 145);
  const char* const deleting[] = {
      "Klicken Sie auf das Mülleimersymbol,", "um den Ordner mit all seinen Last-",
      "fällen zu löschen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
      "Lastfällen zugeordneten Lastbilder", "verloren gehen.",
  };
  // The bound must match the number of texts above; rows are 15 pixels apart.
  for (int i = 0; i < 6; ++i) Text(310, 220 + 15 * i, deleting[i]);
}
