// The table of the loads on the wall (see schnittkraft_tabelle.h).
#include "stelvo/frame/schnittkraft_tabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "stelvo/boden/auftrieb.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/check_entries.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/wand_arbeitswerte.h"

namespace {

constexpr double KLEIN = 1e-5;
// Symbol characters of the list format that code page 850 lacks.
#define GAMMA "\300"  // gamma
#define SIGMA "\262"  // capital sigma

bool Nicht_Null(double x) { return std::fabs(x) > KLEIN; }

double Bezugsverschiebung(const WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  const double b = g.d7 + g.d8 + g.d9 + g.d10 + g.d11;
  switch (p->Momentenbezugspunkt) {
    case 1: return b / 2.0;
    case 2: return b;
    default: return 0.0;
  }
}

class Zeilen {
 public:
  Zeilen(const WSM_Projekt* p, const Lastkollektiv_Satz* lk) : dy_(Bezugsverschiebung(p)), lk_(lk) {}

  // The factor of the load case (1 without a combination); false when the
  // combination does not hold the load case.
  bool Faktor(int (*lookup)(const std::int32_t*, const double*, std::int32_t, double*), double* f) const {
    *f = 1.0;
    return !lk_ || lookup(lk_->lastfall, lk_->faktor, lk_->anzahl, f);
  }
  bool Faktor_Index(int (*lookup)(std::int32_t, const std::int32_t*, const double*, std::int32_t, double*), int i,
                    double* f) const {
    *f = 1.0;
    return !lk_ || lookup(i, lk_->lastfall, lk_->faktor, lk_->anzahl, f);
  }

  Schnittkraft_Zeile& Add(int art, const char* typ, const char* name, double y, double z) {
    Schnittkraft_Zeile r{};
    r.art = art;
    std::snprintf(r.typ, sizeof r.typ, "%s", typ);
    std::snprintf(r.name, sizeof r.name, "%.20s", name);  // cut to 20 characters
    r.y = y - dy_;
    r.z = z;
    r.a = r.g = r.h = OLI_MISSING;
    rows_.push_back(r);
    return rows_.back();
  }
  // A weight body: V = G·f, M = V·y·0.01.
  void Gewicht(int art, const char* typ, const char* name, double y, double z, double a, double gamma, double G,
               double f) {
    Schnittkraft_Zeile& r = Add(art, typ, name, y, z);
    r.a = a;
    r.g = gamma;
    r.v = G * f;
    r.m = r.v * r.y * 0.01;
  }
  std::vector<Schnittkraft_Zeile> Take() { return std::move(rows_); }

 private:
  double dy_;
  const Lastkollektiv_Satz* lk_;
  std::vector<Schnittkraft_Zeile> rows_;
};

// A soil body's name: its layer's name without the blanks that pad it, or
// "Schicht <number>" for a layer without one, then a comma and the side in
// full. The layer's name gives way (an unnamed one to "Sch. <number>") so
// that the longest side of its rows (`laengste`) fits the name column: the
// rows of one layer show its name cut alike.
std::string Koerpername(const char *schicht, int nummer, const char *seite, const char *laengste) {
  const size_t platz = sizeof(Schnittkraft_Zeile::name) - 1 - std::max(std::strlen(seite), std::strlen(laengste)) - 2;
  std::string name(schicht);
  name.erase(name.find_last_not_of(' ') + 1);
  name.erase(0, name.find_first_not_of(' '));
  if (name.empty()) {
    name = "Schicht " + std::to_string(nummer);
    if (name.size() > platz) name = "Sch. " + std::to_string(nummer);
  } else if (name.size() > platz) {
    name.resize(platz);
    name.erase(name.find_last_not_of(' ') + 1);
  }
  return name + ", " + seite;
}

// The ground water's vertical force on the wall in its two parts, each at
// its own resultant: the pressure under the base lifting it, and the water
// standing on the toe's and the heel's tops and on battered faces pressing
// it down. Their sum is the net uplift that the checks take; listed as one
// figure, a small net of two large parts, it would stand far from the water
// it comes from, even outside the base.
void Wasserzeilen(Zeilen& z, const Wand_Arbeitswerte& w, double f) {
  const std::pair<const Wasser_Koerper*, const char*> teile[] = {{&w.Wasser_Sohle, "Wasserdruck Sohle"},
                                                                  {&w.Wasser_Auflast, "Wasserauflast"}};
  for (const auto& [k, name] : teile)
    if (Nicht_Null(k->G)) z.Gewicht(2, "Wasser", name, k->x, k->z, k->A, WICHTE_WASSER, k->G, f);
}

constexpr int ERDWIDERSTAND = SCHNITTKRAFT_ERDWIDERSTAND;

void Erddruck_Zeile(Zeilen& z, int art, const char* name, int n, const double* ev, const double* eh,
                    const double* y, const double* zz, int k) {
  if (n < 1 || k < 0 || k >= n || !ev || !eh || !y || !zz) return;
  if (!Nicht_Null(eh[k]) && !Nicht_Null(ev[k])) return;
  Schnittkraft_Zeile& r = z.Add(art, "Erddruck", name, y[k], zz[k]);
  r.v = ev[k];
  r.h = eh[k];
  r.m = (r.y * ev[k] - eh[k] * r.z) * 0.01;
}

}  // namespace

std::vector<Schnittkraft_Zeile> Schnittkraft_Zeilen(const WSM_Projekt* p, const Lastkollektiv_Satz* lk,
                                                    const Erddruck_Lastfaelle* e, int index) {
  Zeilen z(p, lk);
  const Wand_Arbeitswerte& w = p->Arbeitswerte;
  double f;
  if (z.Faktor(Get_Faktor_Eigengewicht, &f)) {
    z.Gewicht(1, "Wand", "Winkelstützwand", w.Wand_x, w.Wand_z, w.Wand_A, p->Materialwichte, w.Wand_G, f);
    Wasserzeilen(z, w, f);
  }
  if (z.Faktor(Get_Faktor_Bodengewicht, &f)) {
    if (Nicht_Null(w.Gelaende_G))
      z.Gewicht(3, "Boden", "Geländeabschluss", w.Gelaende_x, w.Gelaende_z, w.Gelaende_A, p->Geometrie.d14,
                w.Gelaende_G, f);
    for (int i = 0; p->Bermen && i < p->Anzahl_Bermen; ++i) {
      const WSM_Berme& b = p->Bermen[i];
      const double* a = b.Arbeitswerte;
      if (!Nicht_Null(a[KEIL_G])) continue;
      char name[24];
      std::snprintf(name, sizeof name, "Berme B%d", i + 1);
      z.Gewicht(4, "Boden", name, a[KEIL_X], a[KEIL_Z], a[KEIL_A], b.Wichte, a[KEIL_G], f);
    }
    for (int i = 0; p->Bodenschichten && i < p->Anzahl_Bodenschichten; ++i) {
      const WSM_Bodenschicht& s = p->Bodenschichten[i];
      const Schicht_Arbeitswerte& a = s.Arbeitswerte;
      const bool luftseitig = Nicht_Null(a.Luft_G_trocken) || Nicht_Null(a.Luft_G_nass);
      const char *laengste = luftseitig ? "luftseitig" : "erdseitig";
      const std::string luft = Koerpername(s.Name, i + 1, "luftseitig", laengste);
      const std::string erde = Koerpername(s.Name, i + 1, "erdseitig", laengste);
      struct Koerper {
        const char *typ, *name;
        double G, A, x, zz, gamma;
      };
      const Koerper k[] = {
          {"Boden", luft.c_str(), a.Luft_G_trocken, a.Luft_A_trocken, a.Luft_x_trocken, a.Luft_z_trocken, s.Gamma},
          {"Boden+Wasser", luft.c_str(), a.Luft_G_nass, a.Luft_A_nass, a.Luft_x_nass, a.Luft_z_nass, s.Gamma_Auftrieb},
          {"Boden", erde.c_str(), a.Erd_G_trocken, a.Erd_A_trocken, a.Erd_x_trocken, a.Erd_z_trocken, s.Gamma},
          {"Boden+Wasser", erde.c_str(), a.Erd_G_nass, a.Erd_A_nass, a.Erd_x_nass, a.Erd_z_nass, s.Gamma_Auftrieb},
      };
      for (const Koerper& c : k)
        if (Nicht_Null(c.G)) z.Gewicht(5, c.typ, c.name, c.x, c.zz, c.A, c.gamma, c.G, f);
    }
  }
  // Loads on the terrain (load cases 101 + i).
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    const double* a = l.Arbeitswerte;
    if (!Nicht_Null(a[LAST_P]) || !z.Faktor_Index(Get_Faktor_Flaechenlast, i, &f)) continue;
    // A combination that leaves its weight on the heel out lists it without;
    // the overturning's own table of parts shows that weight factored by row.
    if (lk && i < FERSENANTEIL_LASTEN && (lk->ohne_fersenanteil >> i & 1)) continue;
    Schnittkraft_Zeile& r = z.Add(6, "Auflast", l.Name, a[LAST_X], a[LAST_Z]);
    r.a = a[LAST_B] * 0.01;
    r.g = l.q;
    r.v = a[LAST_P] * f;
    r.h = -l.H * f;
    r.m = (a[LAST_P] * r.y + l.H * r.z) * 0.01 * f;
  }
  // Loads on the stem (load cases 201 + i).
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i) {
    const WSM_Linienlast& l = p->Linienlasten[i];
    if (!Nicht_Null(l.Py) && !Nicht_Null(l.Pz) && !Nicht_Null(l.M)) continue;
    if (!z.Faktor_Index(Get_Faktor_Linienlast, i, &f)) continue;
    Schnittkraft_Zeile& r = z.Add(7, "Wandlast", l.Name, l.Angriff_y, l.Angriff_z);
    // A combination that leaves its vertical or horizontal part out lists the
    // load without it.
    const bool teile = lk && i < VERTIKALANTEIL_LASTEN;
    const double Pz = teile && (lk->ohne_vertikalanteil >> i & 1) ? 0.0 : l.Pz;
    const double Py = teile && (lk->ohne_horizontalanteil >> i & 1) ? 0.0 : l.Py;
    r.g = l.M;
    r.v = Pz * f;
    r.h = Py * f;
    r.m = ((Pz * r.y - Py * r.z) * 0.01 + l.M) * f;
  }
  if (e) {
    Erddruck_Zeile(z, ERDWIDERSTAND, "luftseitig", e->n_luft, e->ev_luft, e->eh_luft, e->y_luft, e->z_luft,
                   lk ? index : e->n_luft - 1);
    Erddruck_Zeile(z, 9, "erdseitig", e->n_erde, e->ev_erde, e->eh_erde, e->y_erde, e->z_erde,
                   lk ? index : e->n_erde - 1);
  }
  return z.Take();
}

double Print_Schnittkraft_Tabelle(FILE* list, const WSM_Projekt* p, const std::vector<Schnittkraft_Zeile>& rows,
                                  bool bemessung) {
  double summe_h = 0.0;
  for (const Schnittkraft_Zeile& r : rows)
    if (r.art >= 6 && r.h != OLI_MISSING) summe_h += r.h;
  static const char* const kBezug[] = {"Alle Koordinaten beziehen sich auf den Punkt A am vorderen Sporn",
                                       "Alle Koordinaten beziehen sich auf den Mittelpunkt der Sohlfuge",
                                       "Alle Koordinaten beziehen sich auf den Punkt B am hinteren Sporn"};
  if (p->Momentenbezugspunkt >= 0 && p->Momentenbezugspunkt <= 2) Oli_Text(list, "%s", kBezug[p->Momentenbezugspunkt]);
  Oli_Legend_Add("y\316\\s\316r", "y-Koordinate der Resultierenden");
  Oli_Legend_Add("z\316\\s\316r", "z-Koordinate der Resultierenden");
  Oli_Legend_Add("V", "Kraft in z-Richtung");
  Oli_Legend_Add("H", "Kraft in y-Richtung");

  const int n = static_cast<int>(rows.size());
  constexpr int TYP = sizeof(Schnittkraft_Zeile::typ), NAME = sizeof(Schnittkraft_Zeile::name);
  std::vector<char> typ(static_cast<size_t>(n) * TYP + 1), name(static_cast<size_t>(n) * NAME + 1);
  std::vector<double> y(n), z(n), a(n), g(n), v(n), h(n), m(n);
  for (int i = 0; i < n; ++i) {
    const Schnittkraft_Zeile& r = rows[i];
    std::memcpy(&typ[static_cast<size_t>(i) * TYP], r.typ, TYP);
    std::memcpy(&name[static_cast<size_t>(i) * NAME], r.name, NAME);
    y[i] = r.y, z[i] = r.z, a[i] = r.a, g[i] = r.g, v[i] = r.v, h[i] = r.h, m[i] = r.m;
  }
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(10, &c);
  Check_Alloc_Or_Exit(c);
  auto column = [&](int k, const char* title, const char* kind, int width, int decimals, const void* values,
                    int sum) { Oli_Set_Column(c[k], title, kind, width, decimals, values).sum = sum; };
  column(0, "Nr", "ZZ", 3, 0, nullptr, 0);
  column(1, "Typ", "TXT", TYP, TYP, typ.data(), 0);
  column(2, "Name", "TXT", NAME, NAME, name.data(), 0);
  column(3, "y\316\\s\316r", "cm", 5, 0, y.data(), 0);
  column(4, "z\316\\s\316r", "cm", 5, 0, z.data(), 0);
  // Widths that keep the row on the page with the type "Boden+Wasser".
  column(5, "A,l", "m\316/2\316r,m", 6, 3, a.data(), 0);
  // Three quantities of three units share the column: the line below the
  // table names each with its unit.
  column(6, GAMMA ",q,M", "", 6, 2, g.data(), 0);
  column(7, bemessung ? GAMMA "\316/.\316rV" : "V", "kN/m", 8, 2, v.data(), 1);
  column(8, bemessung ? GAMMA "\316/.\316rH" : "H", "kN/m", 8, 2, h.data(), 1);
  column(9, bemessung ? SIGMA " " GAMMA "\316/.\316rM" : SIGMA " M", "kNm/m", 8, 2, m.data(), 1);
  OliTabelle(list, 10, n, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
  // The legend is not printed with every list this table stands in, and two
  // of its columns mix quantities: their units stand right under it.
  Oli_Text(list,
           "A,l: Fläche in m\316/2\316r (Wand, Boden) oder Breite in m (Auflast); " GAMMA
           ",q,M: Wichte " GAMMA " in kN/m\316/3\316r (Wand, Boden), Flächenlast q in kN/m\316/2\316r (Auflast) oder "
           "Moment M in kNm/m (Wandlast)");
  return summe_h;
}

void Print_Schnittkraft_Tabelle_Charakteristisch(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* e) {
  std::vector<Schnittkraft_Zeile> rows = Schnittkraft_Zeilen(p, nullptr, e, 0), widerstand;
  for (const Schnittkraft_Zeile& r : rows)
    if (r.art == ERDWIDERSTAND) widerstand.push_back(r);
  std::erase_if(rows, [](const Schnittkraft_Zeile& r) { return r.art == ERDWIDERSTAND; });
  Print_Schnittkraft_Tabelle(list, p, rows, false);
  // The characteristic resistance holds every load in front of the toe; the
  // checks leave out what the variable ones add.
  bool veraenderlich = false;
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i)
    veraenderlich = veraenderlich || Erdwiderstand_Veraenderlich(p->Flaechenlasten[i]);
  for (const Schnittkraft_Zeile& r : widerstand)
    Oli_Text(list,
             "Erdwiderstand luftseitig: V = %.2f kN/m, H = %.2f kN/m, M = %.2f kNm/m; nicht in den Summen, die Nachweise "
             "setzen ihn mit ihrem Abminderungsfaktor f\316\\red\316r an%s",
             r.v, r.h, r.m, veraenderlich ? ", ohne den Anteil veränderlicher Lasten vor dem Sporn" : "");
}
