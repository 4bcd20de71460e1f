/*
 * Draws the sheet pages on which the partial safety factors of DIN 1054:2010 and 2021 are edited,
 * one for actions and one for resistances. The four entry points at the end only choose the
 * edition and call a shared page builder. A builder draws the head first, because a pending
 * restore must change the set before any factor is shown, and then adds the blocks that
 * Anzeige_Maske switches on. A running y coordinate closes the gaps of absent blocks, and the
 * builder returns the offset of the last item from the page's y. Between builds, only the restore
 * requests are kept here.
 */
#include "stelvo/boden/tsb_blatt.h"

#include "platform/window/colour.h"
#include "platform/window/zelkwin.h"
#include "stelvo/boden/beiwert_feld.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

const char* const GAMMA = "\300";  // the page font's gamma
// Used by the shear-strength and pull-out rows only. The other rows have the same step of 21
// written into their offsets, so changing this constant alone would make the spacing uneven.
constexpr int ROW_STEP = 21;
// Left edges of the fields, 50 apart. The headings in draw_head use the same step and offset from
// their own start of 360, so both must be moved together.
constexpr int FIELD_X[TSB_SITUATIONEN] = {350 + BEIWERT_SPALTEN_VERSATZ, 400 + BEIWERT_SPALTEN_VERSATZ, 450 + BEIWERT_SPALTEN_VERSATZ, 500 + BEIWERT_SPALTEN_VERSATZ};

// Restore requests: a click on a page's active link stores the page's token
// in its slot; the next build of that page restores and empties the slot.
struct Restore {
  // Only the address of the token matters here; its value is not read.
  int token;
  void* slot;
};
// One entry per edition and side keeps a click on one page from restoring another. The entries are
// static because their addresses are given to the link and must still be valid when a later build
// looks at the slot.
Restore g_restore[2][2];  // [edition 2021][resistances]

// What the drawing helpers share during one build. The set is the caller's and is changed in
// place; y is missing because it moves on from row to row.
struct Page {
  int edition_2021;
  bool resistances;
  Teilsicherheitsbeiwerte_Satz* set;
  int x;
};

// A row's symbols: up to three gammas with their subscripts; one stands at
// x + 280, several from x + 263 separated by ", " (both moved right by the
// column offset).
struct Symbols {
  // Unused entries must be null and stand at the end, since the count stops at the first null. An
  // initialiser such as {{"G"}} fills the rest with null by itself.
  const char* sub[3];
};

void draw_symbols(const Page& p, int y, const Symbols& s) {
  int n = 0;
  while (n < 3 && s.sub[n]) ++n;
  // One symbol starts at 280, two or three start at 263 to gain room; from there the width
  // returned by each label moves x on.
  int x = p.x + (n == 1 ? 280 : 263) + BEIWERT_SPALTEN_VERSATZ;
  for (int i = 0; i < n; ++i) {
    if (i > 0) x += Sheet_Label_Plain(x, y, ", ", nullptr);
    x += Sheet_Label_Unit(x, y, GAMMA, s.sub[i], nullptr);
  }
}

// One factor row: label, symbols and the four situation fields.
void draw_row(const Page& p, int y, int row, const char* label, const Symbols& s) {
  Sheet_Label_Plain(p.x, y, label, nullptr);
  draw_symbols(p, y, s);
  double* values = p.resistances ? p.set->Gamma_Widerstand : p.set->Gamma_Einwirkung;
  for (int c = 0; c < TSB_SITUATIONEN; ++c) {
    const double standard = p.resistances ? Tsb_Default_Widerstand(p.edition_2021, row, c)
                                          : Tsb_Default_Einwirkung(p.edition_2021, row, c);
    // The field gets the address of the factor inside the set, not a copy. Situation c of a row is
    // at 4 * row + c, so row 5 with c = 2 is element 22.
    double* value = &values[TSB_SITUATIONEN * row + c];
    Sheet_Beiwert_Feld(p.x + FIELD_X[c], y, value, standard, p.resistances);
  }
}

// Restore request, title, restore link, citation, column headings and lines.
void draw_head(const Page& p, int y, const char* title, int title_dx, const char* citation, int citation_dx) {
  Restore& r = g_restore[p.edition_2021][p.resistances];
  // The slot holds the address of this page's own token only after its link was clicked. The
  // current mask is passed back in because the Init functions always write the mask; only the
  // factors of this page's side are reset. According to tsb.h, every row switch is turned on as
  // well.
  if (r.slot == &r.token) {
    const int mask = p.set->Anzeige_Maske;
    if (p.edition_2021)
      Init_Teilsicherheitsbeiwerte_2021(p.set, !p.resistances, p.resistances, mask);
    else
      Init_Teilsicherheitsbeiwerte(p.set, !p.resistances, p.resistances, mask);
  }
  // Without this, each later build would restore again and wipe out new entries.
  r.slot = nullptr;

  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
  Sheet_Boxed_Label(p.x + title_dx, y, title, nullptr);

  // Tested after the restore, so a page that was just reset shows the inactive link at once.
  int is_default;
  if (p.resistances)
    is_default = p.edition_2021 ? Is_Default_Widerstaende_2021(p.set) : Is_Default_Widerstaende(p.set);
  else
    is_default = p.edition_2021 ? Is_Default_Einwirkungen_2021(p.set) : Is_Default_Einwirkungen(p.set);
  const char* link = ">> Standardwerte wieder herstellen <<";
  if (is_default) {
    // With nothing to restore, the same text appears in grey at the same place as a plain label,
    // which cannot set the slot.
    Sheet_Set_Text_Colour(Nearest_RGB_Color(198, 195, 198));
    Sheet_Label_Plain(p.x + 160, y + 28, link, nullptr);
  } else {
    Sheet_Set_Text_Colour(Nearest_RGB_Color(0, 0, 160));
    Sheet_Link_Label(p.x + 160, y + 28, link, &r.token, &r.slot, nullptr);
  }
  Sheet_Small_Label(p.x + citation_dx, y + 38, citation, nullptr);

  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Shadow_Label(p.x, y + 66, p.resistances ? "Widerstand" : "Einwirkung", nullptr);
  Sheet_Shadow_Label(p.x + 260 + BEIWERT_SPALTEN_VERSATZ, y + 66, "Formelzeichen", nullptr);
  Sheet_Shadow_Label(p.x + 400 + BEIWERT_SPALTEN_VERSATZ, y + 60, "Lastfall", nullptr);
  // The order must match the situation index of the factor arrays and default tables.
  const char* situations[TSB_SITUATIONEN] = {"BS-P", "BS-T", "BS-A", "BS-E"};
  for (int c = 0; c < TSB_SITUATIONEN; ++c) Sheet_Shadow_Label(p.x + 360 + BEIWERT_SPALTEN_VERSATZ + 50 * c, y + 73, situations[c], nullptr);
  const int area = Sheet_Current_Area();
  // Two lines one unit apart form a thicker rule below the headings.
  Add_Line_to_View_Area(area, p.x, y + 78, p.x + 550 + BEIWERT_SPALTEN_VERSATZ, y + 78, BLACK_CI);
  Add_Line_to_View_Area(area, p.x, y + 79, p.x + 550 + BEIWERT_SPALTEN_VERSATZ, y + 79, BLACK_CI);
}

const char* const GEO2_HEADING = "GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund";

// The SLS line: symbol, "=", the field and its text behind it.
void draw_sls(const Page& p, int y, const char* sub, double* value, const char* text) {
  // Each part starts where the previous one ends, using the returned widths, so the line stays
  // closed up for any subscript. The default 1.0 is given directly because the SLS factors are not
  // part of the row tables.
  const int w1 = Sheet_Label_Unit(p.x, y, GAMMA, sub, nullptr);
  const int w2 = Sheet_Label_Plain(p.x + w1 + 2, y, "=", nullptr);
  const int fx = p.x + w1 + w2 + 5;
  const int fw = Sheet_Beiwert_Feld(fx, y, value, 1.0, 0);
  Sheet_Label_Plain(fx + fw + 5, y, text, nullptr);
}

// c is the y of the last item drawn, and each later block puts its heading at c + 28. The start
// value y + 74 places the first heading at y + 102 whichever block comes first. With all four
// blocks the offsets run 165, 287, 357 and 427, and 427 is returned; with none it is 74.
int actions_page(int edition_2021, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  const Page p = {edition_2021, false, set, x};
  draw_head(p, y, "Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchnungen", 87,
            edition_2021 ? "(entspr. DIN 1054:2021 Tab.A 2.1)" : "(entspr. DIN 1054:2010 Tab.A 2.1)", 200);
  const int mask = set->Anzeige_Maske;
  const char* const unfavourable_variable = "Ungünstige veränderliche Einwirkungen";
  int c = y + 74;
  if (mask & TSB_EQU) {
    Sheet_Underlined_Label(x, y + 102, "EQU: Grenzzustand des Verlustes der Lagesicherheit", nullptr);
    draw_row(p, y + 123, 0, "Ungünstige ständige Einwirkungen", {{"G,dst"}});
    draw_row(p, y + 144, 1, "Günstige ständige Einwirkungen", {{"G,stb"}});
    draw_row(p, y + 165, 2, unfavourable_variable, {{"Q,dst"}});
    c = y + 165;
  }
  if (mask & TSB_GEO_2) {
    Sheet_Underlined_Label(x, c + 28, GEO2_HEADING, nullptr);
    draw_row(p, c + 49, 3, "Ständige Einwirkungen allgemein", {{"G"}});
    draw_row(p, c + 70, 4, "günstige ständige Einwirkungen", {{"G,inf"}});
    // The note belongs to the row above and takes 10 extra units, which is why the next row
    // follows at c + 101 instead of c + 91.
    Sheet_Small_Label(x, c + 80, "(nur im Sonderfall nach 7.6.3.1 A(2))", nullptr);
    draw_row(p, c + 101, 5, "Ständige Einwirkungen aus Erdruhedruck", {{"G,E0"}});
    draw_row(p, c + 122, 6, unfavourable_variable, {{"Q"}});
    c += 122;
  }
  if (mask & TSB_GEO_3) {
    Sheet_Underlined_Label(x, c + 28,
                           "GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit", nullptr);
    draw_row(p, c + 49, 7, "Ständige Einwirkungen", {{"G"}});
    draw_row(p, c + 70, 8, unfavourable_variable, {{"Q"}});
    c += 70;
  }
  if (mask & TSB_SLS) {
    Sheet_Underlined_Label(x, c + 28, "SLS: Grenzzustand der Gebrauchstauglichkeit", nullptr);
    draw_sls(p, c + 49, "G", &set->Gamma_G_SLS, "für ständige Einwirkungen");
    draw_sls(p, c + 70, "Q", &set->Gamma_Q_SLS, "für veränderliche Einwirkungen");
    c += 70;
  }
  return c - y;
}

// The two-line shear-strength rows: friction, then cohesion with its second
// line "Scherfestigkeit c_u des undränierten Bodens".
void draw_shear_rows(const Page& p, int y, int first_row) {
  // The caller picks the pair of rows: first_row is 0 for GEO-2 and 2 for GEO-3, so each limit
  // state has its own shear factors.
  draw_row(p, y, first_row, "Reibungsbeiwert tan \332' des dränierten Bodens", {{"\332"}});  // phi
  draw_row(p, y + ROW_STEP, first_row + 1, "Kohäsion c' des dränierten Bodens und", {{"c", "cu"}});
  // The second text line lies 16 below the cohesion row and has no fields. The group therefore
  // ends at y + 37, which the offsets of the callers rely on.
  int lx = p.x + Sheet_Label_Plain(p.x, y + 37, "Scherfestigkeit ", nullptr);
  lx += Sheet_Label_Unit(lx, y + 37, "c", "u", nullptr);
  Sheet_Label_Plain(lx, y + 37, " des undränierten Bodens ", nullptr);
}

// The pull-out group: heading and the rows whose switches are on; returns
// the y of the last item drawn, or d when no switch is on.
int draw_pull_out(const Page& p, int heading_y, int first_row, int first_switch, int d) {
  // Switch and row must be moved together: both calls use the row number plus 11, rows 10 to 12
  // with switches 21 to 23 and rows 13 to 15 with 24 to 26.
  const int32_t* on = p.set->Zeile_Aktiv + first_switch;
  if (!on[0] && !on[1] && !on[2]) return d;
  Sheet_Shadow_Label(p.x, heading_y, "Herauszieh-Widerstände", nullptr);
  const char* labels[3] = {"Boden- bzw. Felsnägel", "Verpresskörper von Verpressankern",
                           "Flexible Bewehrungselemente"};
  int y = heading_y;
  for (int i = 0; i < 3; ++i) {
    // A row switched off leaves no gap, but the others keep their own factor row. With the heading
    // at 268 and only the first and third switch on, rows first_row and first_row + 2 stand at 289
    // and 310.
    if (!on[i]) continue;
    y += ROW_STEP;
    draw_row(p, y, first_row + i, labels[i], {{"a"}});
  }
  return y;
}

int resistances_page(int edition_2021, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  const Page p = {edition_2021, true, set, x};
  Beiwert_Felder_Fuer(set);
  draw_head(p, y, "Teilsicherheitsbeiwerte für Widerstände", 157,
            edition_2021 ? "(entspr. DIN 1054:2021 Tab.A 2.2 und A.2.3)" : "(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)",
            173);
  const int mask = set->Anzeige_Maske;
  const Symbols compression_piles = {{"b", "s", "t"}};
  // d plays the part that c has on the actions page. With both blocks, the piles and all pull-out
  // rows, it goes from 74 over 379 and 463 to 657.
  int d = y + 74;
  if (mask & TSB_GEO_2) {
    Sheet_Underlined_Label(x, y + 102, GEO2_HEADING, nullptr);
    Sheet_Shadow_Label(x, y + 126, "Scherfestigkeit", nullptr);
    draw_shear_rows(p, y + 147, 0);
    Sheet_Shadow_Label(x, y + 205, "Bodenwiderstände", nullptr);
    draw_row(p, y + 226, 4, "Erdwiderstand und Grundbruchwiderstand", {{"R,e", "R,v"}});
    draw_row(p, y + 247, 5, "Gleitwiderstand", {{"R,h"}});
    d = y + 247;
    // A set bit hides the four pile rows, and d then stays at the sliding row so that the next
    // group moves up.
    if (!(mask & TSB_OHNE_PFAEHLE)) {
      Sheet_Shadow_Label(x, y + 271, "Pfahlwiderstände aus Probebelastungen", nullptr);
      draw_row(p, y + 292, 6, "Druckpfähle", compression_piles);
      draw_row(p, y + 313, 7, "Zugpfähle", {{"s,t"}});
      Sheet_Shadow_Label(x, y + 337, "Pfahlwiderstände auf der Grundlage von Erfahrungswerten", nullptr);
      draw_row(p, y + 358, 8, "Druckpfähle", compression_piles);
      draw_row(p, y + 379, 9, "Zugpfähle (nur in Ausnahmefällen)", {{"s,t"}});
      d = y + 379;
    }
    d = draw_pull_out(p, d + ROW_STEP, 10, 21, d);
  }
  if (mask & TSB_GEO_3) {
    Sheet_Underlined_Label(x, d + 28, "GEO-3: Grenzzustand des Verlustes der Gesamtstandsicherheit", nullptr);
    Sheet_Shadow_Label(x, d + 52, "Scherfestigkeit", nullptr);
    draw_shear_rows(p, d + 73, 2);
    // Here the fallback is d + 110, the last line of the shear group (73 + 37), because that text
    // is drawn even when all three switches are off.
    d = draw_pull_out(p, d + 131, 13, 24, d + 110);
  }
  return d - y;
}

}  // namespace

// The first argument is ignored. The set must not be null, since the builders read it without a
// check.
int Sheet_Teilsicherheitsbeiwerte_Einwirkung(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return actions_page(0, x, y, set);
}
// The edition must be exactly 0 or 1, because it also serves as an index into g_restore.
int Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return actions_page(1, x, y, set);
}
int Sheet_Teilsicherheitsbeiwerte_Widerstand(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return resistances_page(0, x, y, set);
}
int Sheet_Teilsicherheitsbeiwerte_Widerstand_2021(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return resistances_page(1, x, y, set);
}
