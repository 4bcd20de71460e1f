/*
 * Runs the dialog for the safety factors of one edition and undoes the edits on cancel. A call
 * copies the sets it was given, notes the edited one in a file-wide state, describes one or two
 * pages and hands them to the register dialog. The draw callbacks receive no set, so they find it
 * in that state and pass it to the matching sheet, which edits it in place. Because the state is
 * shared, a second call must not start while a dialog is running.
 */
#include "stelvo/boden_dialoge/sicherheitsbeiwerte_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "stelvo/boden_dialoge/beiwert_feld.h"
#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/boden_dialoge/globale_sicherheiten_blatt.h"
#include "stelvo/boden_dialoge/tsb2005_blatt.h"
#include "stelvo/boden_dialoge/tsb_blatt.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"

namespace {

const char* const EDITION_NAMES[4] = {"DIN 1054:1976-11", "DIN 1054:2005-01", "DIN 1054:2010-12",
                                      "DIN 1054:2021-04"};
constexpr int PAGE_X = 10, PAGE_Y = 30;

// What the dialog keeps over the run.
struct Dialog_Zustand {
  // Descriptors set to their defaults once and reused.
  bool initialised = false;
  Register_Dialog_Desc desc;
  Register_Page_Desc pages[3];
  // The set each page callback draws: only the edited edition's is set.
  Globale_Sicherheiten_Satz* set_1976;
  Teilsicherheitsbeiwerte_2005_Satz* set_2005;
  Teilsicherheitsbeiwerte_Satz* set_2010;
  Teilsicherheitsbeiwerte_Satz* set_2021;
  // Whole copies of the sets handed in, put back on cancel.
  Globale_Sicherheiten_Satz backup_1976;
  Teilsicherheitsbeiwerte_2005_Satz backup_2005;
  Teilsicherheitsbeiwerte_Satz backup_2010, backup_2021;
};
Dialog_Zustand D;

// Page builders: the first current set in the order 2005, 2010, 2021.
int Einwirkung_Page(int area) {
  Sheet_Select_Area(area);
  if (D.set_2005) return Sheet_Teilsicherheitsbeiwerte_Einwirkung_2005(area, PAGE_X, PAGE_Y, D.set_2005);
  if (D.set_2010) return Sheet_Teilsicherheitsbeiwerte_Einwirkung(area, PAGE_X, PAGE_Y, D.set_2010);
  if (D.set_2021) return Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021(area, PAGE_X, PAGE_Y, D.set_2021);
  return 0;
}
int Widerstand_Page(int area) {
  Sheet_Select_Area(area);
  if (D.set_2005) return Sheet_Teilsicherheitsbeiwerte_Widerstand_2005(area, PAGE_X, PAGE_Y, D.set_2005);
  if (D.set_2010) return Sheet_Teilsicherheitsbeiwerte_Widerstand(area, PAGE_X, PAGE_Y, D.set_2010);
  if (D.set_2021) return Sheet_Teilsicherheitsbeiwerte_Widerstand_2021(area, PAGE_X, PAGE_Y, D.set_2021);
  return 0;
}
int Globale_Sicherheiten_Page(int area) {
  Sheet_Select_Area(area);
  return D.set_1976 ? Sheet_Globale_Sicherheiten(area, PAGE_X, PAGE_Y, D.set_1976) : 0;
}
// The register dialog's draw callbacks return nothing.
void draw_einwirkung(int area, int) { Einwirkung_Page(area); }
void draw_widerstand(int area, int) { Widerstand_Page(area); }
void draw_global(int area, int) { Globale_Sicherheiten_Page(area); }

void set_page(Register_Page_Desc& page, const char* caption, int vslider, void (*draw)(int, int)) {
  // These fields are written on each call since the descriptors are reused, and a page may still
  // hold the caption or callback of another edition.
  page.upper_caption[0] = '\0';
  std::snprintf(page.caption, sizeof page.caption, "%s", caption);
  page.hslider = 0;
  page.vslider = vslider;
  page.draw_callback = draw;
}

// Heights of the two pages for the blocks the mask shows.
int height_2005(int m) {
  // GZ 1A and 1B together with 1C and GZ 2 give 365 + 70 + 70 = 505. The 70 equals the height by
  // which the actions sheet grows for each of the last two blocks.
  const int actions = (m & TSB_GZ_1B ? (m & TSB_GZ_1A ? 365 : 235) : (m & TSB_GZ_1A ? 250 : 120)) +
                      (m & TSB_GZ_1C ? 70 : 0) + (m & TSB_GZ_2 ? 70 : 0);
  const int resistances = (m & TSB_2005_OHNE_PFAEHLE ? (m & TSB_GZ_1B ? 280 : 20) : (m & TSB_GZ_1B ? 380 : 120)) -
                          (m & TSB_OHNE_ANKER ? 70 : 0) + (m & TSB_GZ_1C ? 170 : 0);
  // Both tabs share one height, so the taller page decides: with GZ 1B alone, 235 against 380
  // gives 380.
  return std::max(actions, resistances);
}
int height_2010(int m) {
  const int actions = (m & TSB_GEO_2 ? (m & TSB_EQU ? 365 : 235) : (m & TSB_EQU ? 250 : 120)) +
                      (m & TSB_GEO_3 ? 70 : 0) + (m & TSB_SLS ? 70 : 0);
  // GEO-2 with piles and GEO-3 give 430 + 170 = 600; dropping the piles takes off 140.
  const int resistances = (m & TSB_OHNE_PFAEHLE ? (m & TSB_GEO_2 ? 290 : 50) : (m & TSB_GEO_2 ? 430 : 190)) +
                          (m & TSB_GEO_3 ? 170 : 0);
  return std::max(actions, resistances);
}

}  // namespace

const Register_Dialog_Desc* Sicherheitsbeiwerte_Dialog_Desc() { return &D.desc; }

int Edit_Sicherheitsbeiwerte(Globale_Sicherheiten_Satz* set1976, Teilsicherheitsbeiwerte_2005_Satz* set2005,
                             Teilsicherheitsbeiwerte_Satz* set2010, Teilsicherheitsbeiwerte_Satz* set2021,
                             int edition) {
  if (!D.initialised) {
    Init_Register_Dialog_Desc(&D.desc);
    Init_Register_Page_Descs(3, D.pages);
    D.initialised = true;
  }
  // Pointers left from an earlier run have to go: the page builders take the first one that is
  // set, so an old 2005 set would be drawn in place of a 2010 one.
  D.set_1976 = nullptr, D.set_2005 = nullptr, D.set_2010 = nullptr, D.set_2021 = nullptr;
  // Backups are taken before the sheets can write, and for each set given, because the cancel path
  // puts all of them back.
  if (set1976) Copy_Globale_Sicherheiten(&D.backup_1976, set1976);
  if (set2005) Copy_Teilsicherheitsbeiwerte_2005(&D.backup_2005, set2005);
  // The 2010 and 2021 sets are of the same type, so one copy function serves both.
  if (set2010) Copy_Teilsicherheitsbeiwerte_2021(&D.backup_2010, set2010);
  if (set2021) Copy_Teilsicherheitsbeiwerte_2021(&D.backup_2021, set2021);

  D.desc.height = 700;
  // Keeps the index into EDITION_NAMES in range.
  if (edition < 0 || edition > 3) return 0;
  std::snprintf(D.desc.title, sizeof D.desc.title, "Sicherheitsbeiwerte %s", EDITION_NAMES[edition]);
  // The value columns of the pages sit right of their nominal places by the
  // column offset; the page area widens by the same amount.
  D.desc.width = (edition <= 1 ? 530 : 590) + BEIWERT_SPALTEN_VERSATZ;
  std::snprintf(D.desc.help_key, sizeof D.desc.help_key, "%s", "Sicherheitsbeiwerte_1054");
  D.desc.key_callback = nullptr;

  int count;
  if (edition == 0) {
    if (!set1976) return 0;
    set_page(D.pages[0], "", 0, draw_global);
    D.set_1976 = set1976;
    D.desc.height = 350;
    count = 1;
  } else {
    // The edition's own set must be there; sets of other editions do not stand in for it, and 0 is
    // returned before a dialog opens.
    if (edition == 1 && set2005) {
      D.set_2005 = set2005;
      D.desc.height = height_2005(set2005->Anzeige_Maske);
    } else if (edition == 2 && set2010) {
      D.set_2010 = set2010;
      D.desc.height = height_2010(set2010->Anzeige_Maske);
    } else if (edition == 3 && set2021) {
      D.set_2021 = set2021;
      D.desc.height = height_2010(set2021->Anzeige_Maske);
    } else {
      return 0;
    }
    set_page(D.pages[0], "Einwirkung", 1, draw_einwirkung);
    set_page(D.pages[1], "Widerstand", 1, draw_widerstand);
    count = 2;
  }

  const int result = Run_Register_Dialog(&D.desc, count, D.pages);
  // The sheets wrote into the caller's set directly, so confirming needs no copy.
  if (result) return result;
  if (set1976) Copy_Globale_Sicherheiten(set1976, &D.backup_1976);
  if (set2005) Copy_Teilsicherheitsbeiwerte_2005(set2005, &D.backup_2005);
  if (set2010) Copy_Teilsicherheitsbeiwerte_2021(set2010, &D.backup_2010);
  if (set2021) Copy_Teilsicherheitsbeiwerte_2021(set2021, &D.backup_2021);
  return 0;
}
