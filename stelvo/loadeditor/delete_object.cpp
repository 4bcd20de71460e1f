// Deleting the editor's current object (see delete_object.h).
#include "stelvo/loadeditor/delete_object.h"

#include <cstdio>
#include <cstdlib>

#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/ordner_subtree.h"
#include "stelvo/loadeditor/page_dispatch.h"
#include "stelvo/loadeditor/warning_box.h"

namespace {

// Deletes the current object of the load structure and moves the editor on to a neighbour.
// Delete_Current_Object picks the kind and passes the node to a function for it. These ask first,
// except for the load cases without action, then open a Rebuild_Scope, change the lists, build the
// tree anew and show the next page. Whatever is needed from a node, its neighbour or its action,
// must be read before the node is deleted.
constexpr int FONT = 4096;
constexpr int SHEET_W = 300, SHEET_H = 210;

Editor_Sheet_Place g_warning_place;

// The sheet warning that the load case's pictures go with it.
int Ask_With_Pictures(int pictures) {
  // Filled by hand because this sheet is not opened through Open_Editor_Sheet; Run_Editor_Sheet
  // still needs size, corners and buttons.
  Editor_Sheet sheet{};
  sheet.width = SHEET_W, sheet.height = SHEET_H;
  Place_Sheet(g_warning_place, SHEET_W, SHEET_H, &sheet.x0, &sheet.y0, &sheet.x1, &sheet.y1);
  const int x0 = sheet.x0, y0 = sheet.y0, x1 = sheet.x1, y1 = sheet.y1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 4, 1);
  pxDrawTransparentDIB("del_lpic.bmp", x0 + 14, y0 + 34, x0 + 77, y0 + 97, 0, -1, 255, 0, 255);
  char count[40];
  if (pictures == 1) std::snprintf(count, sizeof count, "ist noch ein Lastbild");
  else std::snprintf(count, sizeof count, "sind %d Lastbilder", pictures);
  // The stressed lines twice, one pixel apart: a bold look.
  for (int shift = 0; shift <= 1; ++shift) {
    int y = y0 + 50;
    // The cast gives all three entries one type; a char array beside string literals would keep
    // the list's type from being deduced.
    for (const char* line : {"Dem Lastfall", static_cast<const char*>(count), "zugeordnet!"}) {
      Draw_Funny_Text_to_PS(x0 + 95 + shift, y, line, FONT, BLACK_CI);
      y += 16;
    }
  }
  int y = y0 + 118;
  for (const char* line : {"Beim Löschen eines Lastfalles", "werden die Lastbilder auto-", "matisch mit gelöscht!"}) {
    Draw_Funny_Text_to_PS(x0 + 20, y, line, FONT, BLACK_CI);
    y += 15;
  }
  // Its own labelled buttons in place of the symbols of Open_Editor_Sheet;
  // "löschen" answers OK.
  sheet.cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 32, 1, EDITOR_SHEET_CANCEL, "abbrechen", nullptr, 0);
  sheet.ok = Add_Single_Button_to_PS(x1 - 90, y1 - 32, 1, EDITOR_SHEET_OK, "löschen", nullptr, 0);
  // The close box thus answers like "abbrechen" and keeps the load case.
  Set_Windows_Break_Button(EDITOR_SHEET_CANCEL);
  return Run_Editor_Sheet(&g_warning_place, &sheet) == EDITOR_SHEET_OK ? 1 : 0;
}

int Ask(const char* question) {
  Init_Message();
  Fill_Message(question);
  return Answer_is_Yes(1);
}

template <class T>
T* Neighbour(T* node) {
  // Null when the node is the only one in its list. Call it while the node is still linked.
  return node->next ? node->next : node->prev;
}

void Leave_Page() {
  if (auto leave = Get_Editor_Page_Hooks()->leave_page) leave();
}

// Drawing goes to the screen buffer while the model changes; the tree
// items go before the nodes and come back afterwards.
struct Rebuild_Scope {
  // A member initialiser runs before the constructor's body, so buffering is on before the tree
  // items are cleared. The destructor hands the earlier setting back after the new page has been
  // shown.
  int buffering = pxBuff(-1);
  Rebuild_Scope() { Clear_Tree_Items(0); }
  ~Rebuild_Scope() { pxBuff(buffering); }
  static void Build() {
    Build_Load_Tree(0);
    if (TreeView* tree = Get_Load_Tree()) redrawTreeView(tree);
  }
};

void Delete_Einwirkung(EinwirkungNode* action) {
  // Asked before the scope opens, so a "no" leaves the tree items in place.
  if (!Ask("aktuelle Einwirkung löschen?")) return;
  Rebuild_Scope scope;
  Load_Structure* s = Get_Load_Structure();
  Leave_Page();
  // Load cases are detached before any folder goes. Deleting a folder takes the load cases in it
  // along, and these are meant to stay.
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
    if (l->einwirkung == action) l->einwirkung = nullptr, l->ordner = nullptr;
  // A folder's subtree may hold folders that follow it in the list: look
  // for the next folder of the action from the head after each deletion.
  for (LastfallordnerNode* o = s->ordner.head; o;) {
    if (o->einwirkung != action) {
      o = o->next;
      continue;
    }
    // The subtree goes while its root still exists. If it held the folder next in the list, a
    // saved next pointer would now dangle, hence the restart from the head. Each round removes at
    // least one folder, so the loop ends.
    Delete_Ordner_Subtree(o);
    Delete_LastfallordnerNode(o);
    o = s->ordner.head;
  }
  EinwirkungNode* next = Neighbour(action);
  Delete_EinwirkungNode(action);
  Rebuild_Scope::Build();
  if (next) Show_Einwirkung_Object(next);
  else Show_No_Object();
}

void Delete_Ordner(LastfallordnerNode* folder) {
  Init_Message();
  Set_Message_Symbol(3, 0, 0, 0);
  for (const char* line : {"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner",
                           "und Lastfälle löschen?"})
    Fill_Message(line);
  if (!Answer_is_Yes(1)) return;
  Rebuild_Scope scope;
  Delete_Ordner_Subtree(folder);
  Leave_Page();
  EinwirkungNode* action = folder->einwirkung;
  // Taken only after the subtree has gone, so it cannot be one of the deleted subfolders.
  LastfallordnerNode* next = Neighbour(folder);
  Delete_LastfallordnerNode(folder);
  Rebuild_Scope::Build();
  if (next) Show_Ordner_Object(next);
  else if (action) Show_Einwirkung_Object(action);
  else Show_No_Object();
}

void Delete_Lastfall(LastfallNode* l) {
  if (!Ask_Delete_Lastfall()) return;
  Rebuild_Scope scope;
  Leave_Page();
  // Read now, as the fallback page when no other load case is left; l is invalid after the
  // deletion.
  EinwirkungNode* action = l->einwirkung;
  LastfallNode* next = Neighbour(l);
  Delete_LastfallNode(l);
  Rebuild_Scope::Build();
  if (next) Show_Lastfall_Object(next);
  else if (action) Show_Einwirkung_Object(action);
  else Show_No_Object();
}

void Delete_Imperfektion(ImperfektionNode* m) {
  if (!Ask("aktuelle Imperfektion löschen?")) return;
  Rebuild_Scope scope;
  Leave_Page();
  ImperfektionNode* next = Neighbour(m);
  Delete_ImperfektionNode(m);
  Rebuild_Scope::Build();
  if (next) Show_Imperfektion_Object(next);
  else Show_No_Object();
}

void Delete_Ohne_Einwirkung() {
  Rebuild_Scope scope;
  Load_Structure* s = Get_Load_Structure();
  for (LastfallNode* l = s->lastfaelle.head; l;) {
    // Saved first, because l may be deleted in the next line.
    LastfallNode* next = l->next;
    if (!l->einwirkung) Delete_LastfallNode(l);
    l = next;
  }
  Rebuild_Scope::Build();
  Show_No_Object();
  // With the flag cleared, a further delete command does not come back to this branch.
  Clear_Ohne_Nachweis_Page_Shown();
}

}  // namespace

// Asks about the list's current load case, not a passed one. The picture count is consulted only
// when a marking callback is set; without one the general warning appears whatever the count says.
int Ask_Delete_Lastfall() {
  const Load_Structure* s = Get_Load_Structure();
  const LastfallNode* l = s->lastfaelle.current;
  if (!s->mark_callback) {
    Fill_Warning({"aktuellen Lastfall löschen?", " ", "Wenn diesem Lastfall bereits", "Lastbilder zugeordnet sind,",
                  "werden diese automatisch", "mitgelöscht!"});
    return Answer_is_Yes(1) ? 1 : 0;
  }
  if (!l || l->lastbilder <= 0) {
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("aktuellen Lastfall löschen?");
    return Answer_is_Yes(1) ? 1 : 0;
  }
  return Ask_With_Pictures(l->lastbilder);
}

// The first current object found decides, so one call deletes through one branch only. With
// nothing current and the page not shown, nothing happens.
void Delete_Current_Object() {
  const Load_Structure* s = Get_Load_Structure();
  if (s->einwirkungen.current) Delete_Einwirkung(s->einwirkungen.current);
  else if (s->ordner.current) Delete_Ordner(s->ordner.current);
  else if (s->lastfaelle.current) Delete_Lastfall(s->lastfaelle.current);
  else if (s->imperfektionen.current) Delete_Imperfektion(s->imperfektionen.current);
  else if (Ohne_Nachweis_Page_Shown()) Delete_Ohne_Einwirkung();
}
