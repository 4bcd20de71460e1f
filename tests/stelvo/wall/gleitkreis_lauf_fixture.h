// A slip-circle run on a homogeneous slope: terrain at z = 4 left of y = 0
// rising to z = 0 at y = 4 (z downward), one soil layer, two combinations,
// slices of equal width; anchors, piles, water and a second layer on demand.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/gleitkreis_boeschung.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_liste.h"
#include "stelvo/wall/lamellen.h"

constexpr double MY = 1.0, MZ = -4.0, R = 9.0;

struct Gleitkreis_Lauf_Fixture : ::testing::Test {
  WSM_Gleitkreis_Lauf lauf{};
  std::vector<double> gy{-1000, 0, 4, 1000}, gz{4, 4, 0, 0};
  Gleitkreis_Schicht schicht{}, unten{};
  std::vector<double> uy, uz;  // boundary of a second layer, none when empty
  std::vector<Gleitkreis_Kombination> komb;
  std::vector<BOESCH_ANKER> anker;
  std::vector<BOESCH_PFAHL> pfaehle;
  std::vector<double> wy, wz;
  Gleitkreis_Schicht schichten_feld[2];
  double werte[GK_SLOTS];
  double* slots[GK_SLOTS];

  Gleitkreis_Zustand& Z() { return Gleitkreis_Zustand_Global(); }

  void SetUp() override {
    gleitkreis_bench::Lauf_Einfach(&lauf, 4, 100.0);
    Boden(19, 10, 30, 10);
    komb.resize(2);
    for (auto& k : komb) Init_Gleitkreis_Kombination(&k);
    std::snprintf(komb[0].name, sizeof komb[0].name, "LK 1");
    std::snprintf(komb[1].name, sizeof komb[1].name, "LK 2");
    for (int i = 0; i < GK_SLOTS; ++i) slots[i] = &werte[i];
  }
  void TearDown() override {
    Free_Gleitkreis_Zustand();
    Free_Gleitkreis_Schicht_Punkte(&lauf.alte_oberkante);
  }
  void Boden(double gamma, double gamma_w, double phi, double c) {
    schicht.gamma = gamma;
    schicht.gamma_auftrieb = gamma_w;
    schicht.phi = phi;
    schicht.c = c;
    schicht.grenzwinkel = 85.0;
  }
  void Binden() {
    schicht.n = static_cast<int>(gy.size());
    schicht.y = gy.data();
    schicht.z = gz.data();
    lauf.anzahl_schichten = 1;
    schichten_feld[0] = schicht;
    if (!uy.empty()) {
      unten.n = static_cast<int>(uy.size());
      unten.y = uy.data();
      unten.z = uz.data();
      schichten_feld[1] = unten;
      lauf.anzahl_schichten = 2;
    }
    lauf.schichten = schichten_feld;
    lauf.anzahl_kombinationen = static_cast<int>(komb.size());
    lauf.kombinationen = komb.data();
    lauf.anzahl_anker = static_cast<int>(anker.size());
    lauf.anker = anker.data();
    lauf.anzahl_pfaehle = static_cast<int>(pfaehle.size());
    lauf.pfaehle = pfaehle.data();
    lauf.anzahl_wasserlinie = static_cast<int>(wy.size());
    lauf.wasser_y = wy.data();
    lauf.wasser_z = wz.data();
  }
  // A whole run of one evaluation; the state stays for inspection.
  double Einzeln(int index = 0, double y = MY, double z = MZ, double r = R) {
    Binden();
    Z().Erste_Auswertung = 1;
    Z().Letzte_Auswertung = 0;
    return Calc_Gleitkreis(&lauf, index, y, z, r, nullptr, slots);
  }
  // One circle evaluated and listed at level 3, as the search lists a
  // governing circle.
  void Kreis_Listen(FILE* f, int index, double y, double z, double r, const Gleitkreis_Kombination* k) {
    Write_Gleitkreis_Liste(f, &lauf, index, k, 3, Calc_Gleitkreis(&lauf, index, y, z, r, k, nullptr));
  }
};


// The whole list file written so far.
inline std::string Lies(FILE* f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  return s;
}
