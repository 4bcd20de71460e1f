// The internal-stability list (see innere_liste.h).
#include "stelvo/frame/innere_liste.h"

#include <cstdio>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/listfile/oli_layout.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/erddruck_figuren.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/faktorisierung.h"
#include "stelvo/frame/innere_einstellungen.h"
#include "stelvo/frame/listen_datei.h"
#include "stelvo/frame/nicht_gefuehrt.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

// Output-option bits of the internal stability.
constexpr int ERDDRUCK = 1 << 5, GRAFIK = 1 << 6, TABELLE = 1 << 7, FAKTORISIERUNG = 1 << 8;
constexpr int EINZELERGEBNISSE = 1 << 9, DETAILPUNKTE = 1 << 14;

// The reinforced-concrete check kinds in the order of their protocols.
const int kBemessungsarten[] = {1, 2, 3, 31, 32, 33, 34, 41, 42, 43, 44, 61, 62, 63, 64, 999};

bool Bits(const WSM_Projekt* p, int bits) { return (p->Ausgabe_Ergebnisse & bits) == bits; }

void Faktorisierungen(FILE* list, WSM_Projekt* p) {
  Oli_Heading(list, 2, "Protokoll der Faktorisierungen der Lastfallkombinationen");
  for (int code : kBemessungsarten) {
    const Bemessung_Eintrag* art = Get_Bemessung_Eintrag(p, code);
    if (art && art->anzahl > 0) Print_Factorisation_RC(list, art);
  }
}

// Reinforced-concrete checks whose combinations the generator refused as
// more than its limit are named before anything else, so that a design
// that left them out never reads as complete.
void Nicht_Gefuehrte(FILE* list, WSM_Projekt* p) {
  bool kopf = false;
  for (int code : kBemessungsarten) {
    const Bemessung_Eintrag* art = Get_Bemessung_Eintrag(p, code);
    if (!art || (!art->ueber_grenze && art->ohne_gleichgewicht <= 0)) continue;
    if (!kopf) Oli_Text(list, "\316bDie innere Standsicherheit ist nicht vollständig nachgewiesen");
    kopf = true;
    if (art->ueber_grenze) Print_Nicht_Gefuehrt(list, code, art->anzahl, art->ueber_grenze);
    if (art->ohne_gleichgewicht > 0) Print_Ohne_Gleichgewicht(list, code, art->ohne_gleichgewicht);
  }
}

// The engine's overview of its checks stands first, so that the reader
// learns which checks were carried out and met before the details; without
// it (no engine run yet) the list says so.
void Uebersicht(FILE* list) {
  const std::string datei = std::string(Get_Project_Prefix()) + "NWUE.OLI";
  if (_access(datei.c_str(), 0) == 0) {
    std::fputs("\n#INCLUDE\n%PROJ%NWUE.OLI\n", list);
    return;
  }
  Oli_Heading(list, 2, "Übersicht der Nachweise");
  Oli_Text(list, "\316bKeine Ergebnisse des Stabwerksprogramms: die Nachweise der Bauteile sind nicht geführt.\316r");
}

}  // namespace

int Write_Internal_Stability_List(WSM_Projekt* p, FILE* list, int show) {
  if (!p) return 0;
  Set_Figure_Placement(0);
  const bool bemessen = Designs_Members(p);
  const bool eigene = list == nullptr;
  std::string name;
  if (eigene) {
    list = Create_Result_List("_ISH.OLI", &name);
    if (!list) return 1;
    OLI_setLayout(list, 4115);
  } else if (!bemessen) {
    return 0;  // the caller's file is the caller's to close
  }
  if (show == 1) Oli_Init_Headings(3, 2, 1);
  Oli_Heading(list, 1, "Innere Standsicherheit");
  Nicht_Gefuehrte(list, p);
  if (bemessen) Uebersicht(list);

  Erddruck_Lastfaelle* set = &p->Erddruck_Lastfaelle_Innen;
  if (Bits(p, ERDDRUCK | GRAFIK)) {
    Oli_Heading(list, 2, "Charakteristische Erddrucklasten für die Bemessung");
    Draw_Earth_Pressure_Figures(list, p, set, 0);
  }
  if (Bits(p, ERDDRUCK | TABELLE)) Print_Earth_Pressure_Tables(list, p, set, 0);
  if (Bits(p, FAKTORISIERUNG)) Faktorisierungen(list, p);
  Print_Internal_Stability_Settings(list, p);
  Print_Design_Properties(p, list);

  if (bemessen) {
    if (Bits(p, EINZELERGEBNISSE)) std::fputs("\n#INCLUDE\n%PROJ%_ERG.OLI\n", list);
    std::fputs("\n#INCLUDE\n%PROJ%BEMS.OLI\n", list);
    // The visualiser's print file exists only once the user printed a
    // picture there: without it the list has nothing to take in.
    const std::string bilder = std::string(Get_Project_Prefix()) + "_QTV.OLI";
    if (_access(bilder.c_str(), 0) == 0) std::fputs("\n#INCLUDE\n%PROJ%_QTV.OLI\n", list);
  }
  if (Bits(p, DETAILPUNKTE)) std::fputs("#INCLUDE\n%PROJ%NWLB.OLI\n", list);
  if (!eigene) return 0;
  if (!Close_Result_List(list)) return 1;
  if (show == 1) Show_Frame_List(name.c_str());
  return 0;
}

bool Pictures_Without_Balance(WSM_Projekt* p) {
  for (int code : kBemessungsarten) {
    const Bemessung_Eintrag* art = Get_Bemessung_Eintrag(p, code);
    if (art && art->ohne_gleichgewicht > 0) return true;
  }
  return false;
}

bool Designs_Members(const WSM_Projekt* p) { return (p->Bemessung_Bauteile & 3) != 0 || p->Verformungen_berechnen != 0; }
