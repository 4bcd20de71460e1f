// The factor tables of the soil mechanics laid out by the list viewer: no
// line reaches past the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/boden/tsb_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "support/golden.h"
#include "tests/support/list_page.h"

namespace {

// The lines of a list section, laid out by the viewer, that reach past the page.
std::vector<std::string> Zu_Breit(const std::string& out) {
  const std::string datei = ::testing::TempDir() + "beiwerte_seite.oli";
  std::ofstream(datei, std::ios::binary) << out;
  std::vector<std::string> zu_breit = zktest::lines_past_page(datei);
  std::remove(datei.c_str());
  return zu_breit;
}

// Every factor table stays inside the 85-character page: the largest tables of
// each edition, every part shown and every factor at 10.00, the widest value
// a cell holds.
TEST(BeiwertSeite, JedeZeileInnerhalbDerSeite) {
  Oli_Reset_Writer_State();
  Oli_Literature_Reset();
  ASSERT_EQ(Oli_Page_Width(), 17.0);
  Teilsicherheitsbeiwerte_Satz satz{};
  Init_Teilsicherheitsbeiwerte(&satz, 1, 1, TSB_MASKE_PROJEKT);
  satz.Anzeige_Maske = TSB_EQU | TSB_GEO_2 | TSB_GEO_3 | TSB_SLS;
  for (double& g : satz.Gamma_Einwirkung) g = 10.0;
  for (double& g : satz.Gamma_Widerstand) g = 10.0;
  for (int32_t& z : satz.Zeile_Aktiv) z = 1;
  satz.Gamma_G_SLS = satz.Gamma_Q_SLS = 10.0;
  Teilsicherheitsbeiwerte_2005_Satz s5{};
  Init_Teilsicherheitsbeiwerte_2005(&s5, 1, 1, TSB_GZ_1A | TSB_GZ_1B | TSB_GZ_1C | TSB_GZ_2);
  for (double& g : s5.Gamma_Einwirkung) g = 10.0;
  for (double& g : s5.Gamma_Widerstand) g = 10.0;
  Globale_Sicherheiten_Satz g{};
  Init_Globale_Sicherheiten(&g);
  for (double& e : g.Eta) e = 10.0;
  const std::string out = zktest::capture([&](FILE* s) {
    Print_Teilsicherheitsbeiwerte(s, 2, &satz);
    Print_Teilsicherheitsbeiwerte_Widerstand(s, 2, &satz);
    Print_Teilsicherheitsbeiwerte_2021(s, 2, &satz);
    Print_Teilsicherheitsbeiwerte_Widerstand_2021(s, 2, &satz);
    Print_Teilsicherheitsbeiwerte_2005(s, 2, &s5);
    Print_Teilsicherheitsbeiwerte_Widerstand_2005(s, 2, &s5);
    Print_Globale_Sicherheiten(s, 2, &g);
  });
  EXPECT_NE(out.find("Flexible Bewehrungselemente"), std::string::npos);
  EXPECT_NE(out.find("Pfahl mit Wechselbeanspruchung"), std::string::npos);
  EXPECT_EQ(Zu_Breit(out), std::vector<std::string>{});
  Oli_Reset_Writer_State();
  Oli_Literature_Reset();
}

}  // namespace
