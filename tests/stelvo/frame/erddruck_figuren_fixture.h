// The earth-pressure figures' test fixture: a project whose earth side
// gets n triangular load cases, drawn with figure and table.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/frame/erddruck_figuren.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "tests/stelvo/wall/test_projekt.h"

namespace erddruck_figuren_test {

class Figuren : public ::testing::Test {
 protected:
  Test_Projekt p;
  Erddruck_Lastfaelle set{};
  void SetUp() override {
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
    Set_Figure_Placement(0);
    p->Ausgabe_Ergebnisse = 0x3;
    p->Erddruck_Einstellungen_Arbeit.z_fuss = 4.0;
  }
  void TearDown() override { Free_Erddruck_Lastfaelle(&set); }
  // n earth-side cases, each a triangle 0 .. 4 m with e_h growing with k.
  void Erdseite(int n) {
    Create_Erddruck_Lastfaelle_Seite(&set, 1, n);
    for (int k = 0; k < n; ++k) {
      auto* a = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, sizeof(Erddruck_Abschnitt), 1));
      Init_Erddruck_Abschnitte(1, a);
      a->z_oben = 0.0, a->z_unten = 4.0, a->e_h_oben = 0.0, a->e_h_unten = 10.0 * (k + 1);
      set.abschnitte_erde[k] = a;
      set.anzahl_abschnitte_erde[k] = 1;
      std::snprintf(set.namen_erde[k], ERDDRUCK_LASTFALL_NAME, "Fall %d", k + 1);
    }
  }
  static size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  }
};

}  // namespace erddruck_figuren_test
