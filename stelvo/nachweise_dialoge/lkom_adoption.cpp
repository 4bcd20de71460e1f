// The adoption of generated combinations (see lkom_adoption.h).
#include "stelvo/nachweise_dialoge/lkom_adoption.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise_dialoge/lkom_overview.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise_dialoge/rule_sheet.h"

namespace {

// Settles what becomes of the generated combinations. The limits and the number found decide which
// ways are offered and which one is chosen beforehand; the sheet lets the user change that and
// writes the choice and the deletion mark into the caller's record. Carrying it out is a second
// step, Adopt_Generated_Lkoms, to be called after the sheet was left with OK. Until then the
// candidates stay in a scratch check, from which they are either moved to the real check or
// cleared in favour of a stored rule. The last steps set the current records and build the tree
// again.
constexpr int WIDTH = 428, HEIGHT = 380;
constexpr int FONT = 0x1000;
constexpr int TEXT_X = 100;
constexpr int EXPLAIN_TEXT_X = 74;
constexpr int EXPLAIN_TOP = 222, EXPLAIN_BOTTOM = 300;
constexpr const char* PICTURE = "nchwgene.bmp";
constexpr int PICTURE_PART = 72;  // the picture holds two parts of 80 x 72: generate now, store a rule
enum { ID_CHOICE = 1, ID_OVERVIEW = 2, ID_OK = 10, ID_CANCEL = 11, ID_MOVED = 12 };

// Whether rules may be stored, the editor's page function and where the
// user left the sheet.
struct Uebernahme {
  int rule_storing_allowed = 1;
  Lkom_Adoption_Page_Fct page_fct = nullptr;
  Sheet_Place place;
};
Uebernahme U;

// The symbol of the overview button: a small table.
// clang-format off
const unsigned char TABLE_BITS[16 * 3] = {
  0xFF,0xFF,0xFF, 0x80,0x00,0x01, 0xBF,0xFF,0xFD, 0x80,0x00,0x01, 0xFF,0xFF,0xFF, 0x88,0x88,0x89,
  0x88,0x88,0x89, 0xFF,0xFF,0xFF, 0x88,0x88,0x89, 0x88,0x88,0x89, 0xFF,0xFF,0xFF, 0x88,0x88,0x89,
  0x88,0x88,0x89, 0xFF,0xFF,0xFF, 0x00,0x00,0x00, 0x00,0x00,0x00,
};
// clang-format on
const PS_RASTER TABLE_RASTER = {24, 16, 3, TABLE_BITS, -1};

// X and Y add the displacement, so that whatever the program draws itself lands on the sheet after
// a move too. The list index must be valid in choices, which holds at least the entry for
// generating now.
struct Sheet {
  int x0 = 0, y0 = 0, dx = 0, dy = 0;
  int list_index = 0;
  std::vector<int> choices;  // list entry -> LKOM_ADOPT_*
  int X(int x) const { return x0 + dx + x; }
  int Y(int y) const { return y0 + dy + y; }
};

// A text of the sheet, kept inside it.
void Text(const Sheet& s, int x, int y, const char* text, bool bold = false) {
  int v0, v1, v2, v3;
  pxQVwp(&v0, &v1, &v2, &v3);
  pxView(s.X(0), s.Y(0), s.X(WIDTH - 1), s.Y(HEIGHT - 1));
  Pop_RFont(FONT);
  pxFgc(BLACK_CI);
  pxText(s.X(x), s.Y(y), text, -1);
  // Bold is made by drawing the text a second time one pixel to the right.
  if (bold) pxText(s.X(x) + 1, s.Y(y), text, -1);
  Push_RFont();
  pxView(v0, v1, v2, v3);
}

void Draw_Explanation(const Sheet& s) {
  pxFgc(Inquire_Prop_Sheet_Face_Colour());
  // The previous explanation is wiped first, since texts are drawn without a background. Five
  // lines at 236, 251, 266, 281 and 296 fit into the block, which ends at 300.
  pxRect(s.X(12), s.Y(EXPLAIN_TOP), s.X(WIDTH - 13), s.Y(EXPLAIN_BOTTOM));
  const int choice = s.choices[s.list_index];
  static const char* const NOW[] = {"Alle sich ergebenden Lastkollektive werden jetzt",
                                    "erzeugt und erscheinen sofort im Objektfenster", "der Nachweisverwaltung.",
                                    "Vorteil:  Lastkollektive können einzeln ausgewählt,",
                                    "nachbearbeitet oder gelöscht werden."};
  static const char* const RULE[] = {"Im Objektfenster der Nachweisverwaltung erscheint",
                                     "das nebenstehende Symbol. Die Durchführung der",
                                     "Generierungsvorschrift erfolgt im Rechenprogramm.",
                                     "Vorteil:  Die Generierungsvorschrift kann zu einem",
                                     "späteren Zeitpunkt geändert werden."};
  static const char* const NOTHING[] = {"Es existiert im aktuell bearbeiteten Modul",
                                        "keine Methode, die so viele Lastkollektive", "verwalten kann.",
                                        "Verringern Sie die Anzahl der Lastkollektive!"};
  if (choice == LKOM_ADOPT_NOTHING) {
    for (int k = 0; k < 4; ++k) Text(s, 20, EXPLAIN_TOP + 14 + 15 * k, NOTHING[k], k == 3);
  } else {
    // Picks the upper part of the picture, rows 0 to 71, or the lower one, rows 72 to 143. Source
    // and target are both 56 by 72 pixels, so nothing is scaled.
    const int top = choice == LKOM_ADOPT_NOW ? 0 : PICTURE_PART;
    // The middle of the part beside the lines.
    pxDrawPartialTransparentDIB(PICTURE, 8, top, 63, top + PICTURE_PART - 1, s.X(12), s.Y(EXPLAIN_TOP + 4),
                                s.X(67), s.Y(EXPLAIN_TOP + 4 + PICTURE_PART - 1), 201, -1, 255, 255, 255);
    const char* const* lines = choice == LKOM_ADOPT_NOW ? NOW : RULE;
    for (int k = 0; k < 5; ++k) Text(s, EXPLAIN_TEXT_X, EXPLAIN_TOP + 14 + 15 * k, lines[k]);
  }
  pxFlsh();
}

// The texts the program draws itself (again after a move).
void Draw_Texts(const Sheet& s, int found) {
  pxDrawTransparentDIB(PICTURE, s.X(14), s.Y(40), s.X(93), s.Y(40 + 2 * PICTURE_PART - 1), 201, -1, 255, 255, 255);
  Text(s, TEXT_X, 46, "Wählen Sie eine der folgenden Möglichkeiten");
  pxFgc(BLACK_CI);
  pxFrame(s.X(TEXT_X), s.Y(128), s.X(WIDTH - 16), s.Y(186));
  Text(s, TEXT_X + 8, 144, "Unter Berücksichtigung der aktuell definierten");
  Text(s, TEXT_X + 8, 159, "Einschränkungen ergeben sich");
  char count[64];
  Lkom_Adoption_Count_Text(found, count, sizeof count);
  Text(s, TEXT_X + 8, 177, count, true);
  Text(s, 52, 318, "Klicken Sie auf das nebenstehende Symbol, um die");
  Text(s, 52, 332, "sich aktuell ergebenden Lastkollektive einzusehen.");
  Draw_Explanation(s);
}

void Message(std::initializer_list<const char*> lines) {
  Init_Message();
  for (const char* l : lines) Fill_Message(l);
  Draw_Message();
}

void Show_Candidates() {
  Nachweis_Current* current = Nachweis_Current_Records();
  // The overview takes no argument and is led by the current record, so the first candidate is put
  // there for the call. It is taken out again because the candidates may soon be moved or freed.
  current->lkom = Generated_Lkom_Check()->lkom_head;
  Show_Lkom_Overview();
  current->lkom = nullptr;
}

void Free_Combinations(NachweisNode* check) {
  while (check->lkom_head) Free_LastkollektivNode(check->lkom_head);
  check->n_lkom = 0;
}

// The candidates move to the end of the check's list; all its combinations
// are numbered from 1 in list order.
void Take_Candidates(NachweisNode* check) {
  // The scratch list must not be empty, as its head is linked to the check's tail; the caller
  // tests this. With 3 combinations in the check and 2 candidates the list then holds 5, numbered
  // 1 to 5.
  NachweisNode* scratch = Generated_Lkom_Check();
  if (check->lkom_tail) {
    check->lkom_tail->next = scratch->lkom_head;
    scratch->lkom_head->prev = check->lkom_tail;
  } else {
    check->lkom_head = scratch->lkom_head;
  }
  check->lkom_tail = scratch->lkom_tail;
  check->n_lkom += scratch->n_lkom;
  // The nodes now belong to the check. Emptying the scratch list keeps a later clearing of it from
  // freeing them.
  scratch->lkom_head = scratch->lkom_tail = nullptr;
  scratch->n_lkom = 0;
  int number = 0;
  for (LastkollektivNode* l = check->lkom_head; l; l = l->next) {
    l->number = ++number;
    l->owner = check;
  }
}

}  // namespace

void Set_Lkom_Rule_Storing_Allowed(int allowed) { U.rule_storing_allowed = allowed != 0; }
void Set_Lkom_Adoption_Page_Fct(Lkom_Adoption_Page_Fct fct) { U.page_fct = fct; }
void Reset_Lkom_Adoption() { U = Uebernahme{}; }

// With a rule limit of 1000, an immediate limit of 100 and storing allowed, 50 combinations permit
// both ways and the rule is preselected; 500 leave just the rule; 5000 leave neither, so the
// answer is LKOM_ADOPT_NOTHING. With a rule limit of 0 storing is not offered, and 50 lead to
// generating now.
Lkom_Adoption_Offer Lkom_Adoption_Offer_For(int found, bool editing_rule) {
  int rule_limit = 0, immediate = 0;
  Get_Lkom_Limits(&rule_limit, nullptr, nullptr, &immediate);
  Lkom_Adoption_Offer o;
  o.store_offered = rule_limit > 0 && U.rule_storing_allowed;
  o.now_possible = found <= immediate;
  o.rule_possible = o.store_offered && found <= rule_limit;
  o.preselected = o.store_offered && (o.rule_possible || editing_rule) ? LKOM_ADOPT_RULE : LKOM_ADOPT_NOW;
  // Overrides the line above: a way that exceeds the immediate limit must not be preselected.
  if (!o.now_possible) o.preselected = o.rule_possible ? LKOM_ADOPT_RULE : LKOM_ADOPT_NOTHING;
  return o;
}

void Lkom_Adoption_Count_Text(int found, char* text, int size) {
  int limit = 0;
  Get_Lkom_Limits(nullptr, &limit, nullptr, nullptr);
  // The limit itself is still told exactly: with a limit of 9999 the number 9999 appears as it is,
  // and 10000 gives "über 9999".
  if (found > limit) std::snprintf(text, size, "über %d Lastkollektive.", limit);
  else std::snprintf(text, size, "%d Lastkollektive.", found);
}

int Ask_Lkom_Adoption(Lkom_Adoption* a) {
  const int n = a->found;
  const Lkom_Adoption_Offer offer = Lkom_Adoption_Offer_For(n, a->edited != nullptr);
  const bool store_offered = offer.store_offered, now_possible = offer.now_possible;
  const bool rule_possible = offer.rule_possible;

  Sheet s;
  // The choices must be added in the same order as the texts of the string list below, because the
  // list's index is looked up here. The blank entry stands for LKOM_ADOPT_NOTHING.
  s.choices.push_back(LKOM_ADOPT_NOW);
  if (store_offered) s.choices.push_back(LKOM_ADOPT_RULE);
  if (!now_possible && !rule_possible) s.choices.push_back(LKOM_ADOPT_NOTHING);
  auto index_of = [&s](int choice) {
    for (size_t i = 0; i < s.choices.size(); ++i)
      if (s.choices[i] == choice) return static_cast<int>(i);
    return 0;
  };
  s.list_index = index_of(offer.preselected);
  // True exactly when neither way is possible. List, check box and OK button then get -1 as their
  // state in place of 1, which leaves cancel as the way out.
  const bool blocked = offer.preselected == LKOM_ADOPT_NOTHING;
  // The mark is cleared at each run, so deletion has to be ticked anew every time.
  a->delete_existing = 0;

  Define_Sheet_At_Place(U.place, WIDTH, HEIGHT, "Übernahmemodus", 12, &s.x0, &s.y0, &s.dx, &s.dy);
  const int list = Add_Stringlist_to_PS(s.X(TEXT_X), s.Y(56), blocked ? -1 : 1, ID_CHOICE, 32,
                                        static_cast<int>(s.choices.size()), 3, &s.list_index);
  const int red = Nearest_RGB_Color(255, 0, 0);
  Fill_Stringlist_of_PS(list, now_possible ? BLACK_CI : red, "Generierung jetzt durchführen");
  if (store_offered) Fill_Stringlist_of_PS(list, rule_possible ? BLACK_CI : red, "Generierungsvorschrift speichern");
  if (blocked) Fill_Stringlist_of_PS(list, BLACK_CI, " ");
  // Without a check, or with one that has no combinations, there is nothing to delete and the box
  // is inactive.
  const int owns = a->check && a->check->lkom_head ? 1 : -1;
  const int box = Add_Logical_Button_to_PS(s.X(20), s.Y(196), blocked ? -1 : owns, 0, &a->delete_existing, 0, 0,
                                           nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(box, "bestehende Lastkollektive zum Nachweis vorher löschen", FONT, 2);
  Add_Single_Button_to_PS(s.X(14), s.Y(308), 1, ID_OVERVIEW, nullptr, &TABLE_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS(s.X(14), s.Y(HEIGHT - 32), 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(s.X(WIDTH / 2 - 10), s.Y(HEIGHT - 32), 1, 0, 0, "");
  Add_Single_Button_to_PS(s.X(WIDTH - 44), s.Y(HEIGHT - 32), blocked ? -1 : 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(ID_CANCEL);
  // Moving the sheet ends the wait with this code, so that the texts drawn by the program can be
  // drawn at the new place.
  Set_MoveButton_ReturnCode(ID_MOVED);
  Activate_Prop_Sheet();
  Show_Chosen_Entry_of_Stringlist_PS(list);
  Draw_Texts(s, n);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

  int id;
  while ((id = Edit_Prop_Sheet()) != ID_OK && id != ID_CANCEL) {
    if (id == ID_MOVED) {
      Draw_Texts(s, n);
    } else if (id == ID_OVERVIEW) {
      Show_Candidates();
    } else if (id == ID_CHOICE) {
      if (s.choices[s.list_index] == LKOM_ADOPT_NOW && !now_possible) {
        Message({"Es ergeben sich zu viele", "Lastkollektive für die", "ausgewählte Methode!"});
        // The rule is present in the list here: generating now is impossible, and were the rule
        // impossible too, the list would be inactive.
        s.list_index = index_of(LKOM_ADOPT_RULE);
        Show_Chosen_Entry_of_Stringlist_PS(list);
      } else if (s.choices[s.list_index] == LKOM_ADOPT_NOW && a->edited) {
        // A warning alone; the choice stands. The edited rule is given up later, in
        // Adopt_Generated_Lkoms.
        Message({"Die Lastkollektive ergeben sich aus einer bereits",
                 "definierten Lastkollektiv-Generierungsvorschrift.",
                 "Wenn Sie \"Generierung jetzt durchführen\" wählen,", "werden die Lastkollektive erzeugt und die",
                 "Generierungsvorschrift aufgegeben."});
      }
      // Comes after a possible correction of the index, so the explanation fits the entry that is
      // really chosen.
      Draw_Explanation(s);
    }
  }
  Remember_Sheet_Place(&U.place, s.x0, s.y0, WIDTH, HEIGHT, s.dx, s.dy);
  Undefine_Prop_Sheet();
  // The choice is filled in on cancel as well, so the caller must go by the returned value.
  a->choice = s.choices[s.list_index];
  return id == ID_OK;
}

void Adopt_Generated_Lkoms(const Lkom_Adoption& a) {
  NachweisNode* check = a.check;
  Generierungsvorschrift* rule = nullptr;
  if (a.choice == LKOM_ADOPT_NOW) {
    // Must come before the candidates are taken over; afterwards they would be in the same list
    // and be freed with the old ones.
    if (a.delete_existing) Free_Combinations(check);
    if (Generated_Lkom_Check()->lkom_head) {
      // The edited rule is given up just when there are candidates to replace it; an empty result
      // leaves it in place.
      if (a.edited) Free_Generierungsvorschrift(a.edited);
      Take_Candidates(check);
    } else {
      Clear_Generated_Lkoms();
    }
  } else if (a.choice == LKOM_ADOPT_RULE) {
    if (a.delete_existing) Free_Combinations(check);
    // A stored rule is carried out later by the calculation program, so the candidates are not
    // needed any more.
    Clear_Generated_Lkoms();
    rule = Store_Generierungsvorschrift(check, a.edited);
  }
  Free_Lkom_Window_Lists();

  // The records are set anew before the tree is built, since the old ones may point to
  // combinations or a rule freed above. The current rule is null unless one was stored.
  Nachweis_Current* current = Nachweis_Current_Records();
  current->check = check;
  current->extr = nullptr;
  current->lkom = nullptr;
  current->gen = rule;
  Clear_Nachweis_Tree(0);
  Build_Nachweis_Tree(1);
  // Called last, when records and tree are up to date, and skipped if no page function was set.
  if (U.page_fct) U.page_fct(check, rule);
}
