// The message boxes of a collection: gathered while it is open, each
// distinct box once, and shown as one box listing them when it ends.
#include "stelvo/core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/core/screen_hooks.h"

namespace {

struct Shown {
  std::string title;
  std::vector<std::string> lines;
  int symbol;
};
std::vector<Shown> shown;

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = Core_Screens();
    Core_Screen_Hooks hooks = before_;
    hooks.message_box = [](const char* title, const char* const* lines, int count, int symbol) {
      shown.push_back({title ? title : "", std::vector<std::string>(lines, lines + count), symbol});
    };
    Set_Core_Screen_Hooks(hooks);
    shown.clear();
  }
  void TearDown() override { Set_Core_Screen_Hooks(before_); }
  Core_Screen_Hooks before_{};
};

TEST_F(ReportTest, BoxesOfACollectionAreShownAsOneWhenItEnds) {
  // Outside a collection a box is shown at once.
  Report_Box("Warnung", {"a"});
  ASSERT_EQ(shown.size(), 1u);
  shown.clear();

  // The same warning for each of three lists, another one, a nested
  // collection: nothing until the outer one ends, then one box.
  Begin_Report_Collection();
  for (int list = 0; list < 3; ++list) Report_Box("Warnung", {"Nachweis 1", "zu viele Lastkollektive"}, 2);
  Begin_Report_Collection();
  Report_Box(nullptr, {"Nachweis 2 fehlt"}, 3);
  End_Report_Collection();
  EXPECT_TRUE(shown.empty());
  End_Report_Collection();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"2 Meldungen:", "", "Warnung:", "Nachweis 1",
                                                        "zu viele Lastkollektive", "", "Nachweis 2 fehlt"}));
  EXPECT_EQ(shown[0].symbol, 3);

  // A single box stays as it was; an empty collection shows nothing.
  shown.clear();
  Begin_Report_Collection();
  Report_Box("Warnung", {"b", "c"}, 2);
  End_Report_Collection();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Warnung");
  EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"b", "c"}));
  shown.clear();
  Begin_Report_Collection();
  End_Report_Collection();
  End_Report_Collection();  // one end too many changes nothing
  EXPECT_TRUE(shown.empty());
}

}  // namespace
