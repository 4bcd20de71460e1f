// The slip-circle picture's fixture: a circle about (0, -3) with radius 5
// under level ground, two layers and a water line, cut into slices of at
// most 1.6 m (body from y = -4 to 4, lowest point z = 2), with a block on
// the terrain, an anchor and a pile drawn beside the slices.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/gleitkreis_lamellen.h"
#include "support/golden.h"
#include "tests/stelvo/wall/gleitkreis_fixture.h"

struct Bild : Gleitkreis_Fixture {
  std::vector<BOESCH_ANKER> anker;
  std::vector<BOESCH_PFAHL> pfaehle;
  void SetUp() override {
    Gleitkreis_Fixture::SetUp();
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
    Oli_Legend_Reset();
    Schicht(Waagerecht(0), 20, 10, 30, 5);
    Schicht(Waagerecht(1), 19, 9, 25, 10);
    // The first layer takes the defaults (pattern 2, black), the second its own.
    schichten[0].schraffur = schichten[0].farbe = -1;
    schichten[1].schraffur = 7;
    schichten[1].farbe = Oli_Graf_Pack_RGB(200, 150, 100);
    wasser = Waagerecht(0.5);
    Aufbauen(0, -3, 5);
    z().Anzahl_Wasserlinie = 0;  // drawn only, not part of the slices
    ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 1.6, 0, 0), LAMELLEN_OK);
    ASSERT_GE(z().Anzahl_Lamellen, 5);
    ASSERT_DOUBLE_EQ(z().Lamellen[0].y[0], -4.0);
    ASSERT_DOUBLE_EQ(z().Lamellen[z().Anzahl_Lamellen - 1].y[1], 4.0);
    z().Tiefster_Punkt_z = 2.0;  // the circle's lowest point, as the evaluation leaves it
    z().Anzahl_Wasserlinie = 2;
    // Drawn only as well: a block on the terrain from y = -1 to 1.
    Bauwerk({{-1, 1, 1, -1}, {-1, -1, 0, 0}}, 25);
    koerper[0].n = 4;
    koerper[0].y = koerper_punkte[0].y.data();
    koerper[0].z = koerper_punkte[0].z.data();
    z().Anzahl_Baukoerper = 1;
    z().Baukoerper = koerper.data();
    // An anchor from (3, 0) to (-1, 3) with 2 m of grout (length 5), a pile
    // of 0.6 m from (-3, 0) to (-3, 3).
    BOESCH_ANKER a{};
    a.y_kopf = 3, a.z_kopf = 0, a.y_ende = -1, a.z_ende = 3, a.l0 = 2;
    anker = {a};
    BOESCH_PFAHL p{};
    p.y_kopf = -3, p.z_kopf = 0, p.y_fuss = -3, p.z_fuss = 3, p.d = 0.6;
    pfaehle = {p};
    z().Anzahl_Anker = 1;
    z().Anker = anker.data();
    z().Anzahl_Pfaehle = 1;
    z().Pfaehle = pfaehle.data();
  }
  void TearDown() override {
    z().Anzahl_Anker = z().Anzahl_Pfaehle = 0;
    z().Anker = nullptr;
    z().Pfaehle = nullptr;
    Oli_Legend_Reset();
    Oli_Literature_Reset();
    Oli_Graf_Reset_State();
    Gleitkreis_Fixture::TearDown();
  }
  std::string Liste(double breite, int erwartet) {
    return zktest::capture([&](FILE* s) { EXPECT_EQ(Write_Lamellen_Tabellen(s, 0, 1, breite), erwartet); });
  }
  // The graphic block alone.
  static std::string Block(const std::string& text) {
    const size_t a = text.find("#SHOWGRAFIC\n"), e = text.find("\n -1\n", a);
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(e, std::string::npos);
    return a == std::string::npos || e == std::string::npos ? "" : text.substr(a, e + 5 - a);
  }
  static size_t Position(const std::string& text, const std::string& teil) {
    const size_t p = text.find(teil);
    EXPECT_NE(p, std::string::npos) << teil;
    return p;
  }
};
