/*
 * Draws the actions and resistances sheets for the 2010 and 2021 editions, which share the layout
 * and differ in defaults and citations. The four entry points choose edition and page; the page
 * function builds a Page with the defaults and the set's factors, has the head drawn, which also
 * carries out a pending restore, and then stacks the blocks of the display mask. A running y
 * position gives each block its place and at the end the height returned. Restore requests are
 * kept per edition and page between drawings.
 */
#include "stelvo/boden_dialoge/tsb_blatt.h"

#include "stelvo/boden_dialoge/beiwert_seite.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

constexpr int ROW_STEP = 21;

// Both indices are 0 or 1, so edition_2021 must not be passed as a year or another number.
Beiwert_Wiederherstellung g_restore[2][2];  // [edition 2021][resistances]

const char* const SITUATIONS[TSB_SITUATIONEN] = {"BS-P", "BS-T", "BS-A", "BS-E"};

// A page of one edition with the defaults of its factors.
struct Page {
  int edition_2021;
  bool resistances;
  Teilsicherheitsbeiwerte_Satz* set;
  // Sized for the resistance rows and used for the actions too, so the number of action rows must
  // not exceed it.
  double defaults[TSB_WIDERSTAND_ZEILEN * TSB_SITUATIONEN];
  Beiwert_Seite factors;

  Page(int edition, bool resist, Teilsicherheitsbeiwerte_Satz* s, int x) : edition_2021(edition), resistances(resist), set(s) {
    const int rows = resist ? TSB_WIDERSTAND_ZEILEN : TSB_EINWIRKUNG_ZEILEN;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < TSB_SITUATIONEN; ++c)
        defaults[TSB_SITUATIONEN * r + c] = resist ? Tsb_Default_Widerstand(edition, r, c)
                                                   : Tsb_Default_Einwirkung(edition, r, c);
    // Links the set's own factors, not copies, so edits go straight into the set. The defaults
    // live as long as the Page, which has to stay in scope while rows are drawn.
    factors = {x, TSB_SITUATIONEN, resist ? s->Gamma_Widerstand : s->Gamma_Einwirkung, defaults};
  }
  Page(const Page&) = delete;  // factors point into defaults
};

// Restore request, title, restore link, citation, column headings and lines.
void draw_head(const Page& p, int y, const char* title, int title_dx, const char* citation, int citation_dx) {
  Beiwert_Wiederherstellung& r = g_restore[p.edition_2021][p.resistances];
  // Restoring comes before the default test below, so the head already reflects the restored
  // values.
  if (Beiwert_Wiederherstellung_Abholen(&r)) {
    const int mask = p.set->Anzeige_Maske;
    // The two flags are opposites: one half of the set, actions or resistances, is requested. The
    // mask is handed back so that the choice of blocks is kept.
    if (p.edition_2021)
      Init_Teilsicherheitsbeiwerte_2021(p.set, !p.resistances, p.resistances, mask);
    else
      Init_Teilsicherheitsbeiwerte(p.set, !p.resistances, p.resistances, mask);
  }
  int is_default;
  if (p.resistances)
    is_default = p.edition_2021 ? Is_Default_Widerstaende_2021(p.set) : Is_Default_Widerstaende(p.set);
  else
    is_default = p.edition_2021 ? Is_Default_Einwirkungen_2021(p.set) : Is_Default_Einwirkungen(p.set);
  const Beiwert_Kopf head = {title, title_dx, 160, citation, citation_dx,
                             p.resistances ? "Widerstand" : "Einwirkung", SITUATIONS, TSB_SITUATIONEN};
  Beiwert_Kopf_Zeichnen(p.factors.x, y, head, is_default, &r);
}

const char* const GEO2_HEADING = "GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund";

int actions_page(int edition_2021, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  const Page p(edition_2021, false, set, x);
  draw_head(p, y, "Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchungen", 87,
            edition_2021 ? "(entspr. DIN 1054:2021 Tab.A 2.1)" : "(entspr. DIN 1054:2010 Tab.A 2.1)", 200);
  const int mask = set->Anzeige_Maske;
  const char* const unfavourable_variable = "Ungünstige veränderliche Einwirkungen";
  // The y of the last item drawn. EQU and GEO-2 together lead from y + 165 to y + 287; with GEO-2
  // alone its heading takes the place of EQU at y + 102.
  int c = y + 74;
  if (mask & TSB_EQU) {
    Sheet_Underlined_Label(x, y + 102, "EQU: Grenzzustand des Verlustes der Lagesicherheit", nullptr);
    Beiwert_Zeile(p.factors, y + 123, 0, "Ungünstige ständige Einwirkungen", {{"G,dst"}});
    Beiwert_Zeile(p.factors, y + 144, 1, "Günstige ständige Einwirkungen", {{"G,stb"}});
    Beiwert_Zeile(p.factors, y + 165, 2, unfavourable_variable, {{"Q,dst"}});
    c = y + 165;
  }
  if (mask & TSB_GEO_2) {
    Sheet_Underlined_Label(x, c + 28, GEO2_HEADING, nullptr);
    Beiwert_Zeile(p.factors, c + 49, 3, "Ständige Einwirkungen allgemein", {{"G"}});
    Beiwert_Zeile(p.factors, c + 70, 4, "günstige ständige Einwirkungen", {{"G,inf"}});
    Sheet_Small_Label(x, c + 80, "(nur im Sonderfall nach 7.6.3.1 A(2))", nullptr);
    // Lies 31 below the previous row instead of 21, to leave room for the small note.
    Beiwert_Zeile(p.factors, c + 101, 5, "Ständige Einwirkungen aus Erdruhedruck", {{"G,E0"}});
    Beiwert_Zeile(p.factors, c + 122, 6, unfavourable_variable, {{"Q"}});
    c += 122;
  }
  if (mask & TSB_GEO_3) {
    Sheet_Underlined_Label(x, c + 28,
                           "GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit", nullptr);
    Beiwert_Zeile(p.factors, c + 49, 7, "Ständige Einwirkungen", {{"G"}});
    Beiwert_Zeile(p.factors, c + 70, 8, unfavourable_variable, {{"Q"}});
    c += 70;
  }
  if (mask & TSB_SLS) {
    Sheet_Underlined_Label(x, c + 28, "SLS: Grenzzustand der Gebrauchstauglichkeit", nullptr);
    Beiwert_Gleichung(x, c + 49, "G", &set->Gamma_G_SLS, 1.0, "für ständige Einwirkungen");
    Beiwert_Gleichung(x, c + 70, "Q", &set->Gamma_Q_SLS, 1.0, "für veränderliche Einwirkungen");
    c += 70;
  }
  return c - y;
}

// The pull-out group: heading and the rows whose switches are on; returns
// the y of the last item drawn, or d when no switch is on.
int draw_pull_out(const Page& p, int heading_y, int first_row, int first_switch, int d) {
  // Switches first_switch to first_switch + 2 belong to factor rows first_row to first_row + 2;
  // the calls pair 21 with 10 and 24 with 13.
  const int32_t* on = p.set->Zeile_Aktiv + first_switch;
  if (!on[0] && !on[1] && !on[2]) return d;
  Sheet_Shadow_Label(p.factors.x, heading_y, "Herauszieh-Widerstände", nullptr);
  const char* labels[3] = {"Boden- bzw. Felsnägel", "Verpresskörper von Verpressankern",
                           "Flexible Bewehrungselemente"};
  int y = heading_y;
  for (int i = 0; i < 3; ++i) {
    // A row switched off takes no height, but i still counts: with the first and third on, they
    // are drawn 21 and 42 below the heading and use first_row and first_row + 2.
    if (!on[i]) continue;
    y += ROW_STEP;
    Beiwert_Zeile(p.factors, y, first_row + i, labels[i], {{"a"}});
  }
  return y;
}

int resistances_page(int edition_2021, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  const Page p(edition_2021, true, set, x);
  Beiwert_Felder_Fuer(set);
  draw_head(p, y, "Teilsicherheitsbeiwerte für Widerstände", 157,
            edition_2021 ? "(entspr. DIN 1054:2021 Tab.A 2.2 und A.2.3)" : "(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)",
            173);
  const int mask = set->Anzeige_Maske;
  const Beiwert_Symbole compression_piles = {{"b", "s", "t"}};
  int d = y + 74;
  if (mask & TSB_GEO_2) {
    Sheet_Underlined_Label(x, y + 102, GEO2_HEADING, nullptr);
    Sheet_Shadow_Label(x, y + 126, "Scherfestigkeit", nullptr);
    // Takes table rows 0 and 1; GEO-3 draws the same block from row 2, and the numbering goes on
    // at 4.
    Beiwert_Scherfestigkeit(p.factors, y + 147, 0);
    Sheet_Shadow_Label(x, y + 205, "Bodenwiderstände", nullptr);
    Beiwert_Zeile(p.factors, y + 226, 4, "Erdwiderstand und Grundbruchwiderstand", {{"R,e", "R,v"}});
    Beiwert_Zeile(p.factors, y + 247, 5, "Gleitwiderstand", {{"R,h"}});
    d = y + 247;
    if (!(mask & TSB_OHNE_PFAEHLE)) {
      Sheet_Shadow_Label(x, y + 271, "Pfahlwiderstände aus Probebelastungen", nullptr);
      Beiwert_Zeile(p.factors, y + 292, 6, "Druckpfähle", compression_piles);
      Beiwert_Zeile(p.factors, y + 313, 7, "Zugpfähle", {{"s,t"}});
      Sheet_Shadow_Label(x, y + 337, "Pfahlwiderstände auf der Grundlage von Erfahrungswerten", nullptr);
      Beiwert_Zeile(p.factors, y + 358, 8, "Druckpfähle", compression_piles);
      Beiwert_Zeile(p.factors, y + 379, 9, "Zugpfähle (nur in Ausnahmefällen)", {{"s,t"}});
      d = y + 379;
    }
    // With no switch on, d comes back unchanged and GEO-3 closes up to the block above.
    d = draw_pull_out(p, d + ROW_STEP, 10, 21, d);
  }
  if (mask & TSB_GEO_3) {
    Sheet_Underlined_Label(x, d + 28, "GEO-3: Grenzzustand des Verlustes der Gesamtstandsicherheit", nullptr);
    Sheet_Shadow_Label(x, d + 52, "Scherfestigkeit", nullptr);
    Beiwert_Scherfestigkeit(p.factors, d + 73, 2);
    // Here the fallback is d + 110, the end of the shear strength block, and the heading lies 21
    // below it. Passing plain d would leave that block out of the returned height.
    d = draw_pull_out(p, d + 131, 13, 24, d + 110);
  }
  return d - y;
}

}  // namespace

// The area argument is unused: drawing goes to the sheet context's current area, so the caller has
// to select it first.
int Sheet_Teilsicherheitsbeiwerte_Einwirkung(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return actions_page(0, x, y, set);
}
int Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return actions_page(1, x, y, set);
}
int Sheet_Teilsicherheitsbeiwerte_Widerstand(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return resistances_page(0, x, y, set);
}
int Sheet_Teilsicherheitsbeiwerte_Widerstand_2021(int, int x, int y, Teilsicherheitsbeiwerte_Satz* set) {
  return resistances_page(1, x, y, set);
}
