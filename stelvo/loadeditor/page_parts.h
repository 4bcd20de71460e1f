// What the editor's property pages share: page coordinates, drawing on the
// page area, the page state (which page shows what, what is remembered for
// new objects) and the tree rebuilt after a change. Internal to the pages.
#pragma once

#include "platform/widgets/treeview.h"
#include "stelvo/loadeditor/page_dispatch.h"

struct EinwirkungNode;
struct LastfallordnerNode;
struct LastfallNode;
struct ImperfektionNode;

namespace lpage {

constexpr int FONT = 4096;       // page texts
constexpr int NOTE_FONT = 4098;  // notes
constexpr int BOLD = 0x10000;
// Bottom of the page area: 478 while a page is shown, 518 when the action
// page is left (its class row lies lower).
constexpr int AREA_BOTTOM = 478;
constexpr int AREA_BOTTOM_LEFT = 518;

struct State {
  int eigenwert_hint_shown = 0;  // the hint on the eigenvalue type, once a run
};
State& Pages();

// Screen position of a page point (the sheet's later moves included).
int X(int x);
int Y(int y);
int Black();
int Grey();
int Colour(int r, int g, int b);

// A page text with its base line at (x, y); one that would run past the
// page's right edge (x 540) in our font moves left to end there (not further
// than x 268), and takes the small note font when it still does not fit.
void Text(int x, int y, const char* text, int colour = -1, int font = FONT);
int Text_Width(const char* text, int font = FONT);
// A heading: the text, and its first words again one pixel to the right for
// a bold look, both where and in the font the whole text takes.
void Heading(int x, int y, const char* text, const char* bold);
// The page font, or the small note font for a text at x that would run past
// the page's right edge in it.
int Fitting_Font(const char* text, int x);
void Line(int x0, int y0, int x1, int y1, int colour = -1);
// Clears the page area down to `bottom` and forgets its texts.
void Clear_Area(int bottom = AREA_BOTTOM);
void Frame_Area();
void Clear_And_Frame();
// A tree picture centred on the page point.
void Picture(const TreeViewPicture* picture, int x, int y);

// Turns a control on, greys or hides it (no control: nothing).
void Set(int control, int activity);

// The tree built anew from the model and drawn, the item scrolled into view
// (0: none), with screen buffering off meanwhile.
void Rebuild_Tree(const int* item);

// A number typed into a number field as the new number of an object: the
// int value, or 0 when it is 0 or less, not whole-valued enough to be an int
// or outside the int range.
int Accepted_Number(double value);
// The number typed into the field: true when it became the object's new
// number (the caller sorts its list and rebuilds the tree); a refused one is
// put back into the field.
bool Number_Changed(int* number, double* field, int control);
// The stored name (at most `length` characters) into a field's buffer.
void Copy_Name(char* field, const char* stored, int length);
// A name typed into the field: when it differs from the stored one, every
// apostrophe becomes a backquote and it is stored blank-padded to `length`;
// the field then shows the stored name. True when the name changed.
bool Name_Changed(char* stored, char* field, int length, int control);

// Fills the pick list with the actions as "%d: %s" in black; the texts live
// in the 3000-byte action buffer. Answers the number of entries listed.
int Fill_Action_List(int list);
// Fills the list with "kein Lastfallordner" (green) and the folders of the
// action for which `offer` is true (null: all of them) in folder-list
// order: each listed folder's `index` becomes its 1-based place, every other
// folder's 0. Answers the number of folders listed.
int Fill_Folder_List(int list, const EinwirkungNode* action, bool (*offer)(const LastfallordnerNode*, const void*),
                     const void* data);
// The folder whose `index` is the place (null for 0 or none).
LastfallordnerNode* Folder_At(int place);

// The pages (each in its own module).
void Create_Imperfektion_Page();
void Leave_Einwirkung();
void Leave_Ordner();
void Leave_Lastfall();
void Leave_Imperfektion();
void Leave_All();
int Einwirkung_Name_Field();
int Ordner_Name_Field();
int Lastfall_Name_Field();
int Imperfektion_Name_Field();
// Handles of the buttons that share one event: the action page's type and
// category buttons (0 ... 17 as in einwirkung_texts.h), the load-case page's
// group buttons (1 ... 10) and the imperfection page's type boxes (1, 2);
// 0 outside.
int Einwirkung_Button_Control(int button);
int Lastfall_Group_Control(int group);
int Imperfektion_Type_Control(int type);
// Events of each page; false when the event is not the page's.
bool Einwirkung_Event(int event);
bool Ordner_Event(int event);
bool Lastfall_Event(int event);
bool Imperfektion_Event(int event);

}  // namespace lpage

// The pages' operations as the editor names them. The builders create a
// page's controls switched off (once, when the main sheet starts), placed
// from the editor's origin (Set_Einwirk_Editor_Origin), and clear the page
// area.
void Build_Einwirkung_Page();
void Build_Ordner_Page();
void Build_Lastfall_Page();
void Show_Einwirkung_Page(EinwirkungNode* action);
void Leave_Einwirkung_Page();
void Show_Ordner_Page(LastfallordnerNode* folder);
void Show_Lastfall_Page(LastfallNode* load_case);
void Leave_Lastfall_Page();
void Show_Imperfektion_Page(ImperfektionNode* imperfection);
void Leave_Imperfektion_Page();
void Show_Einwirkungen_Info();
void Show_Ordner_Ohne_Einwirkung_Info();
