// A main sheet of the editor's size with the property pages made on it, run
// by script: every event of the sheet goes to the pages until the test's
// end button (id 99) is pressed.
#pragma once

#include <string>

#include "load_test_support.h"
#include "platform/window/sheet_texts.h"
#include "platform/window/zelkwin.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/einwirk_editor.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/page_parts.h"
#include "stelvo/loadeditor/property_pages.h"

namespace loadtest {

class PageTest : public LoadTest {
 protected:
  static constexpr int SX = 115, SY = 52;  // the sheet centred on the 860 x 635 screen
  static constexpr int END = 99;

  void SetUp() override {
    LoadTest::SetUp();
    Set_Editor_Args(nullptr);
    Set_Show_Vibration(0);
    Set_Show_KLED(0);
    Set_Editor_Page_Hooks(Property_Page_Hooks());
    Open();
  }
  void TearDown() override {
    Close();
    Delete_Load_Tree();
    Set_Editor_Page_Hooks(nullptr);
    Set_Editor_Args(nullptr);
    Set_Show_Vibration(0);
    Set_Show_KLED(0);
    LoadTest::TearDown();
  }

  void Open() {
    Define_Prop_Sheet(SX, SY, SX + 629, SY + 529, 1, 0, "Verwaltung der Einwirkungen", 200, 1);
    Add_Single_Button_to_PS(SX + 20, SY + 490, 1, END, "Ende", nullptr, 0);
    Set_Einwirk_Editor_Origin(SX, SY);
    Hooks()->create_pages();
    Activate_Prop_Sheet();
  }
  void Close() {
    Undefine_Prop_Sheet();
  }
  // The sheet again, with the pages made under the current switches.
  void Reopen() {
    Close();
    Open();
  }

  // An empty model with every setting at its start, nothing shown, no tree.
  static void Fresh_Model() {
    Get_Editor_Page_Hooks()->leave_page();
    Delete_Load_Tree();
    Reset_Load_Structure();
    Reset_Einwirk_Editor_Memory();
  }


 public:
  static const Editor_Page_Hooks* Hooks() { return Get_Editor_Page_Hooks(); }

  // Runs the sheet through the script's steps; the end button ends it.
  static void Run(const std::string& script) {
    zktest::load_script(script + "button 99\n");
    for (int event; (event = Edit_Prop_Sheet()) != END;) Hooks()->handle_page_event(event);
  }

  // Screen points of page points, and a click on the 14 x 14 button there.
  static int PX(int x) { return SX + 72 + x; }
  static int PY(int y) { return SY + y; }
  static std::string Click(int x, int y) {
    return "click " + std::to_string(PX(x) + 7) + " " + std::to_string(PY(y) + 7) + "\n";
  }

  // A text of the shown page at a page point; null when there is none.
  static const zw::SheetTextInfo* Text_At(const std::string& text, int x, int y) {
    static std::vector<zw::SheetTextInfo> texts;
    texts = zw::sheet_texts();
    for (const auto& t : texts)
      if (t.text == text && t.x == PX(x) && t.y == PY(y)) return &t;
    return nullptr;
  }
  static bool Has_Text(const std::string& text) {
    for (const auto& t : zw::sheet_texts())
      if (t.text == text) return true;
    return false;
  }
  // The pixel of the screen at a page point.
  static unsigned Pixel(int x, int y) { return zw::frame_pixels()[PY(y) * NPIXEL_X + PX(x)]; }

  static std::string Shot(const std::string& name) { return zktest::screenshot_path("loadeditor", name); }
};

}  // namespace loadtest
