// Order of the load structure's lists (see load_order.h).
#include "stelvo/loadeditor/load_order.h"

#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"

namespace {

// Swaps the places of a and b (b later in the list).
template <class T>
void Swap(Node_List<T>& list, T* a, T* b) {
  // All four neighbours are saved before any link is written. The function relies on a standing
  // before b, so bp is not null; for direct neighbours it is a itself.
  T *ap = a->prev, *an = a->next, *bp = b->prev, *bn = b->next;
  if (ap) ap->next = b;
  else list.head = b;
  if (bn) bn->prev = a;
  else list.tail = a;
  // Direct neighbours need their own case: the general branch would set a->prev and a->next to a
  // itself. Here p, a, b, q becomes p, b, a, q.
  if (an == b) {
    b->next = a;
    a->prev = b;
  } else {
    b->next = an;
    an->prev = b;
    a->prev = bp;
    bp->next = a;
  }
  b->prev = ap;
  a->next = bn;
}

template <class T>
void Sort_By_Number(Node_List<T>& list) {
  // For 3, 1, 2 the head 3 swaps with 1, giving 1, 3, 2; the second walk swaps 3 with 2. For 2, 2,
  // 1 the first 2 ends up last, behind its equal.
  for (T* n = list.head; n;) {
    T* smaller = n->next;
    while (smaller && smaller->number >= n->number) smaller = smaller->next;
    if (smaller) {
      Swap(list, n, smaller);
      // n now stands further back, so going on from it would skip the nodes that are now before
      // it.
      n = list.head;
    } else {
      n = n->next;
    }
  }
}

template <class T>
void Number_In_List_Order(T* head) {
  int number = 1;
  for (T* n = head; n; n = n->next) n->number = number++;
}

void Show_Item(int item) {
  // Item 0 means the object has no place in the tree.
  if (Get_Load_Tree() && item) showTreeViewElement(Get_Load_Tree(), item, 1);
}

}  // namespace

void Sort_Einwirkungen() { Sort_By_Number(Get_Load_Structure()->einwirkungen); }
void Sort_Lastfaelle() { Sort_By_Number(Get_Load_Structure()->lastfaelle); }
void Sort_Imperfektionen() { Sort_By_Number(Get_Load_Structure()->imperfektionen); }

// Walks down the child folders before numbering its own load cases. With *counter at 5, two cases
// in a child folder and one of its own, the child's get 5 and 6, its own gets 7 and *counter ends
// at 8. The parent links must not form a cycle.
void Renumber_Ordner_Lastfaelle(LastfallordnerNode* folder, int* counter) {
  const Load_Structure* s = Get_Load_Structure();
  for (LastfallordnerNode* child = s->ordner.head; child; child = child->next)
    if (child->parent == folder) Renumber_Ordner_Lastfaelle(child, counter);
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
    if (l->ordner == folder) l->number = (*counter)++;
}

void Renumber_Load_Structure(int actions, int load_cases, int imperfections) {
  Load_Structure* s = Get_Load_Structure();
  if (actions) Number_In_List_Order(s->einwirkungen.head);
  if (load_cases) {
    int counter = 1;
    // One counter runs through all actions. Foldered load cases are numbered through their top
    // folder, so the second inner loop must take only those without a folder, or they would be
    // numbered twice.
    for (EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) {
      for (LastfallordnerNode* o = s->ordner.head; o; o = o->next)
        if (o->einwirkung == e && !o->parent) Renumber_Ordner_Lastfaelle(o, &counter);
      for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
        if (l->einwirkung == e && !l->ordner) l->number = counter++;
    }
    for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
      if (!l->einwirkung) l->number = counter++;
  }
  if (imperfections) Number_In_List_Order(s->imperfektionen.head);
  // Runs even when load cases were not chosen. Actions and imperfections need no sorting, since
  // their numbers follow the list order.
  Sort_Lastfaelle();
}

int Renumber_Objects() {
  static Editor_Sheet_Place place;
  const Load_Structure* s = Get_Load_Structure();
  const int counts[3] = {s->einwirkungen.count, s->lastfaelle.count, s->imperfektionen.count};
  const char* const names[3] = {"Einwirkungen", "Lastfälle", "Imperfektionen"};
  int boxes[3];

  Editor_Sheet sheet;
  Open_Editor_Sheet(&place, 313, 232, "Objekte neu durchnumerieren", "XEINW_RENUMBER", &sheet);
  const char* const lines[4] = {"Bei Bestätigung des Eigenschaftsblattes werden",
                                "die unten ausgewählten Objekttypen in der",
                                "Reihenfolge ihres Auftretens im Baumfenster", "mit '1' beginnend neu durchnumeriert."};
  for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS(sheet.x0 + 14, sheet.y0 + 40 + 14 * i, lines[i], 4098, BLACK_CI);
  const int greyed = Nearest_Color_Index(140, 140, 140);
  for (int k = 0; k < 3; ++k) {
    const int y = sheet.y0 + 108 + 26 * k;
    // A kind without objects starts unticked and gets a button of state -1, so its renumbering is
    // not asked for. The buttons hold pointers into boxes, which must live until the sheet has
    // run.
    boxes[k] = counts[k] > 0;
    Add_Logical_Button_to_PS(sheet.x0 + 40, y, boxes[k] ? 1 : -1, 10 + k, &boxes[k], 0, 0, nullptr, nullptr);
    Draw_Funny_Text_to_PS(sheet.x0 + 66, y + 12, names[k], 4098, boxes[k] ? BLACK_CI : greyed);
  }
  sheet.mouse_on_ok = 1;
  if (Run_Editor_Sheet(&place, &sheet) != EDITOR_SHEET_OK) return 0;

  // The answer is handed back to pxBuff at the end; a return added in between would have to do the
  // same.
  const int buffering = pxBuff(-1);
  Renumber_Load_Structure(boxes[0], boxes[1], boxes[2]);
  // The labels contain the numbers, so the items are made anew. The tree_item handles read below
  // are therefore the new ones; the nodes themselves stay the same.
  Rebuild_Load_Tree(1);
  // The shown pages carry the new numbers.
  if (const EinwirkungNode* e = s->einwirkungen.current; e && e->tree_item) {
    Redisplay_Einwirkung_Page();
    Show_Item(e->tree_item);
  }
  if (const LastfallNode* l = s->lastfaelle.current; l && l->tree_item) {
    Redisplay_Lastfall_Page();
    Show_Item(l->tree_item);
  }
  if (const ImperfektionNode* m = s->imperfektionen.current) Show_Item(m->tree_item);
  pxBuff(buffering);
  return 1;
}
