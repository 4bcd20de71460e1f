// The frame-analysis run against a stand-in engine on a headless screen:
// the engine's explained error file is shown in the editor while the run
// waits, and a non-zero status is reported in a box after it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/window/headless.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/rahmen_lauf_fixture.h"
#include "support/core_screens.h"
#include "support/frame_screens.h"
#include "support/headless_screen.h"

namespace {

using namespace rahmen_lauf_test;

class RahmenLauf : public Rahmen_Lauf_Ordner {
 protected:
  void SetUp() override {
    Rahmen_Lauf_Ordner::SetUp();
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    Rahmen_Lauf_Ordner::TearDown();
  }
};

TEST_F(RahmenLauf, ErrorFileOfTheEngineIsShownInTheEditor) {
  const std::string erf = dir_ + "/fehler.erf";
  write_file(erf, "#NO 10 7 0.05\n");
  ::setenv("FAKE_ERF", erf.c_str(), 1);
  ::setenv("EXEC", (std::string(ZK_BINARY_DIR) + "/bin").c_str(), 1);
  ::setenv("LOMIRAT_HOLD_MS", "100", 1);
  ::setenv("ZK_WINDOW_IDLE", "60", 1);  // the waiting sheet idles while the editor runs, slowly under sanitizers
  // Status 0 with an error file: warnings, shown, and the run counts as done.
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  EXPECT_EQ(zktest::read_file(prefix_ + ".ERF"), "#RD\nStab 7: Die Länge ist kleiner als 0.05 m.\n");
  // A non-zero status is a failure, reported after the errors were shown.
  ::setenv("FAKE_STATUS", "3", 1);
  zktest::load_script("answer ok \"Status 3\"\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_ABGEBROCHEN);
  EXPECT_EQ(zw::peek_step(), nullptr);  // the box naming the status took its answer
  EXPECT_TRUE(zktest::read_file(prefix_ + ".ERF").rfind("#RD\n", 0) == 0);
}

}  // namespace
