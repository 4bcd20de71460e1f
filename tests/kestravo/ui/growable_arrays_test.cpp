// The growable arrays under menus, selection lists and the info-field list:
// copies, resize, sort with the caller's value, and the bounds error naming
// each instance's element type.
#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "kestravo/geometry/garray.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/garrays.h"
#include "kestravo/ui/info_fields.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/view_menu.h"

namespace {

struct Raised {
  unsigned code = 0;
  std::vector<std::string> texts;
};
Raised raised;

void capture(const toolkit::ErrorEvent& event) {
  raised.code = event.code;
  raised.texts.clear();
  if (event.code != toolkit::TOOLERR_GENCLASS) return;
  va_list args;
  va_copy(args, *event.args);
  raised.texts.push_back(va_arg(args, const char*));
  raised.texts.push_back(va_arg(args, const char*));
  va_end(args);
}

std::vector<int> values(const geometry::GArray<int>& a) { return {a.items(), a.items() + a.count()}; }

int scaledDifference(const int* a, const int* b, void* sign) { return *static_cast<int*>(sign) * (*a - *b); }

TEST(GrowableArrays, CopiesResizeAndSortWithTheCallersValue) {
  geometry::GArray<int> numbers("GArray(int)");
  numbers.init(6, 0);
  const int start[] = {5, 3, 9, 1, 7, 0};
  for (int k = 0; k < 6; ++k) *numbers.at(k) = start[k];

  geometry::GArray<int> copy(numbers);
  *copy.at(0) = 99;
  EXPECT_EQ(*numbers.at(0), 5) << "the copy has elements of its own";
  copy = copy;  // self-assignment keeps everything
  EXPECT_EQ(values(copy), (std::vector<int>{99, 3, 9, 1, 7, 0}));
  copy = numbers;
  EXPECT_EQ(values(copy), values(numbers));

  // The first four descending (the value gives the sign); the last two stay.
  int descending = -1;
  numbers.sort(4, scaledDifference, &descending);
  EXPECT_EQ(values(numbers), (std::vector<int>{9, 5, 3, 1, 7, 0}));
  // n beyond the capacity sorts all; no compare or n < 2 changes nothing.
  int ascending = 1;
  numbers.sort(100, scaledDifference, &ascending);
  EXPECT_EQ(values(numbers), (std::vector<int>{0, 1, 3, 5, 7, 9}));
  numbers.sort(6, nullptr, nullptr);
  numbers.sort(1, scaledDifference, &descending);
  EXPECT_EQ(values(numbers), (std::vector<int>{0, 1, 3, 5, 7, 9}));

  // Resize keeps the first min(old, new) elements.
  numbers.resize(3);
  EXPECT_EQ(values(numbers), (std::vector<int>{0, 1, 3}));
  numbers.resize(5);
  EXPECT_EQ(values(numbers), (std::vector<int>{0, 1, 3, 0, 0}));
  numbers.resize(5);
  EXPECT_EQ(numbers.count(), 5);
}

TEST(GrowableArrays, BoundsErrorNamesEachElementType) {
  ui::ViewMenu menu;
  ui::ViewSelectionList list;
  ui::ViewInfoRowList fields;
  ui::ViewInfoRow field;
  fields.add(&field);
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"GArray(ViewMenuRowPtr)", [&] { menu.rows.at(0); }},
      {"GArray(MEN_TEXT_t)", [&] { menu.texts.at(-1); }},
      {"GArray(ViewSelectionListRowPtr)", [&] { list.rows.at(0); }},
      {"GArray(ViewInfoRowPtr)", [&] { fields.rows.at(10); }},  // one step of 10 slots: 0 to 9
  };
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler(capture);
  for (const auto& [name, access] : cases) {
    raised = {};
    access();
    EXPECT_EQ(raised.code, 0x2002u) << name;
    EXPECT_EQ(raised.texts, (std::vector<std::string>{name, "Unzulaessiger Index"}));
  }
  toolkit::setErrorHandler(previous);
  EXPECT_EQ(fields.rows.count(), 10);
}

// An element whose making runs out of memory while `failing` is set.
struct Scarce {
  static bool failing;
  Scarce() = default;
  explicit Scarce(int v) : value(v) {}
  Scarce(const Scarce& o) : value(o.value) {
    if (failing) throw std::bad_alloc();
  }
  Scarce& operator=(const Scarce&) = default;
  int value = 0;
};
bool Scarce::failing = false;

TEST(GrowableArrays, AFailedGrowthRaisesNoMemoryAndDropsTheValue) {
  geometry::GArray<Scarce> array("GArray(Scarce)");
  int32_t count = 0;
  EXPECT_EQ(ui::appendGrowing(array, count, Scarce(1), 2), 0);
  EXPECT_EQ(ui::appendGrowing(array, count, Scarce(2), 2), 1);
  EXPECT_EQ(array.count(), 2);
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler(capture);
  raised = {};
  Scarce::failing = true;  // moving the two elements into a larger block fails
  EXPECT_EQ(ui::appendGrowing(array, count, Scarce(3), 2), -1);
  Scarce::failing = false;
  toolkit::setErrorHandler(previous);
  EXPECT_EQ(raised.code, 0x2003u);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(array.count(), 2) << "the array keeps what it had";
  EXPECT_EQ(array.at(0)->value, 1);
  EXPECT_EQ(array.at(1)->value, 2);
  EXPECT_EQ(ui::appendGrowing(array, count, Scarce(3), 2), 2);
  EXPECT_EQ(array.count(), 4);
}

TEST(GrowableArraysDeathTest, BoundsErrorEndsTheProgramWithCodeThree) {
  EXPECT_EXIT(
      {
        ui::ViewInfoRowList fields;
        fields.rows.at(0);
      },
      ::testing::ExitedWithCode(3), "GArray\\(ViewInfoRowPtr\\)");
}

}  // namespace
