// The text-editor stand-in checks its job and shows the file from the line
// after the skipped ones under its title.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/qmu.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// program starts. An existing file is replaced, which lets the cases reuse one job path.
void Schreibe(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

// Returns the bytes unchanged, line ends included; a file that can't be opened reads as empty.
std::string Lies(const fs::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Lomirat, ChecksTheJobAndShowsTheFile) {
  char tmpl[] = "/tmp/zk-lomirat-XXXXXX";
  const fs::path root = ::mkdtemp(tmpl);
  const std::string program = std::string(ZK_BINARY_DIR) + "/bin/LOMIRAT";
  const fs::path datei = root / "WAND1.ERF", job = root / "job", out = root / "out";
  // The #RD line is the one that SKIPLINES 1 drops from the display and SKIPLINES 0 keeps.
  Schreibe(datei, "#RD\nStab 7 zu kurz\n");
  ::setenv("LOMIRAT_HOLD_MS", "0", 1);
  struct Fall {
    const char* job;
    int code;
  } faelle[] = {
      {"\n22 76 15 140\nSKIPLINES 1\nREADONLY\n", 0},            // the file comes first
      {"\n22 76 15\nSKIPLINES 1\nREADONLY\n", 1},                // placement of three numbers
      {"\n22 76 15 140\nSKIPLINES -1\nREADONLY\n", 1},           // negative skip
      {"\n22 76 15 140\nSKIPLINES 1\n", 1},                      // not read-only
  };
  for (const Fall& f : faelle) {
    // A job text that starts with a line break lacks its first line, and the path of datei, known
    // only at run time, is put there: <root>/WAND1.ERF, then 22 76 15 140 and so on. Any other
    // text would be written as it stands.
    Schreibe(job, (std::string(f.job[0] == '\n' ? datei.string() : "") + f.job));
    const char* argv[] = {program.c_str(), "Fehlermeldungen~+~Warnungen", job.c_str(), nullptr};
    EXPECT_EQ(QMUSpawnvOutput(program.c_str(), argv, out.c_str()), f.code) << f.job;
  }
  // The loop ended on a rejected job in this same file, so a valid one is written again before the
  // output is compared.
  Schreibe(job, datei.string() + "\n22 76 15 140\nSKIPLINES 1\nREADONLY\n");
  const char* argv[] = {program.c_str(), "Fehlermeldungen~+~Warnungen", job.c_str(), nullptr};
  ASSERT_EQ(QMUSpawnvOutput(program.c_str(), argv, out.c_str()), 0);
  // Each ~ of the title argument shows as a blank, so ~+~ becomes a plus between blanks. The
  // escaped bytes are a UTF-8 ü.
  EXPECT_EQ(Lies(out), "LOMIRAT: Fehlermeldungen + Warnungen - " + datei.string() +
                           " (schreibgesch\xC3\xBCtzt)\nStab 7 zu kurz\n");
  // Without a job argument the job of the TEMP directory is read.
  Schreibe(root / "#EDIT.JOB", datei.string() + "\n22 76 15 140\nSKIPLINES 0\nREADONLY\n");
  ::setenv("TEMP", root.c_str(), 1);
  // With no third argument, the job can only come from #EDIT.JOB under TEMP. It skips no lines, so
  // #RD must stand directly before the Stab line.
  const char* ohne[] = {program.c_str(), "Titel", nullptr};
  ASSERT_EQ(QMUSpawnvOutput(program.c_str(), ohne, out.c_str()), 0);
  EXPECT_NE(Lies(out).find("#RD\nStab 7"), std::string::npos);
  ::unsetenv("TEMP");
  ::unsetenv("LOMIRAT_HOLD_MS");
  fs::remove_all(root);
}
