// The growable arrays of menus, selection lists and info fields: growth by
// the owner's step, copies, resize, sort with the caller's value, and the
// bounds error naming the element type.
#include "kestravo/ui/garrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/toolkit/error.h"

namespace {

using ui::appendGrowing;

// Holds what the last reported error carried. The tests share one instance, so it has to be
// cleared before each access that is checked.
struct Raised {
  unsigned code = 0;
  std::vector<std::string> texts;
};
Raised raised;

// Copies the two texts into strings while the handler runs. They are read only for
// TOOLERR_GENCLASS, because va_arg must match the types that were really passed; other codes leave
// the list empty. Working on a va_copy leaves the event's own argument list where it was.
void capture(const toolkit::ErrorEvent& event) {
  raised.code = event.code;
  va_list args;
  va_copy(args, *event.args);
  raised.texts.clear();
  if (event.code == toolkit::TOOLERR_GENCLASS) {
    raised.texts.push_back(va_arg(args, const char*));
    raised.texts.push_back(va_arg(args, const char*));
  }
  va_end(args);
}

// Reads every slot up to count(), used or not, so a null slot shows up as 0.
std::vector<int> values(const geometry::GArray<ui::ViewInfoRow*>& a) {
  std::vector<int> v;
  for (int i = 0; i < a.count(); ++i) v.push_back(int(reinterpret_cast<intptr_t>(a.items()[i])));
  return v;
}
// Packs a small number into a pointer, which values() turns back. Such a pointer may be compared
// and copied but never dereferenced.
ui::ViewInfoRow* fake(intptr_t n) { return reinterpret_cast<ui::ViewInfoRow*>(n); }

TEST(GrowableArrays, OwnerGrowsByItsStepAndCopiesAreIndependent) {
  ui::ViewInfoRowArray rows;
  int32_t count = 0;
  // `count` tracks the used slots while rows.count() is the capacity: the first append makes 10
  // slots, the eleventh finds them full and adds 10 more.
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(appendGrowing(rows, count, fake(k), 10), k - 1);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(rows.count(), 20) << "two steps of 10";
  EXPECT_EQ(*rows.at(10), fake(11));

  ui::ViewInfoRowArray copy(rows);
  *copy.at(0) = fake(99);
  EXPECT_EQ(*rows.at(0), fake(1));
  copy = copy;  // self-assignment keeps everything
  EXPECT_EQ(copy.count(), 20);
  EXPECT_EQ(*copy.at(0), fake(99));
  copy = rows;
  EXPECT_EQ(*copy.at(0), fake(1));

  // Resize keeps the first min(old, new) elements; new ones are null.
  rows.resize(3);
  EXPECT_EQ(values(rows), (std::vector<int>{1, 2, 3}));
  // Growing again yields nulls in slots 3 and 4, not the old 4 and 5, since shrinking dropped
  // those.
  rows.resize(5);
  EXPECT_EQ(values(rows), (std::vector<int>{1, 2, 3, 0, 0}));

  ui::ViewMenuRowArray filled(4, nullptr);
  EXPECT_EQ(filled.count(), 4);
  ui::MenuTextArray texts(2, MEN_TEXT_t{"x", 1, nullptr, nullptr, nullptr, nullptr});
  EXPECT_STREQ(texts.at(1)->text, "x");
  EXPECT_EQ(texts.at(1)->active, 1);
}

TEST(GrowableArrays, SortTakesTheFirstNElementsAndHandsOnTheValue) {
  ui::ViewInfoRowArray rows(6, nullptr);
  const int start[] = {5, 3, 9, 1, 7, 0};
  for (int k = 0; k < 6; ++k) *rows.at(k) = fake(start[k]);
  // Descending when the value says so; the last two stay.
  int descending = -1;
  // The value -1 flips the sign: 5 against 3 gives -1 * 2 = -2, so 5 goes first.
  rows.sort(
      4,
      [](ui::ViewInfoRow* const* a, ui::ViewInfoRow* const* b, void* v) {
        return *static_cast<int*>(v) * int(reinterpret_cast<intptr_t>(*a) - reinterpret_cast<intptr_t>(*b));
      },
      &descending);
  EXPECT_EQ(values(rows), (std::vector<int>{9, 5, 3, 1, 7, 0}));
  // n beyond the capacity sorts all; no compare or n < 2 changes nothing.
  int ascending = 1;
  rows.sort(
      100,
      [](ui::ViewInfoRow* const* a, ui::ViewInfoRow* const* b, void* v) {
        return *static_cast<int*>(v) * int(reinterpret_cast<intptr_t>(*a) - reinterpret_cast<intptr_t>(*b));
      },
      &ascending);
  EXPECT_EQ(values(rows), (std::vector<int>{0, 1, 3, 5, 7, 9}));
  rows.sort(6, nullptr, nullptr);
  EXPECT_EQ(values(rows), (std::vector<int>{0, 1, 3, 5, 7, 9}));
}

TEST(GrowableArrays, BoundsErrorNamesEachElementType) {
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler(capture);
  // Each index lies just outside its array: the count itself, 0 in an empty array, or -1.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"GArray(ViewMenuRowPtr)", [] { ui::ViewMenuRowArray a(2, nullptr); a.at(2); }},
      {"GArray(MEN_TEXT_t)", [] { ui::MenuTextArray a; a.at(0); }},
      {"GArray(ViewSelectionListRowPtr)", [] { ui::ViewSelectionListRowArray a(1, nullptr); a.at(-1); }},
      {"GArray(ViewInfoRowPtr)", [] { ui::ViewInfoRowArray a(20, nullptr); a.at(20); }},
  };
  for (const auto& [name, access] : cases) {
    // Without this reset, a case that raised nothing would still see the previous case's code.
    raised = {};
    access();
    EXPECT_EQ(raised.code, 0x2002u) << name;
    EXPECT_EQ(raised.texts, (std::vector<std::string>{name, "Unzulaessiger Index"}));
  }
  toolkit::setErrorHandler(previous);
}

// No capturing handler is installed here, so the error ends the child process that EXPECT_EXIT
// runs. The pattern is matched against its stderr, hence the escaped parentheses.
TEST(GrowableArraysDeathTest, BoundsErrorEndsTheProgramWithCodeThree) {
  EXPECT_EXIT(
      {
        ui::ViewSelectionListRowArray a(20, nullptr);
        a.at(20);
      },
      ::testing::ExitedWithCode(3), "GArray\\(ViewSelectionListRowPtr\\)");
}

}  // namespace
