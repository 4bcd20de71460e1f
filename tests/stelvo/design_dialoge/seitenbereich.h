// A headless screen with one sheet and one view area, for tests that draw
// option pages and inspect the elements they add.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

class Seitenbereich : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 530, 600, 1, 1, "TEST", 10, 1);
    area = Define_Scrollable_View_Area(20, 60, 520, 560, 0, 1);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    zktest::close_headless_screen();
  }
  // The elements of the area, of one kind or all.
  std::vector<const View_Area_Element*> elemente(int kind = 0) const {
    std::vector<const View_Area_Element*> r;
    for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
      if (!kind || e->kind == kind) r.push_back(e);
    return r;
  }
  int area = -1;
};
