// The property page of an action: number, name, type and category as
// buttons labelled in the vocabulary of the display standard, and, when the
// host asks for them, the fatigue flag and the load-duration class.
#include <cstdio>
#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadeditor/load_order.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/page_parts.h"

namespace {

using namespace lpage;

// These ids lie in the range 19 to 47 that the editor's loop forwards to the pages; one outside it
// would not arrive here. A new id has to be entered in both switches of Einwirkung_Event.
enum {
  EV_NUMBER = 19, EV_NAME = 20, EV_TYPE = 21, EV_SUBTYPE = 22, EV_VIBRATION = 23,
  EV_VIBRATION_INFO = 33, EV_KLED = 37, EV_KLED_INFO = 38, EV_KLED_AUTO = 42
};

// Rows of the types and categories in layout pixels. Labels are drawn 11 lower, which is why the
// headings in Draw_Other_Standard lie at 270 (259 + 11, the row of category 1) and 315 (304 + 11,
// category 4); moving a row means moving its heading too.
const int kTypeY[EINWIRKUNG_TYPEN] = {140, 155, 170, 185, 200, 215, 230};
const int kSubtypeY[EINWIRKUNG_SUBTYPEN] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
constexpr int BUTTON_X = 281;
// The two information buttons: 22 pixels right of where the page was laid
// out, so that the fatigue box's text in our wider sheet font stays clear.
constexpr int INFO_X = 522;

struct Controls {
  int number, name;
  int buttons[EINWIRKUNG_TYP_BUTTONS];  // types 1 ... 7, then categories 1 ... 11
  int vibration, vibration_info, kled_auto, kled, kled_info;
};

// The controls' variables.
struct Values {
  // A double because the number is edited through a float control; Show_Einwirkung_Page converts
  // the node's number.
  double number;
  char name[EINWIRKUNG_NAME_LENGTH + 1];
  int type, subtype, vibration, kled, kled_auto;
};
// The page's controls and the values they edit.
struct Page {
  Controls c{};
  Values v{};
};
// The controls hold pointers into P.v from Build_Einwirkung_Page on, so this must keep its address
// while they exist. Values go from the node to P.v in Show_Einwirkung_Page and back to the node in
// the On_... handlers.
Page P;

// The current action doubles as the page's shown flag: null means that the page is not up.
EinwirkungNode* Shown() { return Get_Load_Structure()->einwirkungen.current; }

// Buttons count from 0 through both groups: 0 to 6 are types 1 to 7, 7 to 17 are categories 1 to
// 11. Button 8 thus gives kSubtypeY[1], 273.
int Button_Y(int button) {
  return button < EINWIRKUNG_TYPEN ? kTypeY[button] : kSubtypeY[button - EINWIRKUNG_TYPEN];
}

// Row of the duration class: below the fatigue box when that is shown.
int Kled_Row() { return Get_Load_Structure()->show_vibration ? 479 : 453; }

// A button switched on (or greyed) with its label 19 pixels right of and 11
// below it: the accidental type in red, earthquake in blue, greyed labels in
// grey, the others black. The labels are drawn as page texts (not captions
// of the buttons), so that the headings of the category block may lie over
// them and the colours hold. Under the Eurocode the labels "- ..." of the
// categories 1 to 3 continue the heading "Nutzlast", so they start behind it.
void Show_Button(int button, int activity) {
  Set(P.c.buttons[button], activity);
  int colour = Black();
  // Grey is tested first, so a button that is not offered loses its red or blue.
  if (activity < 0) colour = Grey();
  else if (button == Typ_Button(6)) colour = Colour(200, 0, 0);
  else if (button == Typ_Button(7)) colour = Colour(0, 0, 200);
  const char* label = Get_Einwirkung_Typ_Label(button);
  int x = BUTTON_X + 19;
  if (Get_Load_Structure()->norm == 1 && button >= Subtyp_Button(1) && button <= Subtyp_Button(3))
    x += Text_Width("Nutzlast ");
  // The font is chosen for the final x, so the shift behind the heading has to be made before.
  Text(x, Button_Y(button) + 11, label, colour, Fitting_Font(label, x));
}

// The class row is there under the standards 0 to 4 when the host asks.
bool Kled_Shown() { return Get_Load_Structure()->show_kled && Get_Load_Structure()->norm != 5; }

// While auto is on, the class is derived from type and category and overwrites both the control's
// variable and the node's. The list is touched only if its row is shown, because activity -1 would
// bring up a greyed list on a page without one. P.v.type and P.v.subtype must be up to date before
// the call.
void Grey_Class_List_If_Auto() {
  if (!P.v.kled_auto) return;
  P.v.kled = Get_Auto_KLED(P.v.type, P.v.subtype);
  if (EinwirkungNode* e = Shown()) e->kled = P.v.kled;
  if (Kled_Shown()) Set(P.c.kled, -1);
}

// The note beside the types that the standard does not mark.
void Unmarked_Note(int colour) {
  Text(431, 204, "nicht gekennzeichnete", colour, NOTE_FONT);
  Text(427, 215, "Einträge verhalten sich", colour, NOTE_FONT);
  Text(417, 226, "wie veränderliche Lasten!", colour, NOTE_FONT);
}

// `places` needs an x, y pair for each line of `heading`, as the pointer simply walks on by two.
// `line` names the standard and completes the sentence that the fixed lines below it continue.
void Notes(std::initializer_list<const char*> heading, std::initializer_list<int> places, const char* line) {
  const int* p = places.begin();
  for (const char* text : heading) {
    Text(p[0], p[1], text, -1, NOTE_FONT);
    p += 2;
  }
  Unmarked_Note(Black());
  Text(350, 340, line, -1, NOTE_FONT);
  Text(350, 351, "eine Klassifizierung ", -1, NOTE_FONT);
  Text(350, 362, "veränderlicher Lasten", -1, NOTE_FONT);
  Text(350, 373, "nicht erforderlich.", -1, NOTE_FONT);
}

// Types 1 and 2 come from Show_Einwirkung_Page; with 5 and 6 added here, four types can be chosen.
// The categories, the fatigue flag and the duration class stay off, as All_Off left them, and the
// note takes their place.
void Draw_Bridge_Standard() {
  const struct {
    int x, y;
    const char* text;
  } note[] = {
      {303, 294, "Bei den Nachweisen im Brückenbau"},  {279, 315, "nach EC2-2, FB101/102 und DIN 1072/4227"},
      {296, 336, "werden die überlagerungstechnischen"}, {308, 357, "Eigenschaften der Lastfälle allein"},
      {310, 378, "über die Lastfallordner und deren"},   {292, 399, "brückenbauspezifischen Typisierungen"},
      {376, 420, "gesteuert."},
  };
  for (const auto& n : note) Text(n.x, n.y, n.text);
  Line(274, 241, 537, 241);
  Show_Button(Typ_Button(5), 1);
  Show_Button(Typ_Button(6), 1);
}

void Draw_Other_Standard(int norm) {
  const Load_Structure* s = Get_Load_Structure();
  // Types 1 and 2 are drawn by the caller. Buttons not offered for the standard and the chosen
  // type are shown greyed, not left out, so a change of type requires drawing the page anew.
  for (int b = Typ_Button(3); b < EINWIRKUNG_TYP_BUTTONS; ++b)
    Show_Button(b, Einwirkung_Typ_Button_Offered(norm, b, P.v.type) ? 1 : -1);
  Line(274, 253, 537, 253);
  Line(274, 128, 537, 128);
  if (s->show_vibration || s->show_kled) Line(274, 440, 537, 440);
  if (s->show_vibration) {
    Set(P.c.vibration, 1);
    Text(300, 464, "Schwingungserzeugend nach EC2");
    Set(P.c.vibration_info, 1);
  }
  if (s->show_kled) {
    // The label lies 11 below the row, as with the buttons: at 490 under the fatigue box, or at
    // 464 in the box's place when that is not shown.
    Text(282, Kled_Row() + 11, "KLED:");
    Set(P.c.kled_auto, 1);
    Text(350, Kled_Row() + 11, "auto");
    Set(P.c.kled_info, 1);
    Set(P.c.kled, P.v.kled_auto ? -1 : 1);
  }
  // These headings are not button labels, so Show_Button does not colour them and the type is
  // tested here. A standard outside 0 to 4, such as -1 when none is offered, gets no heading or
  // note.
  if (norm == 0) {
    const int colour = P.v.type == 2 ? Black() : Grey();
    Text(301, 270, "Nutzlast:", colour);
    Text(301, 315, "Verkehrslast:", colour);
  } else if (norm == 1) {
    const int colour = (P.v.type == 1 || P.v.type == 6) ? Grey() : Black();
    Text(301, 270, "Nutzlast", colour);
    Unmarked_Note(colour);
  } else if (norm == 2) {
    Notes({"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte"}, {457, 164, 465, 175, 427, 186},
          "nach DIN 18800 ist");
  } else if (norm == 3) {
    Notes({"DIN 1045 ('88)"}, {472, 144}, "nach DIN 1045 ('88) ist");
  } else if (norm == 4) {
    Notes({"DIN 1052 ('88)"}, {472, 144}, "nach DIN 1052 ('88) ist");
  }
}

// Takes off the controls only; the drawn labels, headings and lines go with Clear_Area, so the two
// are used together.
void All_Off() {
  for (int c : {P.c.number, P.c.name, P.c.vibration, P.c.vibration_info, P.c.kled_auto, P.c.kled, P.c.kled_info})
    Set(c, 0);
  for (int b : P.c.buttons) Set(b, 0);
}

// A null title skips the title call, as the warnings for types 6 and 7 do. A line of one blank
// makes the gap between paragraphs.
void Message(const char* title, std::initializer_list<const char*> lines, int symbol) {
  Init_Message();
  if (title) Set_Message_Title(title);
  Set_Message_Symbol(symbol, 0, 0, 0);
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

void On_Number() {
  EinwirkungNode* e = Shown();
  if (!Number_Changed(&e->number, &P.v.number, P.c.number)) return;
  // Sorting precedes the rebuild so that the tree is made from the list in its new order.
  Sort_Einwirkungen();
  Rebuild_Tree(&e->tree_item);
}

void On_Name() {
  EinwirkungNode* e = Shown();
  if (Name_Changed(e->name, P.v.name, EINWIRKUNG_NAME_LENGTH, P.c.name)) Rebuild_Tree(&e->tree_item);
}

// The class is renewed before the page is shown again, because Show_Einwirkung_Page loads P.v from
// the node and a class left only in P.v would be lost. Choosing the type already set ends at once,
// without redraw or warning.
void On_Einwirkung_Type_Changed() {
  EinwirkungNode* e = Shown();
  if (P.v.type == e->type) return;
  e->type = P.v.type;
  Grey_Class_List_If_Auto();
  Show_Einwirkung_Page(e);
  if (Get_Load_Structure()->norm < 0 || Get_Load_Structure()->norm > 2) return;
  if (e->type == 6)
    Message(nullptr,
            {"Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!", " ",
             "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
             "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
             "außergewöhnliche Bemessungssituation!"},
            3);
  else if (e->type == 7)
    Message(nullptr,
            {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
             "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
             "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
             "Erdbebenbemessungssituation!"},
            3);
}

// No redraw is needed, as the offered buttons depend on the standard and the type, not on the
// category; only the automatic class may change. The editor's memory follows the category here as
// it does when the page is shown.
void On_Einwirkung_Subtype_Changed() {
  EinwirkungNode* e = Shown();
  if (P.v.subtype == e->subtype) return;
  e->subtype = P.v.subtype;
  Get_Einwirk_Editor_Memory()->subtype = e->subtype;
  Grey_Class_List_If_Auto();
}

void On_Einwirkung_Vibration_Changed() { Shown()->vibration = P.v.vibration; }

void On_Einwirkung_KLED_Changed() { Shown()->kled = P.v.kled; }

// Switching auto off keeps the class last derived as the starting value and only makes the list
// active again.
void On_Einwirkung_KLED_Auto_Changed() {
  Shown()->kled_auto = P.v.kled_auto;
  if (P.v.kled_auto) Grey_Class_List_If_Auto();
  else if (Kled_Shown()) Set(P.c.kled, 1);
}

void Show_Vibration_Info() {
  Message("Ermüdungsrelevanz nach Eurocode 2",
          {"Die Festlegung ist nur für den Ermüdungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!", " ",
           "Aktivieren Sie das Kontrollkästchen, wenn die", "aktuell ausgewählte Einwirkung zu den zyklischen,",
           "zur Ermüdung führenden Einwirkungen gehört."},
          1);
}

void Show_KLED_Info() {
  Message("Klasse der Lasteinwirkungsdauer",
          {"Die Festlegung ist nur für den Tragfähigkeitsnachweis",
           "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
           "Ordnen Sie der aktuell ausgewählten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu."},
          1);
}

}  // namespace

// Makes the page's controls once, switched off; showing the page later only changes their
// activity. The class controls get their row from Kled_Row here, while their labels ask it again
// at each drawing, so show_vibration must not change while the sheet is open.
void Build_Einwirkung_Page() {
  using namespace lpage;
  P.c.number = Add_Float_to_PS(X(271), Y(101), 0, EV_NUMBER, 3, "%3.0f", &P.v.number);
  P.c.name = Add_Text_to_PS(X(329), Y(101), 0, EV_NAME, EINWIRKUNG_NAME_LENGTH, P.v.name);
  for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) {
    const bool type = b < EINWIRKUNG_TYPEN;
    // The buttons of a group share one variable and one event, and each is given the value it
    // stands for: b = 6 is type 7, b = 7 category 1, b = 17 category 11.
    P.c.buttons[b] = Add_Alternativ_Button_to_PS(X(BUTTON_X), Y(Button_Y(b)), 0, type ? EV_TYPE : EV_SUBTYPE,
                                                 RADIO_BUTTON_LAYOUT, type ? &P.v.type : &P.v.subtype,
                                                 type ? b + 1 : b - EINWIRKUNG_TYPEN + 1);
  }
  P.c.vibration = Add_Logical_Button_to_PS(X(281), Y(453), 0, EV_VIBRATION, &P.v.vibration, 0, 0, nullptr, nullptr);
  P.c.vibration_info = Add_Single_Button_to_PS(X(INFO_X), Y(452), 0, EV_VIBRATION_INFO, "?", nullptr, 0);
  P.c.kled_auto = Add_Logical_Button_to_PS(X(331), Y(Kled_Row()), 0, EV_KLED_AUTO, &P.v.kled_auto, 0, 0, nullptr,
                                           nullptr);
  P.c.kled = Add_Stringlist_to_PS(X(384), Y(Kled_Row() - 2), 0, EV_KLED, 8, 1, KLED_KLASSEN, &P.v.kled);
  for (int k = 0; k < KLED_KLASSEN; ++k) Fill_Stringlist_of_PS(P.c.kled, Black(), Get_KLED_Text(k));
  P.c.kled_info = Add_Single_Button_to_PS(X(INFO_X), Y(Kled_Row() - 1), 0, EV_KLED_INFO, "?", nullptr, 0);
  Set_Einwirkung_Typ_Labels(0);
  Clear_Area();
}

namespace lpage {

// Does nothing when no action is shown, so it may be called without asking first. Once the current
// action is cleared, Shown answers null and Einwirkung_Event drops this page's events.
void Leave_Einwirkung() {
  if (!Shown()) return;
  All_Off();
  Clear_Area(AREA_BOTTOM_LEFT);
  Get_Load_Structure()->einwirkungen.current = nullptr;
}

int Einwirkung_Name_Field() { return Shown() ? P.c.name : 0; }
int Einwirkung_Button_Control(int button) {
  return button >= 0 && button < EINWIRKUNG_TYP_BUTTONS ? P.c.buttons[button] : 0;
}

// The answer says whether the id belongs to this page, not whether anything was done: with no
// action shown, an id of this page still gives true. The handlers use Shown without a test because
// the null case ends here.
bool Einwirkung_Event(int event) {
  switch (event) {
    case EV_NUMBER: case EV_NAME: case EV_TYPE: case EV_SUBTYPE: case EV_VIBRATION:
    case EV_VIBRATION_INFO: case EV_KLED: case EV_KLED_INFO: case EV_KLED_AUTO: break;
    default: return false;
  }
  EinwirkungNode* e = Shown();
  if (!e) return true;
  switch (event) {
    case EV_NUMBER: On_Number(); break;
    case EV_NAME: On_Name(); break;
    case EV_TYPE: On_Einwirkung_Type_Changed(); break;
    case EV_SUBTYPE: On_Einwirkung_Subtype_Changed(); break;
    case EV_VIBRATION: On_Einwirkung_Vibration_Changed(); break;
    case EV_KLED_AUTO: On_Einwirkung_KLED_Auto_Changed(); break;
    case EV_KLED: On_Einwirkung_KLED_Changed(); break;
    case EV_VIBRATION_INFO: Show_Vibration_Info(); break;
    case EV_KLED_INFO: Show_KLED_Info(); break;
  }
  return true;
}

}  // namespace lpage

// Also redraws the page of the action already shown, as after a change of type. The other three
// pages are left first, so that only one kind of object is current. P.v has to be filled before a
// control is switched on, as the controls edit these variables.
void Show_Einwirkung_Page(EinwirkungNode* e) {
  if (!e) return;
  Leave_Lastfall_Page();
  Leave_Imperfektion_Page();
  lpage::Leave_Ordner();
  P.v = {static_cast<double>(e->number), {}, e->type, e->subtype, e->vibration, e->kled, e->kled_auto};
  Copy_Name(P.v.name, e->name, EINWIRKUNG_NAME_LENGTH);
  Get_Einwirk_Editor_Memory()->subtype = e->subtype;
  Set_Current_Object(e, nullptr, nullptr, nullptr);

  // With everything off first, each standard switches on only what it uses, and nothing remains
  // from the page as drawn before.
  All_Off();
  Clear_Area(AREA_BOTTOM_LEFT);
  Frame_Area();
  Set(P.c.number, 1);
  Set(P.c.name, 1);
  Heading(270, 92, "Einwirkung   (Nummer und Bezeichnung)", "Einwirkung");
  Show_Button(Typ_Button(1), 1);
  Show_Button(Typ_Button(2), 1);
  const int norm = Get_Load_Structure()->norm;
  if (norm == 5) Draw_Bridge_Standard();
  else Draw_Other_Standard(norm);

  Select_Keys(e->key, -1, -1);
}

void Leave_Einwirkung_Page() { lpage::Leave_Einwirkung(); }
