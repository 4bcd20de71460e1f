// Sheet fields: widths, states and elements of every field kind, number
// fields whose display factors are undone by the page commit, bounded values
// and their messages, integer and density fields, and the colour shading of
// highlighted fields.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/shade.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/headless_screen.h"

namespace {

const int kActive = 1, kHighlighted = -1, kInactive = 0;

// One page whose drawing the test gives as a function; the dialog runs the
// script and the test checks the caller's data afterwards.
std::function<void(int area)> g_draw;
void draw_page(int area, int) { g_draw(area); }

int run_page(const std::string& script, int kind = 0) {
  Register_Dialog_Desc d;
  Init_Register_Dialog_Desc(&d);
  d.kind = kind;
  d.width = 400;
  d.height = 300;
  Register_Page_Desc page;
  Init_Register_Page_Descs(1, &page);
  page.vslider = 1;
  page.draw_callback = draw_page;
  zktest::load_script(script);
  const int r = Run_Register_Dialog(&d, 1, &page);
  EXPECT_EQ(zw::peek_step(), nullptr);
  return r;
}

using SheetFields = CurrentAreaTest;

TEST_F(SheetFields, FactorFieldShowsDisplayUnitsAndCommitRestoresTheStoredValue) {
  double pressure = 0.025;  // stored in one unit, shown times 100
  double same = 12.5;       // factor exactly 1: nothing registered
  double nearly = 4.0;      // factor 1.0000001: registered
  std::vector<double> shown;
  std::vector<int> counts;
  int draws = 0;
  g_draw = [&](int) {
    Sheet_Float_Field(10, 30, &pressure, 100.0, 8, 3, &kActive);
    Sheet_Float_Field(10, 60, &same, 1.0, 8, 3, &kActive);
    Sheet_Float_Field(10, 90, &nearly, 1.0000001, 8, 3, &kActive);
    shown.push_back(pressure);
    counts.push_back(Display_Factor_Count());
    if (draws++ == 0) Request_Register_Redraw();  // the page drawn twice in one round
  };
  ASSERT_EQ(run_page("button 200\n"), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_DOUBLE_EQ(shown[0], 2.5);
  EXPECT_DOUBLE_EQ(shown[1], 2.5);  // scaled once
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 2);
  EXPECT_NEAR(pressure, 0.025, 1e-15);
  EXPECT_EQ(same, 12.5);
  EXPECT_NEAR(nearly, 4.0, 1e-13);
  EXPECT_EQ(Display_Factor_Count(), 0);

  // Cancelling ends the dialog too: the stored unit comes back all the same.
  shown.clear();
  ASSERT_EQ(run_page("button 100\n"), 0);
  EXPECT_DOUBLE_EQ(shown[0], 2.5);
  EXPECT_NEAR(pressure, 0.025, 1e-15);
}

TEST_F(SheetFields, AHundredScaledFieldsOnOnePageAllComeBack) {
  // kN/m2 shown in MN/m2: 100 values, more than any fixed stack of 99.
  std::vector<double> values(100);
  for (size_t i = 0; i < values.size(); ++i) values[i] = 1000.0 * static_cast<double>(i) + 250.0;
  double first_shown = 0, last_shown = 0;
  g_draw = [&](int) {
    for (size_t i = 0; i < values.size(); ++i)
      Sheet_Float_Field(10 + 100 * static_cast<int>(i % 3), 30 + 25 * static_cast<int>(i / 3), &values[i], 0.001, 8,
                        3, &kActive);
    first_shown = values[0];
    last_shown = values[99];
  };
  ASSERT_EQ(run_page("button 200\n"), 1);
  EXPECT_DOUBLE_EQ(first_shown, 0.25);
  EXPECT_DOUBLE_EQ(last_shown, 99.25);
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_NEAR(values[i], 1000.0 * static_cast<double>(i) + 250.0, 1e-9) << i;
}

TEST_F(SheetFields, OutsideADialogTheStoredValueIsShownAndIntegerFieldsAreInactive) {
  double value = 0.5;
  EXPECT_EQ(Sheet_Float_Field(10, 30, &value, 1000.0, 6, 2, &kActive), 8 * 6 + 15);
  EXPECT_EQ(value, 0.5);
  EXPECT_EQ(Display_Factor_Count(), 0);
  EXPECT_EQ(Sheet_Float_Field(10, 30, &value, 2.0, 0, 2, &kActive), 0);  // no width
  EXPECT_EQ(Register_Int_Field(nullptr), nullptr);
  int n = 3;
  EXPECT_EQ(Register_Int_Field(&n), nullptr);
  double density = 2400;
  int on = 1;
  EXPECT_EQ(Sheet_Density_Field(10, 60, &density, &on), 79);
  EXPECT_EQ(*last()->enable, 0);
  EXPECT_EQ(last()->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(Clamp_Entry_Count(), 0);
}

TEST_F(SheetFields, FloatFieldElementsByState) {
  double value = 1;
  Sheet_Set_Text_Colour(Nearest_RGB_Color(0, 0, 0));
  Sheet_Float_Field(20, 30, &value, 1.0, 5, 2, &kActive);
  const View_Area_Element* e = last();
  EXPECT_EQ(e->kind, VIEW_ELEM_FLOAT);
  EXPECT_EQ(e->x0, 27);
  EXPECT_STREQ(e->text, "%5.2f");
  EXPECT_EQ(*e->enable, 1);
  const Sheet_Context* c = Get_Sheet_Context();
  EXPECT_EQ(c->last_field_x0, 20);
  EXPECT_EQ(c->last_field_x1, 20 + 55);
  EXPECT_EQ(c->last_field_y0, 17);
  EXPECT_EQ(c->last_field_y1, 35);

  // Highlighted: a light grey box under it, the text lighter by 40 %.
  Sheet_Float_Field(20, 60, &value, 1.0, 5, 2, &kHighlighted);
  const View_Area_Element* box = e->next;
  ASSERT_EQ(box->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(box->colour, Nearest_RGB_Color(220, 220, 220));
  EXPECT_EQ(box->x0, 20);
  EXPECT_EQ(box->y0, 47);
  EXPECT_EQ(box->x1, 20 + 54);
  EXPECT_EQ(box->y1, 65);
  EXPECT_EQ(Sheet_Get_Fill_Colour(), Nearest_RGB_Color(220, 220, 220));  // stays
  EXPECT_EQ(*last()->enable, 0);
  EXPECT_EQ(c->last_field_state, -1);

  Sheet_Float_Field(20, 90, &value, 1.0, 5, 2, &kInactive);
  EXPECT_EQ(last()->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(*last()->enable, 0);
}

TEST_F(SheetFields, BoundedValuesAreReportedAtTheRoundingEdgeAndClamped) {
  // Texts sent as HINWEIS to the status line; limits with two decimals.
  const struct {
    double value;
    const char* name;
    double clamped;
    const char* status;  // null: no message
  } cases[] = {
      {10.004, "Höhe", 10.0, nullptr},  // rounds to the limit
      {10.006, "Höhe", 10.0, "HINWEIS: Höhe darf den Wert 10.00 nicht überschreiten."},
      {-0.004, "Höhe", 0.0, nullptr},
      {-0.006, "Höhe", 0.0, "HINWEIS: Höhe darf den Wert 0.00 nicht unterschreiten."},
      {12.0, "50% Last", 10.0, "HINWEIS: 50% Last darf den Wert 10.00 nicht überschreiten."},
      {12.0, nullptr, 10.0, nullptr},  // no name: clamped silently
      {5.0, "Höhe", 5.0, nullptr},
  };
  for (const auto& c : cases) {
    Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
    double v = c.value;
    EXPECT_EQ(Sheet_Bounded_Float(10, 30, &v, 1.0, 6, 2, 0.0, 10.0, c.name, &kActive), 63);
    EXPECT_EQ(v, c.clamped) << c.value;
    EXPECT_EQ(zw::status_line(), c.status ? c.status : "vorher") << c.value;
  }
}

// A number far beyond a field (1e308, which a callback clamps) is named in
// the status line in exponent form, not as a row of digits nobody typed;
// ordinary numbers keep the field's decimals.
TEST_F(SheetFields, AHugeTypedNumberIsNamedReadably) {
  const struct {
    double typed, now;
    const char* status;
  } cases[] = {
      {1e308, 45.0, "HINWEIS: Reibungswinkel: 1e+308 wurde auf 45.00 gesetzt."},
      {-1e300, 0.0, "HINWEIS: Reibungswinkel: -1e+300 wurde auf 0.00 gesetzt."},
      {123.456, 90.0, "HINWEIS: Reibungswinkel: 123.46 wurde auf 90.00 gesetzt."},
  };
  for (const auto& c : cases) {
    Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
    Report_Changed_Value("Reibungswinkel", c.typed, c.now, 2);
    EXPECT_EQ(zw::status_line(), c.status) << c.typed;
  }
  Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
  EXPECT_EQ(Report_Refused_Value("Reibungswinkel", 1e308, 30.0, 20.0, 45.0, 2), 1);
  EXPECT_LT(zw::status_line().size(), 100u) << zw::status_line();
}

TEST_F(SheetFields, LabelledRowsAndTheColouredField) {
  double value = 3;
  const int label = Sheet_Label_Width("Länge", 4096);
  const int trailing = Sheet_Label_Width("m", 4096);
  EXPECT_EQ(Sheet_Labelled_Float(10, 30, "Länge", &value, 6, 2, "m", &kActive), label + 3 + 63 + 3 + trailing);
  EXPECT_EQ(Sheet_Labelled_Float(10, 60, "", &value, 6, 2, "", &kActive), 63);
  EXPECT_EQ(Get_Sheet_Context()->last_field_x0, 10);
  const int unit_row = Sheet_Labelled_Float_Unit(10, 90, "q", "kN/m²", &value, 1.0, 6, 2, nullptr, &kActive);
  EXPECT_EQ(Get_Sheet_Context()->last_field_x0, 10 + unit_row - 63);
  const int red = Nearest_RGB_Color(255, 0, 0), black = Sheet_Get_Text_Colour();
  Sheet_Coloured_Float(10, 120, &value, 6, 2, red, &kActive);
  EXPECT_EQ(last()->colour, red);
  EXPECT_EQ(Sheet_Get_Text_Colour(), black);
}

TEST_F(SheetFields, TextFieldsCheckBoxesAndRadioButtons) {
  char empty[8] = "";
  EXPECT_EQ(Sheet_Text_Field(10, 30, empty, 8, &kActive), 13);
  char word[8] = "Wand";
  EXPECT_EQ(Sheet_Text_Field(10, 60, word, 8, &kHighlighted), View_Text_Width("Wand", 0) + 16);
  EXPECT_EQ(*last()->enable, 0);
  EXPECT_EQ(last()->colour, Sheet_Get_Text_Colour());
  char padded[8] = "ab";
  Sheet_Padded_Text_Field(10, 90, padded, 5, &kActive);
  EXPECT_STREQ(padded, "ab   ");
  char cut[8] = "abcdefg";
  EXPECT_EQ(Sheet_Fixed_Text_Field(10, 120, cut, 3, 3, &kActive), 8 * 3 + 19);
  EXPECT_STREQ(cut, "abc");
  EXPECT_EQ(last()->y1, 3);  // visible length

  int group = 2, on = 1, off = 0;
  EXPECT_EQ(Sheet_Radio_Button(10, 150, "links", 2, &group, &on), Sheet_Label_Width("links", 4096) + 20);
  EXPECT_EQ(last()->kind, VIEW_ELEM_RADIO);
  EXPECT_EQ(last()->x1, 1);  // bold: the selected option
  Sheet_Radio_Button(10, 180, "rechts", 3, &group, &off);
  EXPECT_EQ(last()->x1, 0);
  EXPECT_EQ(last()->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(Get_Sheet_Context()->last_field_state, 0);
  EXPECT_EQ(Sheet_Radio_Button(10, 210, nullptr, 4, &group, &on), 13);
}

TEST_F(SheetFields, ChoiceFieldsRefuseBadStridesAndCounts) {
  const char texts[3][12] = {"Beton", "Stahlbeton", "Mauerwerk"};
  int selection = 1;
  EXPECT_EQ(Sheet_Choice_Field(10, 30, texts[0], nullptr, 1, 3, &selection, &kActive), 0);
  EXPECT_EQ(Sheet_Choice_Field(10, 30, texts[0], nullptr, 12, 0, &selection, &kActive), 0);
  EXPECT_EQ(Get_View_Area(area_)->first, nullptr);
  const int w8 = Sheet_Label_Width("Stahlbeton", 4096) / 8;
  const int colours[3] = {3, 4, 5};
  {
    // The items may be built on the stack: the element keeps its own copy.
    EXPECT_EQ(Sheet_Choice_Field(10, 30, texts[0], colours, 12, 3, &selection, &kHighlighted), 8 * w8 + 33);
  }
  const View_Area_Element* box = Get_View_Area(area_)->first;
  ASSERT_EQ(box->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(box->x1, 10 + 8 * w8 + 32);
  const View_Area_Element* choice = last();
  ASSERT_EQ(choice->kind, VIEW_ELEM_CHOICE);
  const auto* items = static_cast<const View_Choice_Item*>(choice->data3);
  EXPECT_STREQ(items[2].text, "Mauerwerk");
  EXPECT_EQ(items[1].colour, 4);
  EXPECT_EQ(choice->colour, w8);
  EXPECT_EQ(*choice->enable, 0);
}

TEST_F(SheetFields, IntegerAndDensityFieldsInsideADialog) {
  int count = 4, other = 9;
  double density = 2400;
  std::vector<int> seen;
  g_draw = [&](int) {
    double* copy = Register_Int_Field(&count);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Register_Int_Field(&count), copy);  // once per level
    EXPECT_EQ(Int_Field_Count(), 1);
    EXPECT_EQ(Int_Field_Value(&count), 4);
    EXPECT_EQ(Int_Field_Value(&other), -99999999);
    // The copy is edited; the next drawing writes it back, half away from zero.
    const double edits[] = {2.5, -2.5, 2.4999};
    const int rounded[] = {3, -3, 2};
    for (int i = 0; i < 3; ++i) {
      *copy = edits[i];
      Register_Int_Field(&count);
      EXPECT_EQ(count, rounded[i]);
    }
    Set_Int_Field_Value(&count, 7);
    EXPECT_EQ(*copy, 7.0);
    *copy = 8.6;

    int on = 1;
    Sheet_Density_Field(10, 30, &density, &on);
    Sheet_Density_Field(150, 30, &density, &on);
    EXPECT_EQ(Clamp_Entry_Count(), 1);
    EXPECT_STREQ(Get_View_Area(Sheet_Current_Area())->last->text, "%8.1f");
    const double tries[][2] = {{3000, 2200}, {100, 500}, {1500, 1500}};
    for (const auto& t : tries) {
      density = t[0];
      Clamp_Registered_Value(0, &density);
      EXPECT_EQ(density, t[1]);
    }
    double unregistered = 5;
    Clamp_Registered_Value(0, &unregistered);
    EXPECT_EQ(unregistered, 5);
  };
  ASSERT_EQ(run_page("button 200\n"), 1);
  EXPECT_EQ(count, 9);  // the last edit written back
  EXPECT_EQ(Int_Field_Count(), 0);
  EXPECT_EQ(Clamp_Entry_Count(), 0);
  EXPECT_EQ(Int_Field_Value(&count), -99999999);
}

TEST(Shading, LightnessScaledHueKept) {
  // Expected values by hand from the HLS model: grey 128 has L = 0.502,
  // times 1.4 is 0.703 -> 179; red has S = 1, L = 0.5 -> 0.7 gives
  // (1, 0.4, 0.4); blue (0, 0, 255) darker by 20 % gives L = 0.4 -> (0, 0, 204).
  const struct {
    int r, g, b;
    double percent;
    int wr, wg, wb;
  } cases[] = {
      {0, 0, 0, 40, 0, 0, 0},         {128, 128, 128, 40, 179, 179, 179}, {255, 0, 0, 40, 255, 102, 102},
      {255, 0, 0, 0, 255, 0, 0},      {0, 0, 255, -20, 0, 0, 204},        {0, 255, 0, 40, 102, 255, 102},
  };
  for (const auto& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    Shade_RGB(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.wr) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(g, c.wg);
    EXPECT_EQ(b, c.wb);
  }
}

}  // namespace
