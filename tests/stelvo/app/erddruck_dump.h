// A text dump of an earth-pressure load-case set for the golden files of the
// wall-analysis tests, and the dump of a set of the example wall.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/erddruck_lastfaelle.h"

// A text dump of a set: names, section counts, depths and ordinates of every
// section, and the stored resultants.
inline std::string Dump(const Erddruck_Lastfaelle& s) {
  std::string out;
  char zeile[256];
  auto seite = [&](const char* was, int n, char** namen, Erddruck_Abschnitt** a, const std::int32_t* anzahl,
                   const double* eh, const double* ev, const double* y, const double* z) {
    for (int k = 0; k < n; ++k) {
      std::snprintf(zeile, sizeof zeile, "%s %d \"%s\" sections %d eh %.4f ev %.4f y %.3f z %.3f\n", was, k, namen[k],
                    anzahl[k], eh[k], ev[k], y[k], z[k]);
      out += zeile;
      for (int i = 0; i < anzahl[k]; ++i) {
        const Erddruck_Abschnitt& x = a[k][i];
        std::snprintf(zeile, sizeof zeile, "  %.4f %.4f  eh %.4f %.4f  ev %.4f %.4f  ew %.4f %.4f\n", x.z_oben,
                      x.z_unten, x.e_h_oben, x.e_h_unten, x.e_v_oben, x.e_v_unten, x.e_w_oben, x.e_w_unten);
        out += zeile;
      }
    }
  };
  seite("erde", s.n_erde, s.namen_erde, s.abschnitte_erde, s.anzahl_abschnitte_erde, s.eh_erde, s.ev_erde,
        s.y_erde, s.z_erde);
  seite("luft", s.n_luft, s.namen_luft, s.abschnitte_luft, s.anzahl_abschnitte_luft, s.eh_luft, s.ev_luft,
        s.y_luft, s.z_luft);
  return out;
}

// The example wall read from its project file, the set built by `bauen` and
// released three times: the dump of the first build, each later one checked
// to be the same.
inline std::string Example_Wall_Dump(Erddruck_Lastfaelle WSM_Projekt::*set,
                                     const std::function<int(WSM_Projekt*, Erddruck_Lastfaelle*)>& bauen) {
  WSM_Projekt* p = new WSM_Projekt;
  std::memset(p, 0, sizeof *p);
  std::string erste;
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  EXPECT_NE(nullptr, f);
  if (f) {
    EXPECT_EQ(0, Read_Projekt_INP(f, p));
    std::fclose(f);
    for (int lauf = 0; lauf < 3; ++lauf) {
      Erddruck_Lastfaelle& s = p->*set;
      Free_Erddruck_Lastfaelle(&s);
      EXPECT_EQ(0, bauen(p, &s));
      const std::string d = Dump(s);
      if (lauf == 0)
        erste = d;
      else
        EXPECT_EQ(erste, d);
    }
  }
  Free_Projekt(p);
  delete p;
  return erste;
}
