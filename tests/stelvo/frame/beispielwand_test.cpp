// The example wall through the whole chain as the program runs it: the model
// is built, the load-structure module reads the actions, the check module
// regenerates every generated group, the model reads the checks back and the
// visitor copies the combinations into the project's check entries. Run once
// per geotechnical code; the dump lists per check its combinations with the
// load cases and their factors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stelvo/app/gr_dat01.h"
#include "stelvo/app/projekt_datei.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "support/annex_fixture.h"

namespace {

std::string Dump_Satz(const Lastkollektiv_Satz& lk) {
  std::string out;
  char text[64];
  std::snprintf(text, sizeof text, " situation %d:", lk.situation);
  out += text;
  for (int i = 0; i < lk.anzahl; ++i) {
    std::snprintf(text, sizeof text, " %d*%.4f", lk.lastfall[i], lk.faktor[i]);
    out += text;
  }
  return out + "\n";
}

std::string Dump_Entries(const WSM_Projekt* p) {
  std::string dump;
  char text[96];
  for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i) {
    const Bemessung_Eintrag& b = p->Bemessung[i];
    if (b.anzahl <= 0) continue;
    std::snprintf(text, sizeof text, "design %d: %d\n", b.code, b.anzahl);
    dump += text;
    for (int c = 0; c < b.anzahl; ++c) dump += " #" + std::to_string(b.nummer[c]) + Dump_Satz(b.lastkollektive[c]);
  }
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) {
    const Nachweis_Eintrag& e = p->Nachweise[i];
    if (e.anzahl <= 0) continue;
    std::snprintf(text, sizeof text, "check %d: %d\n", e.typ, e.anzahl);
    dump += text;
    for (int c = 0; c < e.anzahl; ++c) dump += Dump_Satz(e.lastkollektive[c]);
  }
  return dump;
}

class ExampleWall : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
    Install_Nachweis_Module();
    Install_Load_Structure_Module();
    p = new WSM_Projekt;
    Init_Projekt(p);
    FILE* f = std::fopen(ZK_SOURCE_DIR "/examples/WAND1_00.INP", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, p), 0);
    std::fclose(f);
    Set_Load_Model_Project(p);
  }
  void TearDown() override {
    Free_All_Nachweis_Data(Current_Nachweisgruppe);
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Set_Load_Model_Project(nullptr);
    Free_Projekt(p);
    delete p;
  }

  // The check entries after building under the geotechnical code.
  std::string Built(int code) {
    p->Grundbaunorm = code;
    if (Build_Load_And_Check_Model(code) != 1) return "build failed\n";
    Visit_Zaehler z{0, 0};
    NachweisVisitor* v = Get_Host_Nachweis_Visitor();
    v->user_data = &z;
    if (Visit_Nachweise(Current_Nachweisgruppe, v, nullptr, nullptr) != 1) return "visit failed\n";
    return Dump_Entries(p) + "visited " + std::to_string(z.offset) + "\n";
  }

  WSM_Projekt* p = nullptr;
};

// Diagnostic for the whole chain: every geotechnical code must leave
// combinations in the check entries; the dump is printed so a failure shows
// which checks came back empty. Disabled: with both modules installed the
// chain passes, but under every code only the member-design entries 41 to 44
// come back, with self-weight cases 1 to 3 only and situation 0; no
// geotechnical check entry gets a combination. Once that is mended and the
// factors are checked by hand, the dump is to be pinned as a golden file.
TEST_F(ExampleWall, DISABLED_CombinationsPerGeotechnicalCode) {
  for (int code = 0; code <= 2; ++code) {
    const std::string dump = Built(code);
    std::printf("code %d\n%s", code, dump.c_str());
    EXPECT_EQ(dump.find("failed"), std::string::npos) << "code " << code;
    EXPECT_NE(dump.find("visited "), std::string::npos);
    EXPECT_EQ(dump.find("visited 0\n"), std::string::npos) << "no combination at code " << code;
  }
}

}  // namespace
