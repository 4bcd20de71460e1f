// Material lists and panels: the items of the concrete and steel lists,
// positions and codes with separators, the import buttons with and without
// the cut-force selection program; the free-definition dialogs and the
// grade rows driven by script (cancel restores, OK stores in stored units,
// automatic Ecm, strains behind the minus, the link under the hook); the
// integer fields and the boxed shadow label.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/dialogs/import_buttons.h"
#include "stelvo/dialogs/material_choice.h"
#include "stelvo/dialogs/material_panels.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/sheet_int_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/grades_ec.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"

namespace {

// The item texts lie in one block, each starting stride characters after the one before: with
// stride 9, item 6 begins at character 54. A text shorter than the stride ends at its own zero.
std::string text_at(const Choice_List* l, int i) { return l->texts + i * l->stride; }

// Flags 7 asks for every group at once: 5 B classes, 15 C classes, 11 LC classes and "frei", with
// a separator between neighbouring groups, so 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35 items. Codes are
// not unique across groups, since C12/15 and LC12/13 both have code 5, and only the attributes
// tell them apart.
TEST(MaterialLists, ConcreteItemsByFlags) {
  Choice_List* l = New_Concrete_Choice_List(1, 7);
  ASSERT_EQ(l->count, 35);
  EXPECT_EQ(l->stride, 9);
  EXPECT_EQ(l->flag, 0);
  const struct {
    int position;
    const char* text;
    int code, attributes;
  } items[] = {{0, "B15", 0, 1},        {4, "B55", 4, 1},      {5, "-------", -1, 0x1000}, {6, "C12/15", 5, 0},
               {20, "C100/115", 19, 0}, {21, "-------", -1, 0x1000}, {22, "LC12/13", 5, 2}, {32, "LC60/66", 15, 2},
               {33, "-------", -1, 0x1000}, {34, "frei", 20, 4}};
  for (const auto& it : items) {
    EXPECT_EQ(text_at(l, it.position), it.text) << it.position;
    EXPECT_EQ(l->codes[it.position], it.code) << it.position;
    EXPECT_EQ(l->attributes[it.position], it.attributes) << it.position;
  }
  // The colour goes with the group: one each for the B classes, the LC classes, "frei" and the
  // separators, while the C classes stay black.
  EXPECT_EQ(l->colours[0], Nearest_Color_Index(0, 164, 0));
  EXPECT_EQ(l->colours[6], BLACK_CI);
  EXPECT_EQ(l->colours[22], Nearest_Color_Index(155, 126, 66));
  EXPECT_EQ(l->colours[34], Nearest_Color_Index(0, 0, 255));
  EXPECT_EQ(l->colours[5], Nearest_Color_Index(234, 164, 0));

  // Positions: code 5 with the lightweight mask, without mask, missing codes.
  EXPECT_EQ(Choice_List_Position(l, 5, 2), 22);
  // With mask 0 the first item with the code wins, whatever its attributes: code 5 finds C12/15 at
  // 6 and code 20 finds "frei" at 34 although that has attribute 4. A code that is not in the list
  // gives position 0, which a caller cannot tell from a real hit on the first item.
  EXPECT_EQ(Choice_List_Position(l, 5, 0), 6);
  EXPECT_EQ(Choice_List_Position(l, 20, 0), 34);
  EXPECT_EQ(Choice_List_Position(l, 77, 0), 0);
  EXPECT_EQ(Choice_List_Position(l, 0, 2), 0);
  // Codes: separators resolved upwards, outside the list -1.
  const struct {
    // Position 35 equals the count and is the first one past the end. Separators take code and
    // attributes from the item above, so 21 gives the 19 of C100/115.
    int position, code, attributes;
  } codes[] = {{5, 4, 1}, {21, 19, 0}, {33, 15, 2}, {34, 20, 4}, {35, -1, 0}, {-1, -1, 0}};
  for (const auto& c : codes) {
    // The 99s prove that both outputs are written even for a position outside the list.
    int code = 99, attributes = 99;
    Choice_List_Code(l, c.position, &code, &attributes);
    EXPECT_EQ(code, c.code) << c.position;
    EXPECT_EQ(attributes, c.attributes) << c.position;
  }
  int code = 0;
  // The attributes pointer may be null when only the code is wanted.
  Choice_List_Code(l, 21, &code, nullptr);
  EXPECT_EQ(code, 19);
  Free_Choice_List(l);

  // Separators stand only between groups that are present: flag 1 alone gives the 5 B classes with
  // none after them, flag 4 on the long list gives 15 + 1 + 1 = 17. Flag 8 adds no item and only
  // sets the list's own flag. With nothing selected the list is empty but still exists and has to
  // be freed.
  const struct {
    int long_list, flags, count, flag;
    const char* first;
  } lists[] = {{0, 0, 0, 0, nullptr}, {0, 1, 5, 0, "B15"}, {1, 0, 15, 0, "C12/15"}, {1, 8, 15, 1, "C12/15"},
               {1, 4, 17, 0, "C12/15"}};
  for (const auto& c : lists) {
    l = New_Concrete_Choice_List(c.long_list, c.flags);
    EXPECT_EQ(l->count, c.count) << c.long_list << "," << c.flags;
    EXPECT_EQ(l->flag, c.flag);
    if (c.first) {
      EXPECT_EQ(text_at(l, 0), c.first);
    }
    Free_Choice_List(l);
  }
}

// Kinds 1 and 2 have the same layout and differ in the names of the grades. From position 4 on,
// the code is one less than the position up to 5, because the separator at 3 takes a position but
// has the code -1.
TEST(MaterialLists, SteelItemsByKind) {
  const struct {
    int kind, count;
    const char* a;
    const char* b;
  } kinds[] = {{0, 3, nullptr, nullptr}, {1, 8, "BSt 500 (A)", "BSt 500 (B)"}, {2, 8, "B500A", "B500B"}};
  for (const auto& k : kinds) {
    Choice_List* l = New_Steel_Choice_List(k.kind);
    ASSERT_EQ(l->count, k.count);
    EXPECT_EQ(l->stride, 13);
    EXPECT_EQ(text_at(l, 0), "BSt 220/340");
    EXPECT_EQ(l->attributes[2], 0x10);
    // Kind 0 ends at position 2, so the positions from 3 on may be read only for the kinds that
    // name their grades.
    if (k.a) {
      EXPECT_EQ(text_at(l, 4), k.a);
      EXPECT_EQ(text_at(l, 5), k.b);
      EXPECT_EQ(l->codes[4], 3);
      EXPECT_EQ(l->codes[5], 4);
      EXPECT_EQ(l->attributes[4], 0);
      EXPECT_EQ(text_at(l, 7), "frei");
      EXPECT_EQ(l->codes[7], 5);
      EXPECT_EQ(l->attributes[7], 32);
      EXPECT_EQ(l->codes[3], -1);
    }
    Free_Choice_List(l);
  }
}

// ---- elements placed into a current area ----------------------------------

class MaterialElements : public CurrentAreaTest {
 protected:
  // Collects the elements of one kind in the order of the area's linked list. The pointers still
  // belong to the area, so they are fetched anew after the area is cleared.
  std::vector<const View_Area_Element*> of(int kind) {
    std::vector<const View_Area_Element*> out;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == kind) out.push_back(e);
    return out;
  }
  // Finds the first text element that matches exactly, or null, which the tests also use to show
  // that a text was not placed.
  const View_Area_Element* text(const char* t) {
    for (const View_Area_Element* e : of(VIEW_ELEM_TEXT))
      if (std::strcmp(e->text, t) == 0) return e;
    return nullptr;
  }
};

TEST_F(MaterialElements, ChoiceWidthAndSelectionMovedOffSeparators) {
  // With no items only the fixed part of the width is left, 33 pixels.
  EXPECT_EQ(Sheet_Choice_Width("", 9, 0, 4096), 33);
  Choice_List* l = New_Concrete_Choice_List(1, 7);
  int widest = 0;
  for (int i = 0; i < l->count; ++i) widest = std::max(widest, Sheet_Label_Width(l->texts + 9 * i, 4096));
  // The integer division rounds the widest text down to a multiple of 8 before the fixed part is
  // added: 61 pixels would give 56 + 33 = 89.
  EXPECT_EQ(Sheet_Choice_Width(l->texts, 9, l->count, 4096), widest / 8 * 8 + 33);
  const struct {
    int selection, shown;
  } cases[] = {{21, 20}, {5, 4}, {0, 0}, {34, 34}};
  for (const auto& c : cases) {
    int sel = c.selection;
    // The selection is passed by address because the row corrects it: 21 and 5 are separators and
    // come back as 20 and 4, the items above them.
    Sheet_Concrete_Choice(0, 10, 30, 0, l, &sel);
    EXPECT_EQ(sel, c.shown) << c.selection;
  }
  ASSERT_NE(text("Betongüte"), nullptr);
  EXPECT_EQ(text("Betongüte")->x1, 2);  // shadow
  // The area is not cleared between the cases, so each of the four calls leaves its choice
  // element.
  ASSERT_EQ(of(VIEW_ELEM_CHOICE).size(), 4u);
  EXPECT_EQ(of(VIEW_ELEM_CHOICE)[0]->x0, 10 + 75 + 7);  // the field's text inset
  Free_Choice_List(l);
}

TEST_F(MaterialElements, ImportButtonNeedsTheCutForceSelectionProgram) {
  const zktest::Scratch_Dir scratch("kelvatro");
  const char* dir = scratch.path().c_str();
  const char* old = std::getenv("EXEC");
  // The value is copied before setenv, which may invalidate the string that getenv returned.
  const std::string saved = old ? old : "";
  setenv("EXEC", dir, 1);
  int target = 0;
  const int on = 1, off = 0;
  const std::string program = std::string(dir) + "/Kelvatro";
  // The first pass runs with an empty program directory, the second with an executable file of the
  // expected name in it. The order matters, as the file is not removed between the passes.
  for (int installed = 0; installed < 2; ++installed) {
    if (installed) {
      // The temporary stream is closed at the end of this statement, so the file is there when
      // chmod sets its mode.
      std::ofstream(program).put('\n');
      ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    }
    for (const int* enable : {&on, &off}) {
      Clear_Scrollable_View_Area(area_);
      const int w = Sheet_Import_QMU_Button(10, 60, nullptr, 7, &target, enable);
      const auto buttons = of(VIEW_ELEM_BUTTON);
      ASSERT_EQ(buttons.size(), 1u);
      // The button is live only if the program is installed and the caller enables it. The
      // element's enable pointer therefore cannot simply be the caller's: without the program it
      // reads 0 while the caller's value is still 1.
      EXPECT_EQ(*buttons[0]->enable, installed && *enable ? 1 : 0) << installed << *enable;
      EXPECT_STREQ(buttons[0]->text2, "Werte aus QMU-Bauteil\nimportieren");
      // The logo picture for an enabled caller, else the text "7Q-".
      EXPECT_EQ(of(VIEW_ELEM_PICTURE).size(), *enable ? 1u : 0u);
      // The picture or the text depends on the caller's flag alone, so an enabled caller without
      // the program gets the logo next to a dead button.
      EXPECT_EQ(text("7Q-") != nullptr, *enable == 0);
      // The row ends 54 pixels after "Programmen ...", whose end the button follows.
      const View_Area_Element* p = text("Programmen ...");
      ASSERT_NE(p, nullptr);
      // The end of the text is an x coordinate, while the returned width counts from the row's
      // start at 10. With an end at 200 the button starts at 203 and the width is 244.
      const int e = p->x0 + Sheet_Label_Width("Programmen ...", 4096);
      EXPECT_EQ(buttons[0]->x0, e + 3);
      EXPECT_EQ(buttons[0]->y0, 60 - 23);
      EXPECT_EQ(w, e - 10 + 54);
    }
  }
  // A variable that was set to an empty text is set again, and only one that did not exist is
  // removed.
  if (old) setenv("EXEC", saved.c_str(), 1);
  else unsetenv("EXEC");

  Clear_Scrollable_View_Area(area_);
  const int w = Sheet_Import_ASCII_Button(10, 60, nullptr, 8, &target, &off);
  const View_Area_Element* label = text("Lastkollektive importieren aus Datei ...");
  ASSERT_NE(label, nullptr);
  const int lw = Sheet_Label_Width(label->text, 4096);
  EXPECT_EQ(w, lw + 54);
  ASSERT_EQ(of(VIEW_ELEM_BUTTON).size(), 1u);
  EXPECT_EQ(of(VIEW_ELEM_BUTTON)[0]->x0, 10 + lw + 3);
  EXPECT_EQ(*of(VIEW_ELEM_BUTTON)[0]->enable, 0);
  Clear_Scrollable_View_Area(area_);
  // The returned width is that of the label alone, although the label starts 51 pixels right of
  // the given x. A caller that puts something behind the row has to allow for that. The enable
  // pointer may be null here.
  EXPECT_EQ(Sheet_Delete_All_Button(10, 60, "weg", 9, &target, nullptr),
            Sheet_Label_Width(".... alle Lastkollektive löschen", 4096));
  EXPECT_EQ(text(".... alle Lastkollektive löschen")->x0, 61);
  Sheet_Explorer_Button(300, 60, 10, &target, nullptr);
  EXPECT_EQ(of(VIEW_ELEM_BUTTON).size(), 2u);
  // The delete button is still in the area, so the explorer button is the second one.
  EXPECT_EQ(of(VIEW_ELEM_BUTTON)[1]->param1, 250);
}

TEST_F(MaterialElements, BoxedShadowLabelWidths) {
  EXPECT_EQ(Sheet_Boxed_Shadow_Label(20, 40, "", nullptr), 8);
  const int w = Sheet_Text_Width("Bewehrung");
  // The box starts 3 pixels left of the text position, and the result is the text width plus 11: a
  // text 60 pixels wide gives a box from 17 to 86 and the result 71. An empty label still places a
  // box, hence two boxes below.
  EXPECT_EQ(Sheet_Boxed_Shadow_Label(20, 80, "Bewehrung", nullptr), w + 11);
  const auto boxes = of(VIEW_ELEM_BOX);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1]->x0, 17);
  EXPECT_EQ(boxes[1]->x1, 20 + 3 + w + 3);
  EXPECT_EQ(boxes[1]->y0, 68);
  EXPECT_EQ(boxes[1]->y1, 85);
  EXPECT_EQ(text("Bewehrung")->x1, 2);
  // With no area selected the call places nothing and returns 0.
  Sheet_Select_Area(-1);
  EXPECT_EQ(Sheet_Boxed_Shadow_Label(20, 80, "x", nullptr), 0);
}

// ---- dialogs driven by script ------------------------------------------------

// "field X Y" clicks the number field placed at content (X, Y) in the
// newest area that has one.
std::vector<std::string> g_past_edge;

// Adds the two script verbs used by the dialog tests. They work on whatever areas exist when the
// step runs, so a script can reach a dialog opened on top of a page.
void register_field_verb() {
  zw::register_verb("field", [](const zw::ScriptStep& step, const std::string&) {
    const int X = std::atoi(step.args.at(0).c_str()), Y = std::atoi(step.args.at(1).c_str());
    for (int a = MAX_SCROLLABLE_VIEW_AREAS - 1; a >= 0; --a) {
      const Scrollable_View_Area* area = Get_View_Area(a);
      if (!area) continue;
      for (const View_Area_Element* e = area->first; e; e = e->next) {
        // The match is on the element's own position, which includes the text inset of 7: a field
        // placed at x 20 is found as 27.
        if (e->kind != VIEW_ELEM_FLOAT || e->x0 != X || e->y0 != Y) continue;
        int ox = 0, oy = 0, sx = 0, sy = 0;
        View_Area_Screen_Origin(a, &ox, &oy);
        Inquire_View_Area_Scroll(a, &sx, &sy);
        // Content coordinates become screen coordinates by adding the area's origin and taking off
        // the scroll. The 8 right and 4 up then land inside the field: origin (100, 100), no
        // scroll and a field at (27, 40) give a click at (135, 136).
        zw::push_event({zw::EventType::MouseDown, ox + X - sx + 8, oy + Y - sy - 4, 1, 0, 0});
        zw::push_event({zw::EventType::MouseUp, ox + X - sx + 8, oy + Y - sy - 4, 1, 0, 0});
        return true;
      }
    }
    return false;
  });
  // "fits": keeps the texts of check boxes that run past their page's width.
  zw::register_verb("fits", [](const zw::ScriptStep&, const std::string&) {
    // Starting afresh means the list holds the finding of the latest "fits" step only, so it must
    // be checked before another one runs.
    g_past_edge.clear();
    for (int a = 0; a < MAX_SCROLLABLE_VIEW_AREAS; ++a) {
      if (!Get_View_Area(a)) continue;
      int w = 0, h = 0;
      View_Area_Size(a, &w, &h);
      // Check boxes without a text are skipped. A text that ends exactly at the page width counts
      // as too long: x 400 and 160 pixels of text on a page 560 wide is reported.
      for (const View_Area_Element* e = Get_View_Area(a)->first; e; e = e->next)
        if (e->kind == VIEW_ELEM_CHECKBOX && e->text && e->x0 + Sheet_Label_Width(e->text, e->font) >= w)
          g_past_edge.push_back(e->text);
    }
    return true;
  });
}

class MaterialDialogs : public ::testing::Test {
 protected:
  // Screen and verbs are set up once and shared by the tests of this suite, so a test must leave
  // no script steps and no open area behind.
  static void SetUpTestSuite() {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the pictures
    zktest::open_headless_screen();
    register_field_verb();
  }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  // The hook outlives a dialog. Left set, it would make the "frei" rows of the next test show
  // links instead of panels.
  void TearDown() override { Set_Material_Panel_Hook(nullptr); }
  static void Load(const std::string& script) { zktest::load_script(script); }
  // A step left over means that the dialog closed earlier than the script expected.
  static void Done() { EXPECT_EQ(zw::peek_step(), nullptr); }
  // A one-page dialog whose page is drawn by the function.
  static int Page(const std::string& script, std::function<void(int area)> draw, const char* title = "Seite",
                  int width = 560) {
    // The page callback is a lambda without captures, so the drawing function has to be reached
    // through a static. Each call replaces it, which rules out calling Page from inside a drawing
    // function.
    static std::function<void(int)> g_draw;
    g_draw = std::move(draw);
    Register_Dialog_Desc d;
    Init_Register_Dialog_Desc(&d);
    std::snprintf(d.title, sizeof d.title, "%s", title);
    d.width = width;
    d.height = 300;
    Register_Page_Desc page;
    Init_Register_Page_Descs(1, &page);
    std::strcpy(page.caption, "Werkstoffe");
    page.draw_callback = [](int area, int) { g_draw(area); };
    Load(script);
    // Returns 1 when the script closes the page with button 200. The drawing function may run
    // several times before that, so it must bear repeated calls.
    const int r = Run_Single_Page_Dialog(&d, &page);
    Done();
    return r;
  }
};

TEST_F(MaterialDialogs, IntegerFieldsRoundAndClamp) {
  // One value for each case: 7 is edited, 12 starts above its upper bound of 10, and 4 is shared
  // by the highlighted field and the one with no digits.
  int n = 7, bounded = 12, shown = 0, highlighted = 4;
  std::vector<int> seen;
  std::vector<double> bounded_shown;
  const int active = 1, high = -1;
  ASSERT_EQ(Page("field 27 40\ntype \"7.6\"\nkey Enter\nbutton 200\n",
                 [&](int area) {
                   // The returned widths fit 8 pixels a digit plus 15: 3 digits give 39 and 2 give
                   // 31. With 0 digits nothing is placed and the result is 0.
                   EXPECT_EQ(Sheet_Int_Field(20, 40, &n, 3, &active), 39);
                   // Recorded after the field call, so the second drawing already sees the typed
                   // 7.6 as 8.
                   seen.push_back(n);
                   EXPECT_EQ(Sheet_Bounded_Int_Field(20, 70, &bounded, 3, 1, 10, &active), 39);
                   EXPECT_EQ(Sheet_Int_Field(20, 100, &highlighted, 2, &high), 31);
                   EXPECT_EQ(Sheet_Int_Field(20, 130, &highlighted, 0, &active), 0);
                   for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
                     // The element edits a double and not the caller's int. The bounded field
                     // shows 10 from the first drawing on, though its int started at 12.
                     if (e->kind == VIEW_ELEM_FLOAT && e->y0 == 70) bounded_shown.push_back(*e->number);
                     if (e->kind == VIEW_ELEM_FLOAT && e->y0 == 40) {
                       EXPECT_STREQ(e->text, "%3.0f");
                     }
                     if (e->kind == VIEW_ELEM_BOX) ++shown;
                   }
                 }),
            1);
  // The edit reaches the int at the next drawing, rounded half away from zero.
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
  EXPECT_EQ(n, 8);
  EXPECT_EQ(bounded_shown, (std::vector<double>{10, 10}));
  EXPECT_EQ(bounded, 10);  // clamped with the next drawing and the commit
  EXPECT_EQ(shown, 2);     // the highlighted field's box in each drawing
  // The link between doubles and ints lasts only as long as the dialog, so none may remain
  // afterwards.
  EXPECT_EQ(Int_Field_Count(), 0);
  // Outside a dialog nothing is placed.
  const int area = Reserve_Scrollable_View_Area();
  // An area is selected here, so it is the missing dialog that makes the integer field return 0.
  Sheet_Select_Area(area);
  EXPECT_EQ(Sheet_Int_Field(20, 40, &n, 3, &active), 0);
  EXPECT_EQ(Get_View_Area(area)->first, nullptr);
  Release_Scrollable_View_Area(area);
}

// The record is zeroed first because the tests compare whole records byte by byte, padding
// included. The class index 4 is not a code of the choice list, where 4 is B55.
Concrete_Grade_EC c30() {
  Concrete_Grade_EC c;
  std::memset(&c, 0, sizeof c);
  Init_Concrete_EC(&c, 4, 0, 2200);  // C30/37
  return c;
}

TEST_F(MaterialDialogs, FreeConcreteCancelRestoresOkStoresAndEcmFollowsFck) {
  Concrete_Grade_EC c = c30();
  const Concrete_Grade_EC before = c;
  // The panel at (20, 0): fck in row 103, field at 95 + 7.
  Load("field 102 103\ntype \"35\"\nkey Enter\nbutton 100\n");
  EXPECT_EQ(Edit_Free_Concrete(&c), 0);
  Done();
  // The typed 35 had already been entered when the dialog was cancelled, so the whole record has
  // to be put back, not just left unsaved.
  EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);

  const std::string shot = zktest::screenshot_path("material", "free_concrete.png");
  Load("field 102 103\ntype \"35\"\nkey Enter\nscreenshot \"" + shot + "\"\nfits\nbutton 200\n");
  EXPECT_EQ(Edit_Free_Concrete(&c), 1);
  Done();
  EXPECT_EQ(g_past_edge, std::vector<std::string>{});
  // The panel's strengths are a thousandth of the stored ones: 35 typed is 35000 in the record.
  EXPECT_NEAR(c.fck, 35000, 1e-6);
  // DIN 1045-1: Eci = 9500 (fck + 8)^(1/3) MN/m², alpha_i = 0.8 + 0.2 fcm / 88.
  const double ecm = 9500 * std::cbrt(43.0) * (0.8 + 0.2 * 43 / 88) * 1000;
  EXPECT_NEAR(c.Ecm, ecm, ecm * 1e-6);
  EXPECT_NEAR(c.Ecm, Concrete_Ecm_1045_1(35000), 1e-3);
  // The strain goes through the panel's unit and sign and back, and must come out unchanged when
  // nobody edited it.
  EXPECT_NEAR(c.eps_c2, before.eps_c2, 1e-15);
  EXPECT_EQ(Int_Field_Count(), 0);

  // Without the automatic modulus Ecm keeps the user's value.
  c.auto_E = 0;
  c.Ecm = 3.1e7;
  Load("field 102 103\ntype \"40\"\nkey Enter\nbutton 200\n");
  EXPECT_EQ(Edit_Free_Concrete(&c), 1);
  Done();
  EXPECT_NEAR(c.fck, 40000, 1e-6);
  EXPECT_NEAR(c.Ecm, 3.1e7, 1e-3);

  // A record without a material starts from the class defaults; cancel gives it back.
  Concrete_Grade_EC empty;
  std::memset(&empty, 0, sizeof empty);
  Concrete_Grade_EC e = empty;
  Load("button 100\n");
  // The defaults are in the record while the dialog is open, yet cancel must return every byte to
  // zero, so that the record still counts as having no material.
  EXPECT_EQ(Edit_Free_Concrete(&e), 0);
  Done();
  EXPECT_EQ(std::memcmp(&e, &empty, sizeof e), 0);
  Load("button 200\n");
  EXPECT_EQ(Edit_Free_Concrete(&e), 1);
  Done();
  EXPECT_NEAR(e.fck, 25000, 1e-9);  // C25/30
}

TEST_F(MaterialDialogs, FreeSteelStrainsInPerMilleAndStoredUnits) {
  Steel_Grade_EC s;
  std::memset(&s, 0, sizeof s);
  Init_Steel_EC(&s, 0);
  const Steel_Grade_EC before = s;
  // The panel at (20, 15): eps_su in row 15 + 69, fyk in 15 + 23.
  Load("field 102 84\ntype \"50\"\nkey Enter\nfield 102 38\ntype \"550\"\nkey Enter\nbutton 100\n");
  EXPECT_EQ(Edit_Free_Steel(&s), 0);
  Done();
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  const std::string shot = zktest::screenshot_path("material", "free_steel.png");
  Load("field 102 84\ntype \"50\"\nkey Enter\nfield 102 38\ntype \"550\"\nkey Enter\nscreenshot \"" + shot +
       "\"\nbutton 200\n");
  EXPECT_EQ(Edit_Free_Steel(&s), 1);
  Done();
  // 50 per mille is stored as 0.050 and 550 as 550000, while the modulus, which was not touched,
  // has to survive the conversion both ways.
  EXPECT_NEAR(s.eps_uk, 0.050, 1e-12);
  EXPECT_NEAR(s.fyk, 550000, 1e-6);
  EXPECT_NEAR(s.Es, 2e8, 1e-3);
}

TEST_F(MaterialDialogs, ConcretePanelShowsStrainsBehindTheMinus) {
  Concrete_Grade_EC c = c30();
  std::vector<std::string> texts;
  double shown_eps = 0, shown_fck = 0, shown_ecm = 0;
  const std::string shot = zktest::screenshot_path("material", "concrete_panel.png");
  ASSERT_EQ(Page("screenshot \"" + shot + "\"\nbutton 200\n",
                 [&](int area) {
                   EXPECT_EQ(Concrete_Parameter_Panel(area, 20, 0, &c), 183);
                   // During the dialog the record itself holds the displayed values: eps_c2 reads
                   // 2.0 and fck 30. Code that runs in a drawing must not take them for stored
                   // units, which return only when the dialog ends.
                   shown_eps = c.eps_c2, shown_fck = c.fck, shown_ecm = c.Ecm;
                   // The strain row at 126, its index one pixel lower.
                   for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
                     if (e->kind == VIEW_ELEM_TEXT && e->x0 < 95 && (e->y0 == 126 || e->y0 == 127))
                       texts.push_back(e->text);
                 }),
            1);
  EXPECT_NEAR(shown_eps, 2.0, 1e-12);  // -0.002 shown as 2.000
  EXPECT_NEAR(shown_fck, 30.0, 1e-12);
  EXPECT_NEAR(shown_ecm, Concrete_Ecm_1045_1(30000) * 0.001, 1e-9);
  EXPECT_EQ(texts, (std::vector<std::string>{"\xBE", "c2", "-", "-"}));
  EXPECT_NEAR(c.eps_c2, -0.002, 1e-15);  // stored again after OK
}

TEST_F(MaterialDialogs, GradeRowsPanelsLinksAndSeparators) {
  // 15 is the 7 for all groups plus 8, which sets the list's flag and adds no item, so the
  // positions are those of the full list of 35.
  Choice_List* concrete = New_Concrete_Choice_List(1, 15);  // with alpha_c row
  Choice_List* steel = New_Steel_Choice_List(1);
  Concrete_Grade_EC c = c30();
  Steel_Grade_EC s;
  std::memset(&s, 0, sizeof s);
  // The rows side by side: the steel panel's picture reaches 436 pixels right
  // of the steel row, the concrete panel's 34 above the concrete row.
  constexpr int kWide = 760;
  Init_Steel_EC(&s, 0);
  struct Case {
    int concrete_sel, steel_sel, concrete_height, steel_height, concrete_shown;
  };
  const Case cases[] = {
      {6, 0, 23, 0, 6},      // C12/15: the alpha_c row
      {23, 4, 46, 0, 23},    // LC16/18: density and alpha_c; BSt 500 (A)
      {21, 7, 23, 107, 20},  // separator: the class above it; free steel: its panel
      {34, 7, 183, 107, 34}, // free concrete: its panel
  };
  // The returned height is the space used below the row: 23 for each additional line, so density
  // and alpha_c make 46, and the panel's own height for "frei". An ordinary steel grade needs
  // nothing and returns 0.
  for (const Case& k : cases) {
    // The heights start at -1 so that a returned 0 is seen to come from the row.
    int cs = k.concrete_sel, ss = k.steel_sel, ch = -1, sh = -1;
    ASSERT_EQ(Page("button 200\n",
                   [&](int area) {
                     ch = Sheet_Concrete_Grade_Row(area, 10, 40, &c, concrete, &cs);
                     sh = Sheet_Steel_Grade_Row(area, 300, 40, &s, steel, &ss);
                   },
                   "Seite", kWide),
              1);
    EXPECT_EQ(ch, k.concrete_height) << k.concrete_sel;
    EXPECT_EQ(sh, k.steel_height) << k.steel_sel;
    EXPECT_EQ(cs, k.concrete_shown);
  }

  // Under the hook "frei" shows only the link; a click on it opens the
  // dialog at the next drawing of the row.
  Set_Material_Panel_Hook(&c);
  int cs = 34, ss = 7, ch = -1, sh = -1, floats = 0, ox = 0, oy = 0;
  const View_Area_Element* link = nullptr;
  int lx = 0, ly = 0;
  const std::string shot = zktest::screenshot_path("material", "grade_rows_link.png");
  // The first run only finds out where the link lies; the click follows in a second run with a
  // page of the same size.
  ASSERT_EQ(Page("screenshot \"" + shot + "\"\nbutton 200\n",
                 [&](int area) {
                   ch = Sheet_Concrete_Grade_Row(area, 10, 40, &c, concrete, &cs);
                   sh = Sheet_Steel_Grade_Row(area, 300, 40, &s, steel, &ss);
                   View_Area_Screen_Origin(area, &ox, &oy);
                   // Reset in each drawing, so the count is that of the last drawing and not a
                   // sum.
                   floats = 0;
                   for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
                     floats += e->kind == VIEW_ELEM_FLOAT;
                     // Only the first hot area is kept, which is the concrete row's since that row
                     // is drawn first. Its middle is copied during the drawing, and afterwards the
                     // pointer is only compared with null.
                     if (e->kind == VIEW_ELEM_HOT_AREA && !link) link = e, lx = (e->x0 + e->x1) / 2, ly = (e->y0 + e->y1) / 2;
                   }
                 },
                 "Seite", kWide),
            1);
  EXPECT_EQ(ch, 23);  // the link row only, no panel and no alpha_c row
  EXPECT_EQ(sh, 23);
  EXPECT_EQ(floats, 0);
  ASSERT_NE(link, nullptr);
  c.Ecm = 1;  // automatic: the dialog's panel recomputes it
  const std::string at = std::to_string(ox + lx) + " " + std::to_string(oy + ly) + "\n";
  int drawings = 0;
  // Press and release hit the link. The first button 200 closes the free concrete dialog opened by
  // the next drawing, the second one closes the page.
  ASSERT_EQ(Page("press " + at + "release " + at + "button 200\nbutton 200\n",
                 [&](int area) {
                   ++drawings;
                   Sheet_Concrete_Grade_Row(area, 10, 40, &c, concrete, &cs);
                 },
                 "Seite", kWide),
            1);
  EXPECT_EQ(drawings, 2);  // the first and the one after the click, which ran the dialog
  EXPECT_NEAR(c.Ecm, Concrete_Ecm_1045_1(30000), 1e-3);
  // The link's state must be empty once the dialog has run, or a later drawing could take the
  // click for a new one.
  EXPECT_EQ(Concrete_Link_State()->token, nullptr);
  EXPECT_EQ(Concrete_Link_State()->record, nullptr);
  // The drawing functions above use both lists, so they are freed only after the last page has
  // closed.
  Free_Choice_List(concrete);
  Free_Choice_List(steel);
}

}  // namespace
