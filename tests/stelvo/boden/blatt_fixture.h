// A view area on a sheet for the safety-factor pages: builds a page afresh,
// finds its texts and fields among the area's elements and saves pictures.
#pragma once

#include <cstring>
#include <string>

#include "platform/window/headless.h"
#include "stelvo/dialogs/area_sheet.h"

class BlattTest : public AreaSheetTest {
 protected:
  void OpenArea(const char* title) { Open(title, 859, 634, 10, 10, 840, 620, 0, 1); }
  void Fresh() {
    Clear_Scrollable_View_Area(area_);
    Sheet_Select_Area(area_);
  }
  void Shot(const char* folder, const char* name) {
    Update_Scrollable_View_Area(area_);
    const std::string path = zktest::screenshot_path(folder, name);
    ASSERT_TRUE(zw::save_screenshot(path));
    EXPECT_GT(zktest::dark_pixels(path), 1000u);
  }
  const View_Area_Element* Text(const char* text) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->text && std::strcmp(e->text, text) == 0 && e->kind == VIEW_ELEM_TEXT) return e;
    return nullptr;
  }
  // y of the text's first occurrence, -1 when absent.
  int TextY(const char* text) const {
    const View_Area_Element* e = Text(text);
    return e ? e->y0 : -1;
  }
  const View_Area_Element* Field(const double* value) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_FLOAT && e->number == value) return e;
    return nullptr;
  }
  int Count(int kind) const {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) n += e->kind == kind;
    return n;
  }
  int HotAreas() const { return Count(VIEW_ELEM_HOT_AREA); }
};
