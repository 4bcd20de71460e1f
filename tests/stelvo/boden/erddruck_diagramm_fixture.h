// Test fixture of the earth-pressure diagram: result records whose
// distributions run linearly, and a profile with two layers and water.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "stelvo/boden/erddruck_diagramm.h"
#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/lists/ioliplot.h"

namespace bodentest {

// Result records whose distributions run linearly from 0 at 0 m to `bis` at 5 m.
class Diagramm : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Graf_Reset_State();
    Reset_Erddruck_Diagramm_Zustand();
    Init_Erddruck_Diagramm(&einst);
    einst.z_bild_unten = 5;
  }
  void TearDown() override {
    for (auto &r : rec) Free_Erddruck_Ergebnis(&r);
    Oli_Graf_Reset_State();
  }
  Erddruck_Ergebnis &Neu(double links, double rechts) {
    rec.emplace_back();
    Erddruck_Ergebnis &r = rec.back();
    Init_Erddruck_Ergebnis(&r, links > 0 ? 1 : 0, rechts > 0 ? 1 : 0);
    if (links > 0) Linear(r.abschnitte_links[0], links);
    if (rechts > 0) Linear(r.abschnitte_rechts[0], rechts);
    return r;
  }
  static void Linear(Erddruck_Abschnitt &a, double bis) {
    a.z_oben = 0, a.z_unten = 5;
    a.e_h_oben = 0, a.e_h_unten = bis;
  }
  int n() const { return static_cast<int>(rec.size()); }
  std::vector<Erddruck_Ergebnis> rec;
  Erddruck_Diagramm einst{};
};

// A profile with two layers below a top at 0.5 m and water at 2.5 m.
struct Profil {
  Erddruck_Profil p{};
  Profil() {
    Create_Erddruck_Profil(&p, 0, 0, 2, nullptr);
    p.z_oben = 0.5;
    p.schichten[0].dicke = 1.5;
    p.schichten[1].dicke = 10;
    p.z_wasser = 2.5;
  }
  ~Profil() { Free_Erddruck_Profil(&p); }
};

}  // namespace bodentest
