// Earth-pressure tables of the result lists (see erddruck_tabellen.h).
#include "stelvo/frame/erddruck_tabellen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"

namespace {

constexpr const char* KN_M2 = "kN/m\316/2\316r";

struct Seite {
  int n;
  char** namen;
  Erddruck_Abschnitt** abschnitte;
  std::int32_t* anzahl;
};

Seite Seite_Von(const Erddruck_Lastfaelle* set, bool erdseite) {
  if (erdseite) return {set->n_erde, set->namen_erde, set->abschnitte_erde, set->anzahl_abschnitte_erde};
  return {set->n_luft, set->namen_luft, set->abschnitte_luft, set->anzahl_abschnitte_luft};
}

int Abschnitte(const Seite& s, int fall) { return s.anzahl && s.abschnitte && s.abschnitte[fall] ? s.anzahl[fall] : 0; }
const char* Name(const Seite& s, int fall) { return s.namen && s.namen[fall] ? s.namen[fall] : ""; }

// The level-2 heading of the earth side with the approach of the pressure.
std::string Ansatz_Ueberschrift(const WSM_Projekt* p, int aussen) {
  const std::string kopf = aussen ? "Charakteristische Erddrücke für äußere Standsicherheit"
                                  : "Charakteristische Erddrücke für die Bemessung";
  const int ansatz = aussen ? p->Erddruckansatz_aussen : p->Erddruckansatz_innen;
  const double s = aussen ? p->Faktor_F_aussen : p->Faktor_F_innen;
  switch (ansatz) {
    case 1: return kopf + " mit aktivem Erddruck Ea";
    case 2: return kopf + " mit erhöhtem aktiven Erddruck 0,75 Ea + 0,25 Eo";
    case 3: return kopf + " mit erhöhtem aktiven Erddruck 0,5 Ea + 0,5 Eo";
    case 4: return kopf + " mit erhöhtem aktiven Erddruck 0,25 Ea + 0,75 Eo";
    case 5: return kopf + " mit Erdruhedruck Eo";
    case 6: {
      char text[200];
      std::snprintf(text, sizeof text, "%s mit erhöhtem aktiven Erddruck %.3lf Ea + %.3lf Eo", kopf.c_str(), s,
                    1.0 - s);
      return text;
    }
    default: return kopf;  // an approach without a name: the plain heading
  }
}

void Gleitflaechen_Text(FILE* list, const WSM_Projekt* p) {
  if (!(p->Gleitflaechen_Aussen & 1)) {
    Oli_Indented_Text(list, "Nachweise der äußeren Standsicherheit mit Hilfe lotrechter Gleitflächen vom Spornende");
    return;
  }
  Oli_Indented_Text(list, "Nachweise der äußeren Standsicherheit mit Hilfe geneigter Gleitflächen vom Spornende");
  const double y = p->Arbeitswerte.Gleitfuge_y, z = p->Arbeitswerte.Gleitfuge_t;
  if (z > 0.01)
    Oli_Indented_Text(list, "Wandschnittpunkt bei y = %.1lf cm und z = %.1lf cm", y, z);
  else
    Oli_Indented_Text(list, "Schnittpunkt mit dem Gelände bei y = %.1lf cm und z = %.1lf cm", y, z);
}

struct Resultierende {
  double eh = 0.0, ev = 0.0, ys = 0.0, zs = 0.0;
};

// The depth of the profiles' origin below the list's z = 0 (the wall's
// top): the external cases start at the terrain above the heel's end, the
// design's cases at the top of the stem.
double Tiefen_Versatz(const WSM_Projekt* p, int aussen) { return aussen ? p->Arbeitswerte.Gelaende_Versatz : 0.0; }

Resultierende Resultierende_Von(const Seite& s, int fall) {
  Resultierende r;
  const int n = Abschnitte(s, fall);
  if (n > 0) Calc_Erddruck_Resultierende(&r.eh, &r.ev, &r.ys, &r.zs, n, s.abschnitte[fall]);
  return r;
}

}  // namespace

Erddruck_Tabelle Earth_Pressure_Rows(const WSM_Projekt* p, const Erddruck_Lastfaelle* set, bool erdseite, int fall,
                                     int aussen) {
  const Seite s = Seite_Von(set, erdseite);
  const double versatz = Tiefen_Versatz(p, aussen);
  const int n = Abschnitte(s, fall);
  const Erddruck_Abschnitt* a = n > 0 ? s.abschnitte[fall] : nullptr;
  const double vorzeichen = erdseite ? 1.0 : -1.0;
  const bool erster_erdfall = erdseite && fall == 0;
  const bool letzter_erdfall = erdseite && fall == s.n - 1;
  Erddruck_Tabelle t;
  std::vector<double> eh, ev, er, kg, k2;
  auto zeile = [&](const Erddruck_Abschnitt& x, bool oben) {
    const double h = vorzeichen * (oben ? x.e_h_oben : x.e_h_unten);
    const double v = vorzeichen * (oben ? x.e_v_oben : x.e_v_unten);
    t.z.push_back((oben ? x.z_oben : x.z_unten) * 100.0 + versatz);
    eh.push_back(h);
    ev.push_back(v);
    er.push_back(std::sqrt(h * h + v * v));
    kg.push_back(x.k_cal);
    k2.push_back(erster_erdfall ? x.k_c : x.k_q_cal);
  };
  for (int i = 0; i < n; ++i) {
    if (i == 0 || std::fabs(a[i - 1].e_h_unten - a[i].e_h_oben) >= 1e-5) zeile(a[i], true);
    zeile(a[i], false);
  }
  t.e_h = std::move(eh);
  t.e_v = std::move(ev);
  t.e_res = std::move(er);
  if (!letzter_erdfall) t.k_gh = std::move(kg);
  if (erdseite && !letzter_erdfall) {
    t.k_second = std::move(k2);
    t.second_is_cohesion = erster_erdfall;
  }
  return t;
}

void Print_Earth_Pressure_Table(FILE* list, const Erddruck_Tabelle& t) {
  const int rows = static_cast<int>(t.z.size());
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(7, &c);
  Check_Alloc_Or_Exit(c);
  int n = 0;
  auto column = [&](const char* title, const char* kind, int width, int decimals, const double* values, int mark) {
    Oli_Set_Column(c[n++], title, kind, width, decimals, values).mark_b = mark;
  };
  column("Nr", "ZZ", 3, 0, nullptr, 0);
  column("z", "cm", 5, 0, t.z.data(), 0);
  if (t.k_gh) column("k\316\\gh\316r", "-", 7, 3, t.k_gh->data(), 0);
  if (t.k_second) column(t.second_is_cohesion ? "k\316\\ch\316r" : "k\316\\ph\316r", "-", 7, 3, t.k_second->data(), 0);
  if (t.e_h) column("e\316\\h\316r", KN_M2, 8, 3, t.e_h->data(), 1);
  if (t.e_v) column("e\316\\v\316r", KN_M2, 8, 3, t.e_v->data(), 1);
  if (t.e_res) column("e\316\\res\316r", KN_M2, 8, 3, t.e_res->data(), 1);
  OliTabelle(list, n, rows, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
}

namespace {

// The line of a case's resultant in the reference of its table: depths from
// the crest as the rows, y from point A, and the rows' signs (sign -1 on the
// air side).
void Resultierende_Zeile(FILE* list, const WSM_Projekt* p, int aussen, const Resultierende& r, double vorzeichen,
                         double y_s) {
  OLI_setYPositionCM(list, 1, -0.2);
  Oli_Text(list,
           " E\316\\h\316r = %.2lf, z\316\\s\316r = %.0lf, E\316\\v\316r = %.2lf, y\316\\s\316r = %.0lf, "
           "E\316\\res\316r = %.2lf",
           vorzeichen * r.eh + 0.0, r.zs * 100.0 + Tiefen_Versatz(p, aussen), vorzeichen * r.ev + 0.0, y_s,
           std::sqrt(r.eh * r.eh + r.ev * r.ev));
}

// Under a mixed approach a layer with a given K_agh and no at-rest
// coefficient of its own takes the given value as its at-rest coefficient as
// well: the list says so for each such layer, so that the approach in the
// heading is read with it.
void Ruhedruck_Aus_Vorgabe(FILE* list, const WSM_Projekt* p, int aussen) {
  const int ansatz = aussen ? p->Erddruckansatz_aussen : p->Erddruckansatz_innen;
  const double f = aussen ? p->Faktor_F_aussen : p->Faktor_F_innen;
  if (ansatz < 2 || ansatz > 6 || (ansatz == 6 && std::fabs(f - 1.0) < 1e-9)) return;
  for (int i = 0; p->Bodenschichten && i < p->Anzahl_Bodenschichten; ++i) {
    const WSM_Bodenschicht& b = p->Bodenschichten[i];
    if (!((b.Vorgaben >> 1) & 1)) continue;
    Oli_Indented_Text(list,
                      "Schicht %d: K\316\\0\316r = vorgegebenes K\316\\agh\316r = %.3lf (kein eigener "
                      "Erdruhedruckbeiwert vorgegeben)",
                      i + 1, b.K_agh);
  }
}

// The name of a case's table with the reference of its numbers.
void Tabellenkopf(FILE* list, const char* name) {
  Oli_Indented_Text(list, "Erddruck aus %s (z ab Oberkante Wand, y\316\\s\316r ab Punkt A)", name);
}

}  // namespace

void Print_Earth_Pressure_Tables(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* set, int aussen) {
  if (!list || !p || !set) return;
  const char* kopf = aussen ? "Charakteristische Erddrücke für äußere Standsicherheit"
                            : "Charakteristische Erddrücke für die Bemessung";
  const Seite luft = Seite_Von(set, false), erde = Seite_Von(set, true);
  for (int k = 0; k < luft.n; ++k) {
    if (k == 0) {
      Oli_Heading(list, 2, "%s", kopf);
      Oli_Heading(list, 3, "Luftseitige Erddrücke");
    }
    if (Abschnitte(luft, k) <= 0) continue;  // a load without effect has no table
    Tabellenkopf(list, Name(luft, k));
    Print_Earth_Pressure_Table(list, Earth_Pressure_Rows(p, set, false, k, aussen));
    // The air side presses on the front face of the toe, through point A.
    Resultierende_Zeile(list, p, aussen, Resultierende_Von(luft, k), -1.0, 0.0);
    OLI_setYPositionCM(list, 1, 0.2);
  }
  for (int k = 0; k < erde.n; ++k) {
    if (k == 0) {
      // The approach and the slip planes are stated only when the air side
      // did not head the section already.
      if (luft.n < 1) {
        Oli_Heading(list, 2, "%s", Ansatz_Ueberschrift(p, aussen).c_str());
        if (aussen) Gleitflaechen_Text(list, p);
      }
      Oli_Heading(list, 3, "Erdseitige Erddrücke");
      Ruhedruck_Aus_Vorgabe(list, p, aussen);
    }
    if (Abschnitte(erde, k) <= 0) continue;  // a load without effect has no table
    Tabellenkopf(list, Name(erde, k));
    Print_Earth_Pressure_Table(list, Earth_Pressure_Rows(p, set, true, k, aussen));
    const Resultierende r = Resultierende_Von(erde, k);
    // The profile's y runs from the foot of its section line: the vertical
    // through the heel's end (external), the stem's back face (design).
    const WSM_Geometrie& g = p->Geometrie;
    const double fuss = g.d7 + g.d8 + g.d9 + g.d10 + (aussen ? g.d11 : 0.0);
    Resultierende_Zeile(list, p, aussen, r, 1.0, fuss + r.ys * 100.0);
    OLI_setYPositionCM(list, 1, 0.2);
  }
}

void Print_Earth_Pressure_Approach(FILE* list, int ansatz, double s) {
  switch (ansatz) {
    case 1: Oli_Text(list, "Berechnung mit aktivem Erddruck E\316\\a\316r"); break;
    case 2: Oli_Text(list, "Berechnung mit erhöhtem aktiven Erddruck 0,75 E\316\\a\316r + 0,25 E\316\\0\316r"); break;
    case 3: Oli_Text(list, "Berechnung mit erhöhtem aktiven Erddruck 0,5 E\316\\a\316r + 0,5 E\316\\0\316r"); break;
    case 4: Oli_Text(list, "Berechnung mit erhöhtem aktiven Erddruck 0,25 E\316\\a\316r + 0,75 E\316\\0\316r"); break;
    case 5: Oli_Text(list, "Berechnung mit Erdruhedruck E\316\\0\316r"); break;
    case 6:
      Oli_Text(list, "Berechnung mit erhöhtem aktiven Erddruck %.3lf E\316\\a\316r + %.3lf E\316\\0\316r", s, 1.0 - s);
      break;
    default: break;
  }
  // The earth pressure of the loads on the terrain takes an at-rest
  // coefficient no larger than the load's own limit coefficient, so the
  // approach above raises the pressure of the soil but not of the loads.
  if (ansatz >= 2 && ansatz <= 6 && !(ansatz == 6 && std::fabs(s - 1.0) < 1e-9))
    Oli_Text(list,
             "Erddruck aus Auflasten: K\316\\0\316r höchstens gleich dem Grenzbeiwert K\316\\a\316r der Auflast; "
             "der erhöhte Ansatz gilt für den Boden, für die Auflasten höchstens ihr aktiver Erddruck");
}
