// The editor's property pages as the main sheet and the tree reach them (see
// property_pages.h).
#include "stelvo/loadeditor/property_pages.h"

#include "platform/window/zelkwin.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/page_parts.h"

namespace {

using namespace lpage;

void Redisplay_Action() {
  if (EinwirkungNode* e = Get_Load_Structure()->einwirkungen.current) {
    Leave_Einwirkung_Page();
    Show_Einwirkung_Page(e);
  }
}

void Redisplay_Load_Case() {
  if (LastfallNode* l = Get_Load_Structure()->lastfaelle.current) Show_Lastfall_Page(l);
}

void Create_Pages() {
  Build_Einwirkung_Page();
  Build_Ordner_Page();
  Build_Lastfall_Page();
  Create_Imperfektion_Page();
  Clear_Area(AREA_BOTTOM_LEFT);
}

void Leave_Page() {
  Leave_All();
  Clear_Area(AREA_BOTTOM_LEFT);
}

void Show_Empty() {
  Leave_All();
  Clear_Area(AREA_BOTTOM_LEFT);
  Frame_Area();
  Select_Keys(-1, -1, -1);
}

void Handle_Page_Event(int event) {
  Einwirkung_Event(event) || Ordner_Event(event) || Lastfall_Event(event) || Imperfektion_Event(event);
}

void Focus_Name() {
  for (int field : {Einwirkung_Name_Field(), Ordner_Name_Field(), Lastfall_Name_Field(), Imperfektion_Name_Field()})
    if (field) Move_Mouse_Cursor_to_Button_of_PS(field, 0, 0);
}

const Editor_Page_Hooks kHooks = {
    Redisplay_Action,
    Redisplay_Load_Case,
    Show_Einwirkung_Page,
    Show_Ordner_Page,
    Show_Lastfall_Page,
    Show_Imperfektion_Page,
    Show_Ordner_Ohne_Einwirkung_Info,
    Show_Einwirkungen_Info,
    Create_Pages,
    Leave_Page,
    Show_Empty,
    Handle_Page_Event,
    Focus_Name,
    // Nothing to release: the controls go with the sheet, the editor clears
    // the current object, and what the pages remember for new objects stays
    // for the process.
    nullptr,
};

}  // namespace

const Editor_Page_Hooks* Property_Page_Hooks() { return &kHooks; }
