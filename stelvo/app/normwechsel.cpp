// The code-change warning and the load-type conversion behind it.
#include "stelvo/app/normwechsel.h"

#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/app/dialog_orte.h"
#include "stelvo/app/dialogblatt.h"
#include "stelvo/app/lasttypen.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// The conversion lines the warning shows for a pair of codes.
struct Zeilen {
  // A list shorter than three lines ends with nullptr, where the drawing loop stops.
  const char* text[3];
};

// The pair of codes 1 and 3 does not get here, since Ask_Normwechsel returns before it asks.
Zeilen zeilen_fuer(int old_code, int new_code) {
  if (old_code == 2 && new_code == 0)
    return {{"UDL              -> Restfläche", "TS               -> SLW", "Außergewöhnliche -> Sonderlast"}};
  if (old_code == 2) return {{"UDL, TS          -> veränderliche", "Außergewöhnliche -> Sonderlast", nullptr}};
  if (new_code == 0) return {{"veränderliche    -> veränderliche", "Außergewöhnliche -> Sonderlast", nullptr}};
  return {{"veränderliche -> veränderliche", "Sonderlast    -> Außergewöhnliche", nullptr}};
}

void underline(int area, int x, int y, int width, int colour) {
  Add_Line_to_View_Area(area, x, y + 3, x + width, y + 3, colour);
  Add_Line_to_View_Area(area, x, y + 5, x + width, y + 5, colour);
}

// Code 2 splits the variable loads into UDL (1) and TS (2), so its later types stand one index
// higher than in the other lists. Leaving it, 2, 3 and 4 become 1, 2 and 3: UDL and TS both end as
// 1, and "Außerg." (3) becomes "Sonderl." (2). From any other code the index stays.
int konvertiert(int type, int old_code) { return old_code == 2 && type >= 2 ? type - 1 : type; }

}  // namespace

const char* Normname(int code) {
  static const char* const kNamen[] = {"DIN 1045 1988-07", "DIN 1045-1 2008-08", "DIN Fachbericht 101/102",
                                       "DIN EN 1992-1-1"};
  return code >= 0 && code < 4 ? kNamen[code] : "";
}

int Ask_Normwechsel(int old_code, int new_code) {
  // Codes 1 and 3 use the same type list, so nothing needs converting and the change is accepted
  // without a question.
  if ((old_code == 1 && new_code == 3) || (old_code == 3 && new_code == 1)) return 1;
  const Dialog_Sheet sheet = Open_Dialog_Sheet(&Stelvo_Dialog_Orte().normwechsel.x, &Stelvo_Dialog_Orte().normwechsel.y, 400, 256, "WARNUNG", "Normwechsel", 8);
  const int area = sheet.area;

  const int bold = 0x11000, plain = 0x1000;
  const int green = Nearest_RGB_Color(0, 128, 0), red = Nearest_RGB_Color(200, 0, 0);
  const int blue = Nearest_RGB_Color(0, 0, 200);
  int wahl = 2, enabled = 1;
  const Zeilen z = zeilen_fuer(old_code, new_code);
  int id;
  do {
    // Each pass rebuilds the content from an empty area, otherwise the items would be added again
    // on top of the old ones.
    Clear_Scrollable_View_Area(area);
    Add_Text_to_View_Area(area, 10, 16, "Die Bemessungsnorm wurde geändert!", bold, green, 0);
    underline(area, 10, 16, 262, green);
    Add_Text_to_View_Area(area, 10, 38, "von", plain, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 40, 38, Normname(old_code), bold, red, 0);
    // The second name stands 7 pixels per character of the first further right.
    const int nach_x = 40 + 7 * static_cast<int>(std::strlen(Normname(old_code))) + 12;
    // After "DIN 1045 1988-07" with its 16 characters this is x = 40 + 112 + 12 = 164, and the new
    // name follows at 200.
    Add_Text_to_View_Area(area, nach_x, 38, "nach", plain, BLACK_CI, 0);
    Add_Text_to_View_Area(area, nach_x + 36, 38, Normname(new_code), bold, red, 0);
    Add_Text_to_View_Area(area, 10, 64, "Weiteres Vorgehen", bold, BLACK_CI, 0);
    underline(area, 10, 64, 134, BLACK_CI);
    Add_Radio_to_View_Area(area, 30, 86, "Aktion abbrechen", plain, BLACK_CI, 1, &wahl, &enabled);
    Add_Radio_to_View_Area(area, 30, 104, "Übernehmen und Lasttypen wie folgt konvertieren:", plain, BLACK_CI, 2, &wahl,
                           &enabled);
    for (int i = 0; i < 3 && z.text[i]; ++i) Add_Text_to_View_Area(area, 52, 124 + 14 * i, z.text[i], plain, blue, 0);
    Update_Scrollable_View_Area(area);
    id = Edit_Prop_Sheet();
    if (id == 1) Handle_View_Area_Event(area);
  } while (id != 8 && id != 9);
  Close_Dialog_Sheet(sheet, &Stelvo_Dialog_Orte().normwechsel.x, &Stelvo_Dialog_Orte().normwechsel.y);
  // Only id 8 takes the choice over: radio value 2 (convert) gives 1 and 1 (cancel) gives 0. Id 9
  // gives 0 whatever is chosen.
  return id == 8 ? wahl - 1 : 0;
}

void Konvertiere_Lasttypen(WSM_Projekt* p, int old_code, int new_code) {
  // The lists of code 0 and of codes 1 and 3 hold the same words with different padding, so going
  // from 0 to 1 or 3 keeps the stored texts.
  const bool umbenennen = old_code == 2 || new_code == 0;
  static_assert(LASTTYP_NAME >= LASTTYP_TEXT, "a type name must fit the record");
  auto umsetzen = [&](int& typ, char* ziel) {
    // The index is converted first, because the name is then looked up with it in the new code's
    // list.
    typ = konvertiert(typ, old_code);
    if (umbenennen) Set_Lasttyp_Name(ziel, typ, new_code);
  };
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i)
    umsetzen(p->Linienlasten[i].Lasttyp, p->Linienlasten[i].Lasttyp_Name);
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i)
    umsetzen(p->Flaechenlasten[i].Lasttyp, p->Flaechenlasten[i].Lasttyp_Name);
  // Set_Lasttyp_Name has already made the new list current if a load was renamed; without loads or
  // renaming, this call does it.
  Select_Lasttyp_Liste(new_code, nullptr);
}
