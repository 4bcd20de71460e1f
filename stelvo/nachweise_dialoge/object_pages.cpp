// The envelope-rule, combination and generation-rule pages (see
// object_pages.h).
#include "stelvo/nachweise_dialoge/object_pages.h"

#include <cstdio>
#include <cstdlib>

#include "platform/window/zelkwin.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"

namespace {

// Both accessors dereference without a test, so the editor state and the current records must
// exist before a page function runs. The pages share them: each page leaves its object and its
// delete lock there for later calls.
Nachweis_Editor& E() { return *Nachweis_Editor_State(); }
Nachweis_Current& Cur() { return *Nachweis_Current_Records(); }

constexpr int LIGHT = 4098;
// Column indices of the factor table. The values array in Show_Extremierung_Page has to keep this
// order: object number, the two psi factors, then the upper and lower gamma.
enum { ENV_NUMBER = 0, ENV_PSI_DOM = 1, ENV_PSI_SUB = 2, ENV_GAMMA_SUP = 3, ENV_GAMMA_INF = 4 };

// A value's place behind its label: where the layout puts it, or further
// right when the label reaches beyond.
int After_Label(int label_x, const char* label, int value_x) {
  // The width depends on the selected font, so the font is set before measuring, and it stays
  // selected afterwards. With a label at 272 and a value place of 360, a label 70 wide ends at 348
  // and the value stays at 360; one 100 wide ends at 378 and pushes the value there.
  pxSFnt(4096);
  const int end = label_x + pxTextWidth(label, -1) + 6;
  return end > value_x ? end : value_x;
}

// The heading of a page and the line with the owning check's name.
void Page_Heading(int y, const char* title, const char* word, int label_x, const char* owner_label, int owner_x,
                  const char* owner) {
  // The word repeats the start of the title one pixel further right, so the two overlap. The other
  // lines hang on y: with 92 the owner line lies at 141 and the rule below it at 153.
  Page_Text(272, y, title);
  Page_Text(273, y, word);
  Page_Text(label_x, y + 49, owner_label);
  Page_Text(After_Label(label_x, owner_label, owner_x), y + 49, owner, 1, true);
  Page_Line(275, y + 61, 588, y + 61);
}

// Names longer than the buffer are cut to size - 1 characters; the result is terminated either
// way.
void Copy_Name(char* out, int size, const char* name) { std::snprintf(out, static_cast<size_t>(size), "%s", name); }

}  // namespace

void Show_Lastkollektiv_Page(LastkollektivNode* l) {
  if (!l) return;
  Open_Nachweis_Page(NACHWEIS_ITEM_LKOM, l->number);
  E().lkom_number = l->number;
  Copy_Name(E().lkom_name, sizeof E().lkom_name, l->name);
  Page_Heading(92, "Lastkollektiv   (Nummer und Bezeichnung)", "Lastkollektiv", 272, "zum Nachweis:", 360,
               l->owner ? l->owner->name : "");
  Page_Text(285, 173, "Lastf.");
  Page_Text(358, 173, "\xB8" /* psi */);
  Page_Text(422, 171, "\xC0" /* gamma */);
  Page_Text(430, 176, "F");
  Page_Text(489, 173, "Faktor");
  Draw_Funny_Area_to_PS(1, Page_X(554), Page_Y(273), Page_X(593), Page_Y(305), 0);
  // The signs between the columns belong to the table's rows: drawn, not
  // kept as texts of the sheet.
  pxSFnt(4096);
  pxFgc(BLACK_CI);
  // The signs cover a fixed twelve rows, 18 pixels apart (196 to 394), however many lines the
  // combination has. The step must match the row height of the table.
  for (int k = 0; k < 12; ++k) {
    pxText(Page_X(465), Page_Y(196 + 18 * k), "=", -1);
    pxText(Page_X(396), Page_Y(196 + 18 * k), "·", -1);
  }
  pxFlsh();
  Fill_Combination_Table(l);
  for (int code : {NE_LKOM_NUMBER, NE_LKOM_NAME, NE_LKOM_TABLE, NE_LKOM_DUPLICATE, NE_LKOM_OVERVIEW, NE_LKOM_FILL})
    Change_Activity_PS(code, 1);
  Set_Combination_Table_Mode(E().table_mode);
  // The neighbours in the chain decide: at either end the button towards the missing one gets -1.
  Change_Activity_PS(NE_LKOM_NEXT, l->next ? 1 : -1);
  Change_Activity_PS(NE_LKOM_PREVIOUS, l->prev ? 1 : -1);
  Cur().lkom = l;
  E().delete_lock = (E().flags & NEF_NO_NEW_LKOM) ? 1 : 0;
}

// Showing a rule can change it: the type section below may overwrite kind and auto_kind. The
// activity of the table and the strokes through its columns depend on the resulting kind, so they
// have to come after that section.
void Show_Extremierung_Page(Extremierungsvorschrift* r) {
  if (!r) return;
  Open_Nachweis_Page(NACHWEIS_ITEM_EXTR, r->number);
  Nachweis_Editor& e = E();
  e.extr_number = r->number;
  Copy_Name(e.extr_name, sizeof e.extr_name, r->name);
  e.extr_kind = r->kind;
  Page_Text(270, 96, "Extremierungsvorschrift  (Nr. und Bezeichnung)");
  Page_Text(271, 96, "Extremierungsvorschrift");
  Page_Text(272, 145, "zum Nachweis:");
  Page_Text(After_Label(272, "zum Nachweis:", 360), 145, r->owner ? r->owner->name : "", 1, true);
  Page_Line(273, 157, 586, 157);
  Page_Text(291, 180, "Typ:");
  Page_Text(291, 214, "Überlagerungsregel:");
  Page_Text(291, 231, "formuliert auf der Basis von");
  Page_Text(After_Label(291, "formuliert auf der Basis von", 469), 231, r->basis ? "Lastfällen" : "Einwirkungen");
  if (r->basis)
    Page_Text(305, 259, "Lf.");
  else
    Page_Text(296, 259, "Einw.");
  // Rule 8 works without psi factors, so their headings are left out here and their two columns
  // are disabled further down.
  const bool characteristic = r->rule == 8;
  if (!characteristic) {
    Page_Text(351, 258, "\xB8" /* psi */);
    Page_Text(402, 258, "\xB8" /* psi */);
  }
  Page_Text(459, 256, "\xC0" /* gamma */);
  Page_Text(467, 261, "F");
  Draw_Funny_Text_to_PS(Page_X(474), Page_Y(262), "sup", LIGHT, 1);
  Page_Text(510, 256, "\xC0" /* gamma */);
  Page_Text(518, 261, "F");
  Draw_Funny_Text_to_PS(Page_X(526), Page_Y(262), "inf", LIGHT, 1);
  const char* rule_text = "";
  const char *sub1 = nullptr, *sub2 = nullptr;
  // The values are compared whole, so a combination of them lands in the default: empty rule text
  // and no subscripts. sub1 and sub2 are set together, which is why testing sub1 is enough later.
  // Rule 4, for example, puts NK and HK under the psi signs.
  switch (r->rule) {
    case 1: rule_text = "DIN 1055-100", sub1 = "dom", sub2 = "sub"; break;
    case 2: rule_text = "Eurocode", sub1 = "dom", sub2 = "sub"; break;
    case 16: rule_text = "DIN 1072", sub1 = "dom", sub2 = "sub"; break;
    case 32: rule_text = "Brückenbau", sub1 = "dom", sub2 = "sub"; break;
    case 4: rule_text = "DIN 18800", sub1 = "NK", sub2 = "HK"; break;
    case 8: rule_text = "\"charakteristisch\""; break;
    default: break;
  }
  Page_Text(After_Label(291, "Überlagerungsregel:", 469), 214, rule_text);
  if (sub1) {
    Draw_Funny_Text_to_PS(Page_X(360), Page_Y(261), sub1, LIGHT, 1);
    Draw_Funny_Text_to_PS(Page_X(411), Page_Y(261), sub2, LIGHT, 1);
  }
  Change_Activity_PS(NE_EXTR_NUMBER, 1);
  Change_Activity_PS(NE_EXTR_NAME, 1);
  const int automatic = Nachweis_Module_Params()->auto_envelopes;
  // Needs both the module setting and a mark on the rule. With the setting on and auto_kind 2, the
  // rule becomes kind 1, the text names the exceptional case, and the three type buttons get 0.
  if (automatic != 0 && r->auto_kind) {
    r->kind = 1;
    const char* text = r->auto_kind == 1   ? "automatisch, ständig und vorübergehend"
                       : r->auto_kind == 2 ? "automatisch, außergewöhnlich"
                       : r->auto_kind == 4 ? "automatisch, Norddeutsche Tiefebene"
                       : r->auto_kind == 8 ? "automatisch, Erdbeben"
                                           : "";
    Page_Text(After_Label(291, "Typ:", 320), 180, text);
    for (int code : {NE_EXTR_STANDARD, NE_EXTR_USER, NE_EXTR_MORE}) Change_Activity_PS(code, 0);
  } else {
    // With the setting off the mark is erased from the rule itself, not merely hidden on the page.
    if (automatic == 0) r->auto_kind = 0;
    // When the owning check uses automatic rules, an unmarked rule cannot be the standard one: it
    // is forced to kind 2 and the standard button is disabled.
    if (Uses_Auto_Extremierungen(r->owner)) {
      r->kind = 2;
      Change_Activity_PS(NE_EXTR_STANDARD, -1);
    } else {
      Change_Activity_PS(NE_EXTR_STANDARD, 1);
    }
    Change_Activity_PS(NE_EXTR_USER, 1);
    Change_Activity_PS(NE_EXTR_MORE, r->kind == 1 ? -1 : 1);
  }
  // Filling writes only the rows this rule has, so rows of a longer rule shown before would remain
  // without this. A rule without lines leaves the table empty.
  Destroy_Tabel_Contents(NE_EXTR_TABLE);
  for (int k = 0; r->lines && k < r->line_count; ++k) {
    const Extremierungsfaktor& f = r->lines[k];
    const double values[5] = {static_cast<double>(f.object), f.t_dom, f.t_sub, f.t_sup, f.t_inf};
    for (int c = 0; c < 5; ++c) Fill_Doub_Column_of_Tabel(NE_EXTR_TABLE, c, k, values[c]);
  }
  Re_Check_Tabel(NE_EXTR_TABLE);
  Change_Activity_PS(NE_EXTR_TABLE, r->kind == 1 ? -1 : 1);
  int activity[5], colour[5];
  for (int c = 0; c < 5; ++c) {
    const bool crossed = characteristic && (c == ENV_PSI_DOM || c == ENV_PSI_SUB);
    activity[c] = crossed ? -1 : 1;
    colour[c] = crossed ? EDIT_BG_CI : BLACK_CI;
  }
  Set_Tabel_Columns_Activity(NE_EXTR_TABLE, 5, activity, colour);
  if (characteristic && r->kind != 1) {
    // The psi columns do not take part: crossed out.
    pxFgc(Nearest_Color_Index(140, 140, 140));
    // Eight strokes, 18 pixels apart from 277 to 403, each running across both psi columns.
    for (int k = 0; k < 8; ++k) pxLine(Page_X(341), Page_Y(277 + 18 * k), Page_X(440), Page_Y(277 + 18 * k));
    pxFlsh();
  }
  // Show_Current_Extremierung redraws from this pointer, so it must not outlive the rule.
  Cur().extr = r;
  E().delete_lock = (E().flags & NEF_NO_NEW_EXTR) ? 1 : 0;
}

int Show_Current_Extremierung() {
  Extremierungsvorschrift* r = Cur().extr;
  if (!r) return 0;
  Show_Extremierung_Page(r);
  return 1;
}

int Generierung_Count_Text(int n, char* text, int size) {
  int limit = 0;
  Get_Lkom_Limits(&limit, nullptr, nullptr, nullptr);
  const size_t room = static_cast<size_t>(size);
  // The limit applies to the absolute value and is itself still allowed. With a limit of 100, 40
  // gives "40 Lastkollektive", -40 gives "über 40 Lastkollektive", and both 101 and -150 give the
  // refusal and return 1.
  if (std::abs(n) > limit) {
    std::snprintf(text, room, "zu viele Lastkollektive");
    return 1;
  }
  if (n >= 1)
    std::snprintf(text, room, "%d Lastkollektive", n);
  else
    std::snprintf(text, room, "über %d Lastkollektive", std::abs(n));
  return 0;
}

void Show_Generierung_Page(Generierungsvorschrift* g) {
  if (!g) return;
  Open_Nachweis_Page(NACHWEIS_ITEM_GEN, g->number);
  E().gen_number = g->number;
  Copy_Name(E().gen_name, sizeof E().gen_name, g->name);
  Page_Heading(92, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)", "Lastkollektiv-Generierungsvorschrift",
               274, "für den Nachweis:", 386, g->owner ? g->owner->name : "");
  Page_Text(324, 231, "Entsprechend der aktuellen optionalen");
  Page_Text(317, 251, "Einstellungen der Generierungsvorschrift");
  Page_Text(339, 271, "ergeben sich");
  char text[64];
  // The count behind "ergeben sich", further right when the label is wider.
  const int x = After_Label(339, "ergeben sich", 417);
  if (Generierung_Count_Text(g->generated, text, sizeof text)) {
    pxSFnt(4096);
    const int width = pxTextWidth(text, -1);
    pxFgc(RED_CI);
    // The red box has to be drawn before the white text, or it would cover it. It follows the
    // measured width: a text 150 wide at x 417 gets a box from 415 to 570.
    pxRect(Page_X(x - 2), Page_Y(259), Page_X(x + width + 3), Page_Y(275));
    pxFlsh();
    Page_Text(x, 271, text, WHITE_CI, true);
  } else {
    Page_Text(x, 271, text, 1, true);
  }
  Draw_Generation_Page_Panel();
  for (int code : {NE_GEN_NUMBER, NE_GEN_NAME, NE_GEN_LIST, NE_GEN_EDIT}) Change_Activity_PS(code, 1);
  Cur().gen = g;
  E().delete_lock = (E().flags & NEF_NO_GEN_STORE) ? 1 : 0;
}
