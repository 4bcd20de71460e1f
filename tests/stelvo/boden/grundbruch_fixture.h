// A foundation record with given soil layers, the bearing-capacity options
// and readers of the note lists and the register, shared by the tests of
// both bearing-capacity checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/grundbruch_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace zktest {

struct Schicht {
  double dicke, gamma, phi, c;
};

class GrundbruchTest : public Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.einbindetiefe = 1.0;
    d.norm = 2;
    Schichten({{20.0, 20.0, 30.0, 0.0}});
    Init_Grundbruch_Optionen(&o);
    o.abminderung = 0.0;
  }
  void Schichten(const std::vector<Schicht> &s) {
    d.anzahl_schichten = static_cast<int>(s.size());
    d.schichten = static_cast<Fundament_Schicht *>(
        Alloc_Block(d.schichten, d.anzahl_schichten * static_cast<int>(sizeof(Fundament_Schicht)), 0));
    for (int i = 0; i < d.anzahl_schichten; ++i) {
      Init_Fundament_Schicht(&d.schichten[i]);
      d.schichten[i].dicke = s[i].dicke;
      d.schichten[i].gamma = d.schichten[i].gamma_auftrieb = s[i].gamma;
      d.schichten[i].phi = s[i].phi;
      d.schichten[i].kohaesion = s[i].c;
    }
    d.schichten_gegeben = 1;
    d.uebernommen = 0;
  }
  void Kreis(double r) {
    d.grundriss = GRUNDRISS_KREIS;
    d.x[0] = d.y[0] = r;
  }
  void Uebernehmen() {
    d.uebernommen = 0;
    Prepare_Fundament_Daten(&d, 0, 1);
  }
  static const Ausnutzung_Entry *Register() {
    const int i = Find_Ausnutzung("", "Grundbruch");
    return i < 0 ? nullptr : &Get_Ausnutzung()->rows[i];
  }
  // One run of the check over all given combinations: design V = factor * V.
  int Lauf(FILE *liste, const std::vector<Sohlfugen_Last> &l, double *erg, double faktor = 1.0,
           double teil = 1.4, const std::vector<Kombination_Sicherheiten> &eta = {}) {
    std::vector<Sohlfugen_Last> bem = l;
    for (Sohlfugen_Last &b : bem) b.V *= faktor;
    std::vector<double> gamma(l.size(), teil);
    std::vector<Kombination_Sicherheiten> s = eta;
    if (s.empty()) s.assign(l.size(), Kombination_Sicherheiten{{2.0, 1.3, 1.3, 1.0, 1.0}});
    return Nachweis_Grundbruch(liste, 2, &d, static_cast<int>(l.size()), bem.data(), l.data(), s.data(),
                               gamma.data(), &o, 1, erg);
  }
  // The record of the 2006 check over the given combinations (partial factor
  // 1.4, design = characteristic), computed without the list; the work
  // arrays are freed, the record's values kept.
  Grundbruch_Rechnung Rechnung_2006(const std::vector<Sohlfugen_Last> &l) {
    Uebernehmen();
    const std::vector<double> gamma(l.size(), 1.4);
    Grundbruch_Rechnung r =
        Rechne_Grundbruch_2006(static_cast<int>(l.size()), l.data(), l.data(), gamma.data(), o);
    quotienten.assign(r.f.quotient, r.f.quotient + l.size());
    Grundbruch_Felder_Freigeben(&r.f);
    return r;
  }
  std::vector<double> quotienten;  // the ratios of the last record
  // One listed run on the plan shape (0 strip, 1 rectangle 3 x 2, 2 circle
  // r = 1.5, 3 that rectangle as a polygon) of a centric and two eccentric,
  // inclined combinations; every result and every cell must be finite and
  // every combination met.
  std::string Formenlauf(int form) {
    Reset();
    if (form == 1) Rechteck(3.0, 2.0);
    if (form == 2) Kreis(1.5);
    if (form == 3) {
      d.grundriss = 4;
      d.x = static_cast<double *>(Alloc_Block(d.x, 4 * sizeof(double), 0));
      d.y = static_cast<double *>(Alloc_Block(d.y, 4 * sizeof(double), 0));
      const double x[] = {0, 3, 3, 0}, y[] = {0, 0, 2, 2};
      std::copy(x, x + 4, d.x);
      std::copy(y, y + 4, d.y);
    }
    double erg[3];
    const std::string liste = zktest::capture([&](FILE *s) {
      Lauf(s, {Last(600), Last(600, 20, 60, 10, 40), Last(600, -30, -40, 0, -30)}, erg);
    });
    for (double e : erg) EXPECT_TRUE(std::isfinite(e) && e > 1.0) << form << " " << e;
    EXPECT_EQ(std::string::npos, liste.find("nan")) << form;
    EXPECT_EQ(std::string::npos, liste.find("inf")) << form;
    return liste;
  }
  // The list of the executor's two runs (silent over all, then the governing
  // combination listed), rows marked; design V = factor * V.
  std::string Ausfuehrung(const std::vector<Sohlfugen_Last> &l, const std::vector<Kombination_Sicherheiten> &eta,
                          double faktor) {
    Oli_Reset_Writer_State();
    Oli_Legend_Reset();
    Oli_Literature_Reset();
    const int n = static_cast<int>(l.size());
    std::vector<Sohlfugen_Last> bem = l;
    for (Sohlfugen_Last &b : bem) b.V *= faktor;
    std::vector<double> gamma(l.size(), 1.4), erg(l.size(), 0.0);
    o.zeilenmarke_aus = 0;
    o.massgebend = 0;
    d.uebernommen = 0;
    return zktest::capture([&](FILE *s) {
      zktest::Nachweis_Ausfuehren(s, n, erg.data(), &o.massgebend, [&](FILE *liste, int erste, int anzahl) {
        return Nachweis_Grundbruch(liste, 2, &d, anzahl, bem.data() + erste, l.data() + erste, eta.data() + erste,
                                   gamma.data() + erste, &o, 1, erg.data() + erste);
      });
    });
  }
  static Sohlfugen_Last Last(double V, double H_y = 0.0, double M_x = 0.0, double H_x = 0.0, double M_y = 0.0) {
    return Sohlfugen_Last{V, H_x, H_y, M_x, M_y, 0.0};
  }
  Grundbruch_Optionen o{};
};

}  // namespace zktest
