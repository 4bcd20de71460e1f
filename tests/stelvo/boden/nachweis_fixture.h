// The common fixture of the foundation-check tests: a strip footing of width
// 2 with its defaults, note lists 1 and 9 open, an empty register, and
// readers of the note lists and register rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_daten.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace zktest {

class Nachweis_Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Default_Fundament_Daten(&d);
    d.y[0] = 2.0;
    Reset();
  }
  void TearDown() override {
    Free_Fundament_Daten(&d);
    Free_Ausnutzung();
    Oli_Reset_Writer_State();
    Oli_Legend_Reset();
    Oli_Literature_Reset();
  }
  // A fresh take-over, empty note lists 1 and 9 and an empty register.
  void Reset() {
    d.uebernommen = 0;
    Nachweis_Ablage_Leeren();
  }
  // A rectangle b_x x b_y (its record holds two values per axis).
  void Rechteck(double b_x, double b_y) {
    d.grundriss = GRUNDRISS_RECHTECK;
    d.x = static_cast<double *>(Alloc_Block(d.x, 2 * sizeof(double), 1));
    d.y = static_cast<double *>(Alloc_Block(d.y, 2 * sizeof(double), 1));
    d.x[0] = b_x;
    d.y[0] = b_y;
  }
  // The same rectangle entered as the polygon of its corners, turned
  // counter-clockwise by `winkel` (radians) about (5, 3).
  void Gedrehtes_Rechteck(double b_x, double b_y, double winkel) {
    const double c = std::cos(winkel), s = std::sin(winkel);
    const double ecken[4][2] = {{-b_x / 2, -b_y / 2}, {b_x / 2, -b_y / 2}, {b_x / 2, b_y / 2}, {-b_x / 2, b_y / 2}};
    d.grundriss = 4;
    d.x = static_cast<double *>(Alloc_Block(d.x, 4 * sizeof(double), 1));
    d.y = static_cast<double *>(Alloc_Block(d.y, 4 * sizeof(double), 1));
    for (int i = 0; i < 4; ++i) {
      d.x[i] = 5.0 + ecken[i][0] * c - ecken[i][1] * s;
      d.y[i] = 3.0 + ecken[i][0] * s + ecken[i][1] * c;
    }
  }
  // One layer (phi 30, gamma 20, no wall friction) in front of a footing
  // 2 m high whose base lies 2 m deep: its at-rest pressure from the terrain
  // to the base is E_p = 1/2 0.5 20 2^2 = 20 kN/m at z_s = 4/3.
  void Eine_Schicht() {
    d.schichten_gegeben = 1;
    d.schichten[0].phi = 30.0;
    d.schichten[0].gamma = 20.0;
    d.schichten[0].delta = 0.0;
    d.wandreibung_klasse = 4;
    d.einbindetiefe = 2.0;
    d.dicke = 2.0;
  }
  // Given layers (thickness, unit weight, stiffness modulus; phi 30) in
  // place of the record's layers.
  struct Steife_Schicht {
    double dicke, gamma, e_s;
  };
  void Steife_Schichten(const std::vector<Steife_Schicht> &s) {
    d.anzahl_schichten = static_cast<int>(s.size());
    d.schichten = static_cast<Fundament_Schicht *>(Alloc_Block(
        d.schichten, std::max(1, d.anzahl_schichten) * static_cast<int>(sizeof(Fundament_Schicht)), 0));
    for (int i = 0; i < d.anzahl_schichten; ++i) {
      Init_Fundament_Schicht(&d.schichten[i]);
      d.schichten[i].dicke = s[i].dicke;
      d.schichten[i].gamma = d.schichten[i].gamma_auftrieb = s[i].gamma;
      d.schichten[i].phi = 30.0;
      d.schichten[i].e_s = s[i].e_s;
    }
    d.schichten_gegeben = 1;
    d.uebernommen = 0;
  }
  static std::vector<std::string> Notizen(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < Oli_Notes_Count(n); ++i) v.push_back(Oli_Notes_Line(n, i));
    return v;
  }
  // The value filed under the key, -1 when there is none.
  static double Register(const char *key) {
    const int i = Find_Ausnutzung("", key);
    return i < 0 ? -1.0 : Get_Ausnutzung()->rows[i].value;
  }
  // The value of a row filed with a limit or a text under the key, -1 when
  // there is none.
  static double Registerwert(const char *key) {
    const int i = Find_Ausnutzung("", key);
    return i < 0 ? -1.0 : Get_Ausnutzung()->rows[i].second_value;
  }
  Fundament_Daten d{};
};

}  // namespace zktest
