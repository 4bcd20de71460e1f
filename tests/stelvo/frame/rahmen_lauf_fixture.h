// The frame-analysis run's test fixture: a project folder (with a blank in
// its name) whose program directory holds the print-selection templates,
// the engine's error texts and stand-ins of the engine and the visualiser
// that log how they were started; the example's model with a check module
// that hands the checks back unchanged.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "check_module_echo.h"
#include "projekt_ordner.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace rahmen_lauf_test {

using zktest::write_file;

// The checks handed back unchanged: the model's regeneration succeeds
// without generating combinations.
inline const Check_Module_Ops kZurueck = zktest::Check_Module(zktest::Echo_Write);

class Rahmen_Lauf_Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    prog_ = dir_ + "/prog";
    ::mkdir(prog_.c_str(), 0755);
    ::mkdir((dir_ + "/Mein Projekt").c_str(), 0755);
    const std::string daten = std::string(ZK_SOURCE_DIR) + "/data/program/";
    for (const char* n : {"AAAAL080.PSL", "AAAAS080.PSL", "ERRORS.TXT"})
      ASSERT_TRUE(rt::copy_file((daten + n).c_str(), (prog_ + "/" + n).c_str()));
    const std::string fake = std::string(ZK_BINARY_DIR) + "/testbin/frame_test_programm";
    for (const char* n : {"RUN_ROFA", "KESTRAVO"}) ASSERT_EQ(::symlink(fake.c_str(), (prog_ + "/" + n).c_str()), 0);
    ordner_.Programmpfad(prog_);
    ::setenv("FAKE_LOG", (dir_ + "/log").c_str(), 1);
    prefix_ = ordner_.Prefix("Mein Projekt/WAND1");  // a blank in the path stays inside one argument
    zktest::use_annex_fixture();
    vorher_ = Install_Check_Module(&kZurueck);
    P->Stbem_Wand = Create_Stbem_Data();
    P->Stbem_Sohlplatte = Create_Stbem_Data();
    P->Stahlbetonnorm = 3;
    P->Grundbaunorm = 2;
  }
  void TearDown() override {
    zktest::free_current_model();
    Reset_Bemessung_Eintraege(P.get());
    for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(P.get(), P->Nachweise[i].typ);
    Free_Stbem_Data(P->Stbem_Wand);
    Free_Stbem_Data(P->Stbem_Sohlplatte);
    Install_Check_Module(vorher_);
    for (const char* v : {"FAKE_LOG", "FAKE_ERF", "FAKE_ERG", "FAKE_STATUS", "FAKE_SIGNAL", "EXEC", "LOMIRAT_HOLD_MS", "ZK_WINDOW_IDLE"}) ::unsetenv(v);
  }
  bool Da(const char* suffix) const { return rt::file_exists((prefix_ + suffix).c_str()); }
  std::string Log() const { return zktest::read_file(dir_ + "/log"); }
  void Alte_Ergebnisse() {
    for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "NWUE.OLI"}) write_file(prefix_ + s, "alt\n");
  }
  // The engine's log line as the run should have started it: the program's
  // name as formed and the prefix.
  std::string Aufruf(const char* programm, const char* dateien) const {
    return "2|" + prog_ + "\\" + programm + "|" + prefix_ + " " + dateien + "\n";
  }

  zktest::Projekt_Ordner ordner_;
  const std::string& dir_ = ordner_.dir;
  Test_Projekt P;
  std::string prog_, prefix_;
  const Check_Module_Ops* vorher_ = nullptr;
};

}  // namespace rahmen_lauf_test
