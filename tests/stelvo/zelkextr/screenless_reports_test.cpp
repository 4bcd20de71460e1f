// Readers and questions without core's screens: a failure is written to
// standard error and a question is answered no, as a batch run has no user;
// with screens installed the same report reaches them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/core/screen_hooks.h"
#include "stelvo/zelkextr/engine_input_read.h"
#include "stelvo/zelkextr/load_select.h"

namespace {

std::vector<std::string> g_reports;

void Record_Status(const char* text) { g_reports.push_back(text); }

int Record_Question(const char* const* lines, int count, int symbol, int default_yes) {
  for (int i = 0; i < count; ++i) g_reports.push_back(lines[i]);
  g_reports.push_back("symbol " + std::to_string(symbol) + ", default " + std::to_string(default_yes));
  return 1;  // the user says yes
}

// The load model of two actions whose second is cut short; the reader's result.
int Read_Damaged_Load_Model() {
  FILE* f = std::tmpfile();
  std::fputs("EINWIRK\n 2 /\n 1 0 0 0 'A' /\n 2 0 /\n", f);
  std::rewind(f);
  Einwirkungsgruppe* model = nullptr;
  const int result = Read_Engine_Load_Model(f, &model);
  std::fclose(f);
  EXPECT_EQ(model, nullptr);
  return result;
}

class ScreenlessReports : public ::testing::Test {
 protected:
  void SetUp() override {
    installed_ = Core_Screens();
    Set_Core_Screen_Hooks(Core_Screen_Hooks{});
    g_reports.clear();
  }
  void TearDown() override { Set_Core_Screen_Hooks(installed_); }
  Core_Screen_Hooks installed_{};
};

TEST_F(ScreenlessReports, ReaderFailureGoesToStandardErrorOrToTheInstalledStatusLine) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Damaged_Load_Model(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Lesefehler: 2. Einwirkung.\n");

  Core_Screen_Hooks recording = {};
  recording.status_line = Record_Status;
  Set_Core_Screen_Hooks(recording);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Damaged_Load_Model(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g_reports, std::vector<std::string>{"Lesefehler: 2. Einwirkung."});
}

TEST_F(ScreenlessReports, QuestionIsRefusedWithoutAUserAndAskedOnTheInstalledScreen) {
  const int set = 1, unset = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(&set, &unset), 0);  // no: the input is not continued
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unzul\xC3\xA4ssiger Lastfall!"),
            std::string::npos);  // standard error is UTF-8

  Core_Screen_Hooks recording = {};
  recording.question = Record_Question;
  Set_Core_Screen_Hooks(recording);
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(&set, &unset), -1);  // yes: go on
  const std::vector<std::string> asked = {"      Unzul\x84ssiger Lastfall!", "      Eingabe fortsetzen?",
                                          "symbol 2, default 1"};  // 0x84: a-umlaut
  EXPECT_EQ(g_reports, asked);
  // Both words set: nothing to ask.
  g_reports.clear();
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(&set, &set), 1);
  EXPECT_TRUE(g_reports.empty());
}

}  // namespace
