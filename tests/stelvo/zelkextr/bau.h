// A small builder of test sections: lines cloned from the standard table,
// polygon areas, bars, thin walls and circles, all owned by one section that
// the builder destroys. Also restores the module-wide switches it may change.
#pragma once

#include <initializer_list>
#include <utility>

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

struct Bau {
  Querschnitt* qs = Create_Querschnitt(1, 0);

  Bau() = default;
  Bau(const Bau&) = delete;
  Bau& operator=(const Bau&) = delete;
  ~Bau() {
    Destroy_Querschnitt(qs);
    Set_Kontext_Flags(0);
    Set_Vordehnungs_Skalierung(1.0);
    Set_Komponenten_Gewichte(nullptr);
  }

  Spannungsdehnungslinie* Linie(const char* name) {
    Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie(name));
    Add_Spannungsdehnungslinie(qs, l);
    return l;
  }
  Querschnittsknoten* Knoten(double y, double z) {
    Querschnittsknoten* k = Create_Querschnittsknoten(0, y, z);
    Add_Querschnittsknoten(qs, k);
    return k;
  }
  Querschnittskante* Kante(Querschnittsknoten* a, Querschnittsknoten* b, double stich = 0.0) {
    Querschnittskante* e = Create_Querschnittskante(0, a, b, stich);
    Add_Querschnittskante(qs, e);
    return e;
  }
  Querschnittsgruppe* Gruppe(Querschnittsgruppe* g) {
    Add_Querschnittsgruppe(qs, g);
    return g;
  }
  // A closed loop of edges through the corners in the given order.
  void Schleife(Querschnittsgruppe* g, std::initializer_list<std::pair<double, double>> ecken) {
    Querschnittsknoten *erster = nullptr, *vorher = nullptr;
    for (auto [y, z] : ecken) {
      Querschnittsknoten* k = Knoten(y, z);
      if (vorher) Add_Gruppe_Kante(g, Kante(vorher, k));
      else erster = k;
      vorher = k;
    }
    Add_Gruppe_Kante(g, Kante(vorher, erster));
  }
  Querschnittsgruppe* Polygon(Spannungsdehnungslinie* l, std::initializer_list<std::pair<double, double>> ecken) {
    Querschnittsgruppe* g = Gruppe(Create_Flaeche(0, l));
    Schleife(g, ecken);
    return g;
  }
  // Counter-clockwise rectangle [y1, y2] x [z1, z2].
  Querschnittsgruppe* Rechteck(Spannungsdehnungslinie* l, double y1, double z1, double y2, double z2) {
    return Polygon(l, {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}});
  }
  struct Stab {
    double y, z, a;
  };
  Querschnittsgruppe* Staebe(Spannungsdehnungslinie* l, std::initializer_list<Stab> staebe) {
    Querschnittsgruppe* g = Gruppe(Create_Punktgruppe(0, l));
    for (const Stab& s : staebe) Add_Gruppe_Punkt(g, Knoten(s.y, s.z), s.a);
    return g;
  }
  struct Wand {
    double y1, z1, y2, z2, dicke;
  };
  Querschnittsgruppe* Waende(Spannungsdehnungslinie* l, std::initializer_list<Wand> waende) {
    Querschnittsgruppe* g = Gruppe(Create_Liniengruppe(0, l));
    for (const Wand& w : waende) Add_Gruppe_Linie(g, Kante(Knoten(w.y1, w.z1), Knoten(w.y2, w.z2)), w.dicke);
    return g;
  }
  // Switches the groups' pre-strain planes on and sets them; brings the section up to date.
  void Gruppen_Vordehnung(std::initializer_list<std::pair<Querschnittsgruppe*, Vordehnungsebene>> ebenen) {
    Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
    const Gesetzoptionen opt{GESETZ_GRUPPEN_VORDEHNUNG, 0.0};
    Set_Gesetzoptionen(qs, &opt);
    for (const auto& [g, v] : ebenen) Set_Gruppe_Vordehnung(g, &v);
    Prepare_Querschnitt(qs, 0);
  }
  Querschnittsgruppe* Kreisflaeche(Spannungsdehnungslinie* l, double y, double z, double r) {
    return Gruppe(Create_Querschnittskreis(0, l, Knoten(y, z), r));
  }
};
