// The pictures the dialogs place, as stelvo_bilder writes them into the
// program directory: each there, at the size of its place, and drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/window/bitmap.h"

namespace {

TEST(DialogPictures, EachInTheProgramDirectoryAtTheSizeOfItsPlace) {
  // Sizes from where the dialogs put them: button strips hold four cells of
  // the button's size side by side (the import strip three rows, the lowest
  // at y = 76 and 36 high); pictures fill the rectangle given for them.
  const struct {
    const char* file;
    int width, height;
  } cases[] = {
      {"but_hinweise_reaktivieren.bmp", 4 * 212, 21},
      {"VuvGrImportButton.bmp", 4 * 51, 76 + 36},
      {"tools/bemop_fcd.bmp", 420 - 200, 192},
      {"tools/bemop_fyk.bmp", 436 - 220, 141},
      {"Save_PSC_Data.bmp", 400 - 280, 342 - 170},
      {"Load_PSC_Data.bmp", 388 - 250, 382 - 210},
      {"Work_PSC_Data.bmp", 400 - 245, 382 - 220},
      {"switch_on.bmp", 12, 12},
      {"switch_off.bmp", 12, 12},
      {"switch_on_inaktive.bmp", 12, 12},
      {"switch_off_inaktive.bmp", 12, 12},
      {"deskbuts.bmp", 4 * 38, 250 + 38},
      {"Vuv7Q.bmp", 55 + 1, 2 + 12 + 1},
      {"bemsit1054erl.bmp", 330 - 30 + 1, 100 - 35 + 1},
  };
  for (const auto& c : cases) {
    zw::Picture p;
    ASSERT_TRUE(zw::read_bmp(std::string(ZK_SOURCE_DIR "/data/program/") + c.file, p)) << c.file;
    EXPECT_EQ(p.width, c.width) << c.file;
    EXPECT_EQ(p.height, c.height) << c.file;
    const auto colours = std::count_if(p.rgb.begin(), p.rgb.end(), [&](unsigned v) { return v != p.rgb.front(); });
    EXPECT_GT(colours, 0) << c.file << " is blank";
  }
}

}  // namespace
