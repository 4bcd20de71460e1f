// The build assistant's dialog driven by script: the scheme choice, the
// building scheme's input page, going back and forth, cancelling and
// generating.
#include "stelvo/loadeditor/assistent_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "load_test_support.h"
#include "model_dump.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/assistent_registry.h"
#include "stelvo/loadeditor/schema_hochbau.h"

using namespace loadtest;

namespace {

std::string Shot(const char* name) { return zktest::screenshot_path("loadeditor", name); }

class AssistentDialog : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    const int none[ASSISTENT_SLOTS] = {};
    Set_Assistent_Schemata(none, -1, ASSISTENT_SLOTS);
    *Assistent_Auswahl() = 0;
  }
  void TearDown() override {
    const int none[ASSISTENT_SLOTS] = {};
    Set_Assistent_Schemata(none, -1, ASSISTENT_SLOTS);
    LoadTest::TearDown();
  }
  static void Enable(std::initializer_list<int> slots) {
    int flags[ASSISTENT_SLOTS] = {};
    for (int k : slots) flags[k] = 1;
    Set_Assistent_Schemata(flags, -1, ASSISTENT_SLOTS);
  }
};

}  // namespace

TEST_F(AssistentDialog, Pictures) {
  Enable({0, 2});
  zktest::load_script("screenshot " + Shot("assistent_seite1.png") + "\nbutton 2\nscreenshot " +
                      Shot("assistent_hochbau.png") + "\nbutton 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 0);
}
