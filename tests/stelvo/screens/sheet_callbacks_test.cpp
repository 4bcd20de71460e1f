// The stack of periodic sheet callbacks on a headless screen.
#include "stelvo/screens/sheet_callbacks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"

namespace {

// Only the addresses of these two matter: the test compares pointers, so the bodies can stay
// empty.
void First() {}
void Second() {}

TEST(SheetCallbacks, StackInstallsItsTop) {
  setenv("QMU_SCREEN", "200x120", 1);
  zw::set_front_end("headless");
  zw::clear_script();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Define_Prop_Sheet(10, 10, 100, 80, 0, 0, "Test", 5, 0);
  // Reads the current sheet's field afresh at each use, so every check sees what the last stack
  // call left there.
  auto installed = [] { return zw::current_sheet()->sometimes; };

  Push_Sheet_Callback(First);
  EXPECT_EQ(installed(), &First);
  // One First and eleven Second make 12 entries, more than ten, and the capacity is then 20.
  for (int i = 0; i < 11; ++i) Push_Sheet_Callback(Second);  // grows past ten
  EXPECT_EQ(Get_Sheet_Callback_State()->count, 12);
  EXPECT_EQ(Get_Sheet_Callback_State()->capacity, 20);
  EXPECT_EQ(installed(), &Second);
  // Suspending empties the sheet's field but not the stack: Resume brings Second back without a
  // new push.
  Suspend_Sheet_Callback();
  EXPECT_EQ(installed(), nullptr);
  EXPECT_EQ(Get_Sheet_Callback_State()->active, 0);
  Resume_Sheet_Callback();
  EXPECT_EQ(installed(), &Second);
  // 12 - 11 = 1 entry is left, the First at the bottom.
  for (int i = 0; i < 11; ++i) Pop_Sheet_Callback();
  EXPECT_EQ(installed(), &First);
  Pop_Sheet_Callback();  // the last: no function
  EXPECT_EQ(installed(), nullptr);
  Pop_Sheet_Callback();  // empty stack stays empty
  EXPECT_EQ(Get_Sheet_Callback_State()->count, 0);
  Push_Sheet_Callback(First);
  Clear_Sheet_Callbacks();
  EXPECT_EQ(installed(), nullptr);
  EXPECT_EQ(Get_Sheet_Callback_State()->count, 0);
  Undefine_Prop_Sheet();
  Exit_Grafik_Mode();
}

}  // namespace
