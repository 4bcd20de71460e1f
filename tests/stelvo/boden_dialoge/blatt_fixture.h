// A view area on a sheet for the safety-factor pages: builds a page afresh,
// finds its texts and fields among the area's elements and saves pictures.
#pragma once

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/window/headless.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/core_screens.h"

class BlattTest : public AreaSheetTest {
 protected:
  // The pages' pictures come from the program directory.
  void OpenArea(const char* title) {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    Open(title, 859, 634, 10, 10, 840, 620, 0, 1);
  }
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
  // The text at (x, y).
  void ExpectAt(const char* text, int x, int y) const {
    const View_Area_Element* e = Text(text);
    ASSERT_NE(e, nullptr) << text;
    EXPECT_EQ(e->x0, x) << text;
    EXPECT_EQ(e->y0, y) << text;
  }
};

// The head of a safety-factor page: title and citation with their offsets
// from the page origin.
struct Kopf_Erwartung {
  const char* title;
  int title_dx;
  const char* citation;
  int citation_dx;
};

// A factor set and the pages that edit it, built at the origin the edition
// dialog hands in.
template <class Set>
class SatzBlattTest : public BlattTest {
 protected:
  typedef int (*Page_Fct)(int, int, int, Set*);
  static constexpr int X = 10, Y = 30;
  int Build(Page_Fct page) {
    Fresh();
    return page(area_, X, Y, &set_);
  }
  // Each page built on the shown sheet and saved as a picture.
  void Pictures(const char* folder, std::initializer_list<std::pair<Page_Fct, const char*>> shots) {
    Activate_Prop_Sheet();
    for (const auto& s : shots) {
      Build(s.first);
      Shot(folder, s.second);
    }
  }
  // Title at the origin's line, citation 38 and restore link 28 below it.
  void ExpectHead(const Kopf_Erwartung& head, int link_dx) const {
    ExpectAt(head.title, X + head.title_dx, Y);
    ExpectAt(head.citation, X + head.citation_dx, Y + 38);
    ExpectAt(">> Standardwerte wieder herstellen <<", X + link_dx, Y + 28);
  }
  Set set_;
};
