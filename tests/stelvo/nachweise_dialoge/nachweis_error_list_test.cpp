// The engine's error list shown in the table sheet once its run closed it
// (headless).
#include <gtest/gtest.h>

#include <string>

#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/nachweise_dialoge/nachweis_error_list.h"
#include "stelvo/zelkextr/engine_scratch.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

TEST(NachweisErrorList, ShownOnceItHasLinesNothingWithout) {
  zktest::open_headless_screen();
  Reset_Nachweis_Error_List();
  // No line: nothing to show, no sheet waits for a key.
  EXPECT_EQ(Show_Nachweis_Error_List(), 0);
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("Exit_Extremierung: Nachweis %d", 2);
  PrintMessage("");
  zktest::load_script("key Esc\n");
  EXPECT_EQ(Show_Nachweis_Error_List(), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);  // the table sheet was shown and closed
  EXPECT_EQ(zw::status_line(), "");     // and the file read as a table
  EXPECT_EQ(zktest::read_file(Nachweis_Error_List_Path()),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Exit_Extremierung: Nachweis 2\n#END_OF_TEXT\n");
  Reset_Nachweis_Error_List();
  zktest::close_headless_screen();
}

}  // namespace
