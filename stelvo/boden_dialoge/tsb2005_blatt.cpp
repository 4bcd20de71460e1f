/*
 * Draws the two sheets, actions and resistances, for the 2005 edition and returns the height each
 * one used. Either sheet first carries out a pending restore of its defaults, then draws its head
 * and finally stacks the blocks enabled in the set's display mask. A running y position passes
 * from block to block, so a hidden block leaves no gap. Fields are bound to the set's factors by
 * row number, and a default table with the same layout goes with them.
 */
#include "stelvo/boden_dialoge/tsb2005_blatt.h"

#include "stelvo/boden_dialoge/beiwert_seite.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

constexpr int ROW_STEP = 21;
const char* const LOAD_CASES[TSB2005_LASTFAELLE] = {"LF 1", "LF 2", "LF 3"};
const char* const GZ_1B_HEADING = "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen";
const char* const GZ_1C_HEADING = "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit";

// The restore buttons of the two sheets.
struct Wiederherstellung {
  // Kept between drawings: the head is given the record in one drawing, and the sheet fetches the
  // request from it at the start of the next. Two records keep the sheets apart.
  Beiwert_Wiederherstellung actions, resistances;
};
Wiederherstellung Z;

struct Action_Row {
  const char* text;
  const char* sub;
};
// The index is the row in Gamma_Einwirkung and in the defaults: 0 to 4 belong to GZ 1A, 5 to 8 to
// GZ 1B, 9 and 10 to GZ 1C.
const Action_Row ACTION_ROWS[TSB2005_EINWIRKUNG_ZEILEN] = {
    {"Günstige ständige Einwirkungen", "G,stb"},
    {"Ungünstige ständige Einwirkungen", "G,dst"},
    {"Ungünstige veränderliche Einwirkungen", "Q,dst"},
    {"Strömungskraft bei günstigem Untergrund", "H,inf"},
    {"Strömungskraft bei ungünstigem Untergrund", "H"},
    {"Ständige Einwirkungen allgemein", "G"},
    {"Ständige Einwirkungen aus Erdruhedruck", "E0g"},
    {"günstige ständige Einwirkungen", "G,inf"},
    {"Ungünstige veränderliche Einwirkungen", "Q"},
    {"Ständige Einwirkungen", "G"},
    {"Ungünstige veränderliche Einwirkungen", "Q"},
};

// An action block: heading and its rows from p + 49 on; returns the y of
// the last row.
int action_block(const Beiwert_Seite& page, int p, const char* heading, int first, int last) {
  Sheet_Underlined_Label(page.x, p + 28, heading, nullptr);
  // Starts on the heading, so the first row falls 21 below it. Rows 0 to 4 end at p + 28 + 5 * 21
  // = p + 133.
  int y = p + 28;
  for (int r = first; r <= last; ++r) {
    y += ROW_STEP;
    Beiwert_Zeile(page, y, r, ACTION_ROWS[r].text, {{ACTION_ROWS[r].sub}});
  }
  return y;
}

// The defaults of a page's rows, in the layout of its factors.
void fill_defaults(double* defaults, int rows, double (*standard)(int row, int load_case)) {
  // With three load cases, row 2 in LF 2 lands at index 3 * 2 + 1 = 7.
  for (int r = 0; r < rows; ++r)
    for (int l = 0; l < TSB2005_LASTFAELLE; ++l) defaults[TSB2005_LASTFAELLE * r + l] = standard(r, l);
}

}  // namespace

int Sheet_Teilsicherheitsbeiwerte_Einwirkung_2005(int, int x, int y, Teilsicherheitsbeiwerte_2005_Satz* set) {
  // Comes before the head, so that the default test sees the restored values. The flags 1, 0 pick
  // the actions here, 0, 1 the resistances in the other sheet; the mask is passed back to keep the
  // visible blocks.
  if (Beiwert_Wiederherstellung_Abholen(&Z.actions))
    Init_Teilsicherheitsbeiwerte_2005(set, 1, 0, set->Anzeige_Maske);
  const Beiwert_Kopf head = {"Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchungen", 57, 130,
                             "(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)", 145, "Einwirkung", LOAD_CASES,
                             TSB2005_LASTFAELLE};
  Beiwert_Kopf_Zeichnen(x, y, head, Is_Default_Einwirkungen_2005(set), &Z.actions);

  double defaults[TSB2005_EINWIRKUNG_ZEILEN * TSB2005_LASTFAELLE];
  fill_defaults(defaults, TSB2005_EINWIRKUNG_ZEILEN, Tsb2005_Default_Einwirkung);
  const Beiwert_Seite page = {x, TSB2005_LASTFAELLE, set->Gamma_Einwirkung, defaults};
  const int mask = set->Anzeige_Maske;
  int p = y + 74;
  if (mask & TSB_GZ_1A) p = action_block(page, p, "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit", 0, 4);
  if (mask & TSB_GZ_1B) p = action_block(page, p, GZ_1B_HEADING, 5, 8);
  if (mask & TSB_GZ_1C) p = action_block(page, p, GZ_1C_HEADING, 9, 10);
  if (!(mask & TSB_GZ_2)) return p - y;
  Sheet_Underlined_Label(x, p + 28, "GZ 2: Grenzzustand der Gebrauchstauglichkeit", nullptr);
  // One value for the whole limit state, held outside the row table and therefore without load
  // cases.
  Beiwert_Gleichung(x, p + 49, "G", &set->Gamma_G_GZ2, TSB2005_GZ2_DEFAULT, "für ständige Einwirkungen");
  Beiwert_Gleichung(x, p + 70, "Q", &set->Gamma_Q_GZ2, TSB2005_GZ2_DEFAULT, "für veränderliche Einwirkungen");
  return p + 70 - y;
}

int Sheet_Teilsicherheitsbeiwerte_Widerstand_2005(int, int x, int y, Teilsicherheitsbeiwerte_2005_Satz* set) {
  Beiwert_Felder_Fuer(set);
  if (Beiwert_Wiederherstellung_Abholen(&Z.resistances))
    Init_Teilsicherheitsbeiwerte_2005(set, 0, 1, set->Anzeige_Maske);
  const Beiwert_Kopf head = {"Teilsicherheitsbeiwerte für Widerstände", 127, 130, "(entspr. DIN 1054 (1.05) Tab.3)",
                             180, "Widerstand", LOAD_CASES, TSB2005_LASTFAELLE};
  Beiwert_Kopf_Zeichnen(x, y, head, Is_Default_Widerstaende_2005(set), &Z.resistances);

  double defaults[TSB2005_WIDERSTAND_ZEILEN * TSB2005_LASTFAELLE];
  fill_defaults(defaults, TSB2005_WIDERSTAND_ZEILEN, Tsb2005_Default_Widerstand);
  const Beiwert_Seite page = {x, TSB2005_LASTFAELLE, set->Gamma_Widerstand, defaults};
  const int mask = set->Anzeige_Maske;
  int p = y + 74;
  if (mask & TSB_GZ_1B) {
    Sheet_Underlined_Label(x, y + 102, GZ_1B_HEADING, nullptr);
    Sheet_Shadow_Label(x, y + 123, "Bodenwiderstände", nullptr);
    Beiwert_Zeile(page, y + 144, 0, "Erdwiderstand und Grundbruchwiderstand", {{"Ep", "Gr"}});
    Beiwert_Zeile(page, y + 165, 1, "Gleitwiderstand", {{"Gl"}});
    p = y + 165;
    // Without the pile block p stays at y + 165, and the anchor heading moves up from y + 292 to y
    // + 189.
    if (!(mask & TSB_2005_OHNE_PFAEHLE)) {
      Sheet_Shadow_Label(x, y + 189, "Pfahlwiderstände", nullptr);
      Beiwert_Zeile(page, y + 210, 2, "Pfahldruck bei Probebelastung", {{"Pc"}});
      Beiwert_Zeile(page, y + 231, 3, "Pfahlzug bei Probebelastung", {{"Pt"}});
      Beiwert_Zeile(page, y + 252, 4, "Pfahldruck und -zug", {{"P"}});
      // Second line of the text above, with no factor of its own; p still has to include it.
      Sheet_Label_Plain(x, y + 268, "aufgrund von Erfahrungswerten", nullptr);
      p = y + 268;
    }
    if (!(mask & TSB_OHNE_ANKER)) {
      Sheet_Shadow_Label(x, p + 24, "Verpressankerwiderstände", nullptr);
      Beiwert_Zeile(page, p + 45, 5, "Widerstand des Stahlzuggliedes", {{"M"}});
      Beiwert_Zeile(page, p + 66, 6, "Herausziehwiderstand des Verpresskörpers", {{"A"}});
      p += 66;
    }
  }
  if (!(mask & TSB_GZ_1C)) return p - y;
  Sheet_Underlined_Label(x, p + 28, GZ_1C_HEADING, nullptr);
  Sheet_Shadow_Label(x, p + 49, "Scherfestigkeit", nullptr);
  // Takes rows 7 and 8 of the table; the numbering goes on at 9 below.
  Beiwert_Scherfestigkeit(page, p + 70, 7);
  Beiwert_Zeile(page, p + 131, 9, "Boden- bzw. Felsnägel, Ankerzugpfähle", {{"N", "Z"}});
  Beiwert_Zeile(page, p + 152, 10, "Verpresskörper von Verpressanker", {{"A"}});
  Beiwert_Zeile(page, p + 173, 11, "Flexible Bewehrungselemente", {{"B"}});
  return p + 173 - y;
}
