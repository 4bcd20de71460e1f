// The external-stability list (see aeussere_liste.h).
#include "stelvo/frame/aeussere_liste.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/tsb_liste.h"
#include "stelvo/core/output.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/erddruck_figuren.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/faktorisierung.h"
#include "stelvo/frame/listen_datei.h"
#include "stelvo/frame/nicht_gefuehrt.h"
#include "stelvo/frame/schnittkraft_tabelle.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "stelvo/wall/gleitkreis_vorbereitung.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "stelvo/wall/schnittgroessen.h"

const int Aeussere_Nachweis_Reihenfolge[AEUSSERE_NACHWEISE] = {
    403, 402, 401, 404, 405, 406,       // DIN 1054:1976
    430, 433, 432, 431, 434, 435, 436,  // DIN 1054:2005
    450, 471, 470, 460, 451, 452, 472, 473,  // DIN EN 1997-1
};

namespace {

constexpr int NOTIZEN_NACHWEISE = 1;
constexpr int NOTIZEN_SCHNITTGROESSEN = 2;

// Output-option bits of the external stability.
constexpr int ERDDRUCK = 1 << 0, GRAFIK = 1 << 1, TABELLE = 1 << 2, FAKTORISIERUNG = 1 << 3;

bool Bits(const WSM_Projekt* p, int bits) { return (p->Ausgabe_Ergebnisse & bits) == bits; }

int Kombinationen(WSM_Projekt* p, int typ) {
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  return e ? e->anzahl : 0;
}

bool Ueber_Grenze(WSM_Projekt* p, int typ) {
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  return e && e->ueber_grenze;
}

void Faktorisierungen(FILE* list, WSM_Projekt* p) {
  Oli_Heading(list, 2, "Protokoll der Faktorisierungen der Lastfallkombinationen");
  static const int kDin1976[] = {401, 402, 403, 404, 405, 406};
  static const int kDin2005[] = {431, 430, 432, 433, 434, 435, 436};
  static const int kEc7[] = {460, 450, 470, 471, 451, 452, 472, 473};
  auto sets = [&](const auto& typen, int stil) {
    Reset_Factorisation_Markers();
    for (int typ : typen)
      if (Kombinationen(p, typ) > 0) Print_Factorisation_Sets(list, Get_Nachweis_Eintrag(p, typ), stil);
  };
  switch (p->Grundbaunorm) {
    case 0:
      for (int typ : kDin1976)
        if (Kombinationen(p, typ) > 0) Print_Factorisation_LK_LF(list, Get_Nachweis_Eintrag(p, typ));
      break;
    case 1: sets(kDin2005, 1); break;
    case 2: sets(kEc7, FAKTORISIERUNG_STIL_EC7); break;
    default: break;
  }
}

void Einstellungen(FILE* list, WSM_Projekt* p) {
  // A heading only above something: the partial factors of DIN EN 1997-1 or
  // a named earth-pressure approach.
  const int ansatz = p->Erddruckansatz_aussen;
  if (p->Grundbaunorm != 2 && (ansatz < 1 || ansatz > 6)) return;
  Oli_Heading(list, 2, "Einstellungen für Nachweise der äußeren Standsicherheit");
  if (p->Grundbaunorm == 2) Print_Teilsicherheitsbeiwerte(list, -1, &p->Teilsicherheitsbeiwerte);
  Print_Earth_Pressure_Approach(list, p->Erddruckansatz_aussen, p->Faktor_F_aussen);
}

void Boeschungsbruch(FILE* list, WSM_Projekt* p) {
  Oli_Legend_Reset();
  if (FILE* trace = Debug_Trace_File()) {
    std::fputs("\n\n>>> Start Boeschungsbruch\n", trace);
    std::fflush(trace);
  }
  Prepare_Gleitkreis_Berechnung(p);
  // The search's own headings (its tables, the plot, the governing circles)
  // stand one level below the section they belong to.
  Oli_Heading(list, 2, "Böschungsbruch");
  Calc_Gleitkreise(list, NOTIZEN_NACHWEISE, 3, &p->Gleitkreis_Lauf);
  if (FILE* trace = Debug_Trace_File()) {
    std::fputs("\n\n>>> Ende Boeschungsbruch\n", trace);
    std::fflush(trace);
  }
  Oli_Legend_Print(list);
}

// A check left without (some of) its combinations.
struct Offen {
  int typ, kombinationen, grund;  // check type, combinations it kept, why (ueber_grenze)
};

// The checks a limit left out, in the order the list runs them.
std::vector<Offen> Offene(WSM_Projekt* p) {
  std::vector<Offen> offen;
  for (int typ : Aeussere_Nachweis_Reihenfolge)
    if (Ueber_Grenze(p, typ)) offen.push_back({typ, Kombinationen(p, typ), Get_Nachweis_Eintrag(p, typ)->ueber_grenze});
  return offen;
}

// The verdict that the checks left out leave the external stability open,
// and each of them with its reason.
void Offene_Nennen(FILE* list, const std::vector<Offen>& offen) {
  Oli_Text(list, "\316bDie äußere Standsicherheit ist nicht vollständig nachgewiesen");
  for (const Offen& o : offen) Print_Nicht_Gefuehrt(list, o.typ, o.kombinationen, o.grund);
}

// The terrain loads that are not split and help in the resistance of some
// check that ran, each once, in the order of the loads.
std::vector<int> Ungeteilte_Lasten(WSM_Projekt* p) {
  std::vector<int> lasten;
  for (int typ : Aeussere_Nachweis_Reihenfolge)
    if (Kombinationen(p, typ) > 0)
      for (int i : Ungeteilte_Widerstandslasten(p, typ))
        if (std::find(lasten.begin(), lasten.end(), i) == lasten.end()) lasten.push_back(i);
  std::sort(lasten.begin(), lasten.end());
  return lasten;
}

// A check that was not carried out is never counted as fulfilled: the
// verdict then says so and names the checks left out. A verdict "erfüllt"
// still names the loads whose unsplit figure helps in a resistance, which
// the checks noted on their way.
void Zusammenfassung(FILE* list, WSM_Projekt* p, bool nachweise, const char* grund, const std::vector<Offen>& offen) {
  Oli_Heading(list, 2, "Zusammenfassung für äußere Standsicherheit");
  if (!nachweise && offen.empty()) {
    Oli_Text(list, "\316bEs wurde kein Nachweis der äußeren Standsicherheit geführt");
    if (grund) Oli_Text(list, "%s", grund);
    return;
  }
  if (Oli_Notes_Count(NOTIZEN_NACHWEISE) > 0) Oli_Notes_Print(NOTIZEN_NACHWEISE, 0, list);
  if (!offen.empty()) {
    Offene_Nennen(list, offen);
  } else if (Oli_Notes_Count(NOTIZEN_NACHWEISE) == 0) {
    Oli_Text(list, "\316bAlle Nachweise der äußeren Standsicherheit erfüllt");
  }
  for (int i : Ungeteilte_Lasten(p)) Ungeteilte_Last_Hinweis(list, p, i);
  // A check whose governing combination leaves out a part of a variable
  // load that would help names it; the earth resistance left out, which
  // names no check, once per combination.
  std::set<std::pair<int, int>> genannt;
  for (int typ : Aeussere_Nachweis_Reihenfolge) {
    const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
    if (Kombinationen(p, typ) > 0 && e->lastkollektive && e->massgebend >= 0 && e->massgebend < e->anzahl)
      Anteil_Hinweis(list, p, typ, e->lastkollektive[e->massgebend], e->massgebend, &genannt);
  }
}

// 0 when the list is in place (and shown unless printing), else 1.
int Schliessen_Und_Zeigen(FILE* list, const std::string& name, int mode) {
  if (!Close_Result_List(list)) return 1;
  if (mode != 1) Show_Frame_List(name.c_str());
  return 0;
}

}  // namespace

int Write_External_Stability_List(WSM_Projekt* p, int mode) {
  if (!p) return 0;
  Set_Figure_Placement(0);
  std::string name;
  FILE* list = Create_Result_List("_ash.oli", &name);
  if (!list) return 1;
  OLI_setLayout(list, 4115);
  if (mode != 1) Oli_Init_Headings(3, 2, 1);
  Oli_Heading(list, 1, "Äußere Standsicherheit");
  // Checks left out by a limit are named before anything else, as in the
  // internal-stability list: a list too long to be read to its end (many
  // area loads) still says on its first page that it is not complete.
  const std::vector<Offen> offen = Offene(p);
  if (!offen.empty()) Offene_Nennen(list, offen);

  Erddruck_Lastfaelle* set = &p->Erddruck_Lastfaelle_Aussen;
  const bool erddruck = set->n_luft > 0 || set->n_erde > 0;
  if (Bits(p, ERDDRUCK | GRAFIK) && erddruck) {
    Oli_Heading(list, 2, "Charakteristische Erddrucklasten für die äußere Standsicherheit");
    OLI_setYPositionCM(list, 1, 1.4);
    Draw_Earth_Pressure_Figures(list, p, set, 1);
  }
  if (Bits(p, ERDDRUCK | TABELLE) && erddruck) Print_Earth_Pressure_Tables(list, p, set, 1);
  if (!erddruck) {
    Zusammenfassung(list, p, false, "Keine Erddrucklastfälle vorhanden", {});
    return Schliessen_Und_Zeigen(list, name, mode);
  }

  Oli_Notes_Open(NOTIZEN_SCHNITTGROESSEN);
  if (Bits(p, ERDDRUCK | GRAFIK)) {
    Oli_Heading(list, 2, "Charakteristische Schnittgrößen für Standsicherheit");
    Calc_Charakteristische_Schnittgroessen(p, 0);
    Print_Schnittkraft_Tabelle_Charakteristisch(list, p, set);
  }
  if (Bits(p, FAKTORISIERUNG)) Faktorisierungen(list, p);
  Einstellungen(list, p);

  Oli_Set_Legend_Output(1);
  Oli_Notes_Open(NOTIZEN_NACHWEISE);
  bool nachweise = false;
  for (int typ : Aeussere_Nachweis_Reihenfolge) {
    const int n = Kombinationen(p, typ);
    if (Ueber_Grenze(p, typ)) Print_Nicht_Gefuehrt(list, typ, n, Get_Nachweis_Eintrag(p, typ)->ueber_grenze);
    if (n > 0) {
      Run_Standsicherheit_Nachweis(list, typ, p);
      nachweise = true;
    }
  }
  const bool gleitkreise = p->Gleitkreis.Gleitkreis_Optionen & 1;
  if (gleitkreise) Boeschungsbruch(list, p);
  Oli_Literature_Print(list);
  Zusammenfassung(list, p, nachweise || gleitkreise, nullptr, offen);

  for (int typ : Aeussere_Nachweis_Reihenfolge) Free_Nachweis_Ergebnis(p, typ);
  Free_Nachweis_Ergebnis(p, 408);
  Free_Nachweis_Ergebnis(p, 438);
  return Schliessen_Und_Zeigen(list, name, mode);
}
