// The design-option sheet driven by the headless script: tabs per mask, the
// remembered tab and scroll position, cancel after a loaded data set, the
// selection dialog and its mask, program 80, the three results and a
// picture of each tab.
#include "stelvo/design_dialoge/stbem_blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/help.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design_dialoge/stbem_auswahl.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/datensatz.h"
#include "tests/stelvo/design/programm.h"

namespace {

// "probe" in a script runs the test's check on the open sheet.
std::function<void()> g_probe;

class StbemBlatt : public ::testing::Test {
 protected:
  void SetUp() override { oeffne("860x635"); }
  void oeffne(const char* groesse) {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen(groesse);
    Init_Prop_Sheets();
    zw::register_verb("probe", [](const zw::ScriptStep&, const std::string&) {
      if (g_probe) g_probe();
      return true;
    });
    Set_Stbem_Host_Class_Hook(nullptr);
    Set_Stbem_Code_Family(2);
    Set_Stbem_Sheet_Title("Bemessungsoptionen Wand");
    Stbem_Sheet_State() = {1, -1, -1, -1, -1};
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    g_probe = nullptr;
    zktest::close_headless_screen();
  }
  static std::string shot(const std::string& name) { return zktest::screenshot_path("stbem_blatt", name); }
  // The tab labels of the open sheet, in their order.
  static std::vector<std::string> reiter() {
    std::vector<std::string> r;
    for (const zw::SheetText& t : zw::current_sheet()->texts) r.push_back(t.text);
    return r;
  }
};

}  // namespace

TEST_F(StbemBlatt, TabsPerMask) {
  Programm p("200");
  struct Fall {
    unsigned maske;
    std::vector<std::string> reiter;
  };
  const Fall faelle[] = {{3, {"Allgemein", "DIN 1045"}},
                         {5, {"Allgemein", "DIN 1045-1"}},
                         {17, {"Allgemein", "Eurocode 2"}},
                         {23, {"Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2"}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.maske);
    Set_Stbem_Tab_Mask(f.maske);
    Datensatz d;
    std::vector<std::string> gesehen;
    g_probe = [&] { gesehen = reiter(); };
    zktest::load_script("probe\nbutton 2\n");
    EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 0);
    EXPECT_EQ(gesehen, f.reiter);
  }
}

// A picture of each tab of the full mask; the general page of the wall.
TEST_F(StbemBlatt, PictureOfEachTab) {
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d;
  const std::string allgemein = shot("allgemein.png"), din1045 = shot("din1045.png"), ec2 = shot("eurocode2.png");
  zktest::load_script("screenshot " + allgemein + "\nbutton 10002\nscreenshot " + din1045 +
                      "\nbutton 10003\nscreenshot " + shot("din1045_1.png") + "\nbutton 10004\nscreenshot " +
                      ec2 + "\nbutton 2\n");
  EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 0);
  // Each tab shows its own page.
  EXPECT_NE(zktest::dark_pixels(allgemein), zktest::dark_pixels(din1045));
  EXPECT_NE(zktest::dark_pixels(din1045), zktest::dark_pixels(ec2));
}

// The tab survives closing; a tab beyond the mask falls back to the first.
TEST_F(StbemBlatt, RememberedTab) {
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d;
  zktest::load_script("button 10003\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  EXPECT_EQ(Stbem_Sheet_State().tab, 3);
  Set_Stbem_Tab_Mask(3);
  zktest::load_script("button 2\n");
  Edit_Stbem_Data(d.r, 3);
  EXPECT_EQ(Stbem_Sheet_State().tab, 1);
}

// A small screen: the page scrolls; it opens scrolled as it was closed, and
// the sheet opens where it was last.
TEST_F(StbemBlatt, ScrollPositionAndCentre) {
  zktest::close_headless_screen();
  oeffne("860x400");
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d;
  Stbem_Sheet_State().scroll_y = 40;
  int gescrollt = -1;
  g_probe = [&] {
    int x = 0;
    Inquire_View_Area_Scroll(0, &x, &gescrollt);
    for (int a = 0; a < MAX_SCROLLABLE_VIEW_AREAS; ++a)
      if (Get_View_Area(a) && Get_View_Area(a)->handle != VIEW_AREA_FREE) Inquire_View_Area_Scroll(a, &x, &gescrollt);
  };
  zktest::load_script("probe\nscreenshot " + shot("gescrollt.png") + "\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  EXPECT_EQ(gescrollt, 40);
  EXPECT_EQ(Stbem_Sheet_State().scroll_y, 40);
  EXPECT_EQ(Stbem_Sheet_State().cx, 430);
  EXPECT_EQ(Stbem_Sheet_State().cy, 15 + 370 / 2);  // moved onto the screen: top 15
}

// The page scrolls by every means a user tries, not by its arrows alone.
// With R the page's overflow (content less visible height) and T the room
// the thumb travels: the thumb dragged down T / 2 scrolls R / 2 (down, as
// dragged), dragged past the track's end all of R; a wheel notch up over
// the page goes back 3 steps of 10 px; PgUp a page (the visible height less
// one step of 10 px), PgDn a page on again (never past R).
TEST_F(StbemBlatt, ThePageScrollsByThumbWheelAndPageKeys) {
  zktest::close_headless_screen();
  oeffne("860x400");
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d;
  struct Place {
    int area = 0, x = 0, thumb_y = 0, room = 0, overflow = 0, page = 0, page_x = 0, page_y = 0;
  } at;
  std::vector<int> scrolled;
  g_probe = [&] {
    for (const auto& c : zw::current_sheet()->controls) {
      if (c->kind != zw::CtlKind::Slider || !c->vertical) continue;
      const zw::Control* a = zw::find_control(c->area);
      const int len = c->y1 - c->y0 + 1 - 2 * c->thickness, view = a->y1 - a->y0;
      const int thumb = std::max(c->min_thumb, len * view / a->content_h);
      at = {a->handle, (c->x0 + c->x1) / 2, c->y0 + c->thickness + thumb / 2, len - thumb, a->content_h - view,
            view - 10, (a->x0 + a->x1) / 2, (a->y0 + a->y1) / 2};
    }
    int x = 0, y = 0;
    Inquire_Scrollable_Area_PS(at.area, &x, &y);
    scrolled.push_back(y);
  };
  zktest::load_script("probe\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  ASSERT_GT(at.overflow, 100) << "the page fits: nothing to scroll";
  ASSERT_GT(at.room, 20);
  const std::string x = std::to_string(at.x), half = std::to_string(at.thumb_y + at.room / 2);
  const std::string page = std::to_string(at.page_x) + " " + std::to_string(at.page_y);
  scrolled.clear();
  zktest::load_script("probe\npress " + x + " " + std::to_string(at.thumb_y) + "\nmove " + x + " " + half +
                      "\nrelease " + x + " " + half + "\nprobe\n"
                      "press " + x + " " + half + "\nmove " + x + " 399\nrelease " + x + " 399\nprobe\n"
                      "move " + page + "\nwheel 1\nmove " + x + " 399\nprobe\n"
                      "move " + page + "\nkey PgUp\nmove " + x + " 399\nprobe\n"
                      "move " + page + "\nkey PgDn\nmove " + x + " 399\nprobe\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  const int r = at.overflow;
  ASSERT_EQ(scrolled.size(), 6u);
  EXPECT_EQ(scrolled[0], 0);
  EXPECT_NEAR(scrolled[1], r / 2, 1);
  EXPECT_EQ(scrolled[2], r);
  EXPECT_EQ(scrolled[3], r - 30);
  EXPECT_EQ(scrolled[4], std::max(0, r - 30 - at.page));
  EXPECT_EQ(scrolled[5], std::min(r, std::max(0, r - 30 - at.page) + at.page));
}

// Cancel leaves the record byte for byte as it came, also after the
// data-set reader loaded other values into the working copy.
TEST_F(StbemBlatt, CancelAfterALoadedDataset) {
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d, satz;
  d->d1_reinf_angle = 70.0;  // validation would make it 90
  d->select_mask = STBEM_SEL_SELECTIVE | STBEM_SEL_AXIS;
  satz->axis_dist_o = 9.0;
  STBEM_DATA vorher;
  std::memcpy(&vorher, d.r, sizeof vorher);
  g_probe = [&] {
    FILE* f = std::tmpfile();
    EXPECT_GE(Write_Stbem_Data(satz.r, 0, f), 0);  // negative when a write failed
    std::rewind(f);
    std::int32_t sk = 3;
    Read_Stbem_Dataset(f, &sk);
    std::fclose(f);
  };
  zktest::load_script("probe\nbutton 2\n");
  EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 0);
  EXPECT_EQ(Stbem_Working_Copy.w.axis_dist_o, 9.0);
  EXPECT_EQ(std::memcmp(&vorher, d.r, sizeof vorher), 0);
}

// OK stores and answers 1 (mask cleared); the material-sheet button of
// program 104 answers 2.
TEST_F(StbemBlatt, Results) {
  Set_Stbem_Tab_Mask(23);
  {
    Programm p("200");
    Datensatz d;
    d->select_mask = STBEM_SEL_SELECTIVE | STBEM_SEL_AXIS;
    d->d1_reinf_angle = 70.0;
    zktest::load_script("button 1\n");
    EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 1);
    EXPECT_EQ(d->select_mask, 0);
    EXPECT_EQ(d->d1_reinf_angle, 90.0);
  }
  {
    Programm p("104");
    Datensatz d;
    int aktiv = -1;
    g_probe = [&] { aktiv = ActivState_of_Button_PS(3); };
    zktest::load_script("probe\nscreenshot " + shot("material_knopf.png") + "\nbutton 3\n");
    EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 2);
    EXPECT_EQ(aktiv, 1);
  }
}

// The selective button opens "Auswahl"; confirming the boxes as they start
// (all, for a record after a full confirmation) stores with every bit.
TEST_F(StbemBlatt, SelectiveConfirmation) {
  Programm p("200");
  Set_Stbem_Tab_Mask(23);
  Datensatz d;
  zktest::load_script("button 6\nsheet \"Auswahl\"\nscreenshot " + shot("auswahl.png") +
                      "\nbutton 2\nsheet \"Bemessungsoptionen\"\nbutton 6\nsheet \"Auswahl\"\nbutton 1\n");
  EXPECT_EQ(Edit_Stbem_Data(d.r, 3), 1);
  EXPECT_EQ(d->select_mask, 0x3FFFFFF);
}

TEST(StbemAuswahl, MaskComposition) {
  struct Fall {
    const char* name;
    std::int32_t start;
    void (*aendere)(Stbem_Auswahl&);
    int ec2;
    std::int32_t maske;
  };
  const Fall faelle[] = {
      {"general heading without items: all general items", 0,
       [](Stbem_Auswahl& a) {
         a.allgemein_items[0] = a.allgemein_items[1] = a.allgemein_items[2] = 0;
         a.din1045 = a.din1045_1 = a.ec2 = 0;
       },
       1, 0x1F},
      {"DIN 1045 without items: all its items", 0,
       [](Stbem_Auswahl& a) {
         a.allgemein = a.din1045_1 = a.ec2 = 0;
         for (int& i : a.din1045_items) i = 0;
       },
       1, 0x1 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200},
      {"DIN 1045-1 without items after a full confirmation: the hidden bits", 0,
       [](Stbem_Auswahl& a) {
         a.allgemein = a.din1045 = a.ec2 = 0;
         for (int& i : a.din1045_1_items) i = 0;
       },
       1, 0x1 | 0x400 | 0x400000 | 0x1000000},
      {"DIN 1045-1 after a selective mask without its hidden bits", 0x1 | 0x400 | 0x800,
       [](Stbem_Auswahl& a) { a.allgemein = a.din1045 = 0; }, 1, 0x1 | 0x400 | 0x800},
      {"heading set, no item bits: items and hidden bits come back", 0x1 | 0x10000,
       [](Stbem_Auswahl& a) { a.allgemein = a.din1045 = a.din1045_1 = 0; }, 1, 0x1 | 0x10000 | 0x3E0000 | 0x800000 | 0x2000000},
      {"Eurocode 2 not shown", 0, [](Stbem_Auswahl& a) { a.allgemein = a.din1045 = a.din1045_1 = 0; }, 0, 0x1},
      {"unchecked heading writes nothing of its group", 0,
       [](Stbem_Auswahl& a) { a.allgemein = a.din1045 = a.din1045_1 = a.ec2 = 0; }, 1, 0x1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stbem_Auswahl a = Stbem_Selection_From_Mask(f.start);
    f.aendere(a);
    EXPECT_EQ(Stbem_Selection_Mask(a, f.ec2), f.maske);
  }
}

// Program 80: no selective confirmation, and the private help file joins.
TEST_F(StbemBlatt, Program80) {
  Programm p("80");
  ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
  Set_Stbem_Tab_Mask(5);
  Datensatz d;
  int aktiv = -1;
  g_probe = [&] { aktiv = ActivState_of_Button_PS(6); };
  zktest::load_script("probe\nscreenshot " + shot("programm80.png") + "\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  ::unsetenv("QMU_CUROB_PRIVAT_DATAPATH");
  EXPECT_EQ(aktiv, 0);
  zw::HelpTopic t;
  ASSERT_TRUE(zw::find_help_topic("_BEAM_1_BEMEOPS", t));
  EXPECT_EQ(t.title, "Bemessungsoptionen der Position");
}

// Dragged by its title bar, the sheet opens at the new place next time.
TEST_F(StbemBlatt, DraggedSheetOpensWhereItWasLeft) {
  Programm p("200");
  Set_Stbem_Tab_Mask(3);
  Datensatz d;
  zktest::load_script("button 2\n");
  Edit_Stbem_Data(d.r, 3);
  const int cx = Stbem_Sheet_State().cx, cy = Stbem_Sheet_State().cy;
  zktest::load_script("press 400 27\nmove 430 20\nrelease 450 17\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  EXPECT_EQ(Stbem_Sheet_State().cx, cx + 50);
  EXPECT_EQ(Stbem_Sheet_State().cy, cy - 10);
  int links = -1;
  g_probe = [&] { links = zw::current_sheet()->x0; };
  zktest::load_script("probe\nbutton 2\n");
  Edit_Stbem_Data(d.r, 3);
  EXPECT_EQ(links, cx + 50 - STBEM_SHEET_HALF_WIDTH);
}
