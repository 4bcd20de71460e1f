// STELVO in a real X11 window (Xvfb) worked by xdotool as a user works it:
// the program's script only waits and takes screenshots, while xdotool
// moves, clicks and types; each action follows the screenshot before it in
// the trace.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stelvo/projekt/projekt_datei.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"

namespace {

const std::string kSource = ZK_SOURCE_DIR;
const std::string kBin = std::string(ZK_BINARY_DIR) + "/bin";

std::string content_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sheet worked by xdotool after an Esc on the main screen: what opens it
// from the bar, the input and the OK, the name its cancel would report
// under, and the input as stored.
struct Esc_Case {
  const char* name;
  const char* open;   // after the Esc and the mouse over the picture
  const char* input;
  const char* ok;
  const char* title;
  void (*check)(const WSM_Projekt& p);
};

// The soil sheet from the bar (28, 19); there phi of the first layer
// (341, 264) clicked, 33 typed and Return; its OK (776, 499).
void soil_stored(const WSM_Projekt& p) {
  ASSERT_GE(p.Anzahl_Bodenschichten, 1);
  EXPECT_EQ(p.Bodenschichten[0].Phi, 33.0);
}
// The loads sheet from the bar (118, 19): the sixth Tab reaches "+" (after
// the page tabs, cancel, help, OK and the list), the space bar adds a row;
// its name (255, 351) clicked, typed and Return; its OK (816, 539).
void load_stored(const WSM_Projekt& p) {
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1);
  std::string name = p.Flaechenlasten[0].Name;
  name.erase(name.find_last_not_of(' ') + 1);
  EXPECT_EQ(name, "Esc");
}
const Esc_Case kEscCases[] = {
    {"soil", "mousemove 28 19 click 1", "mousemove 341 264 sleep 0.3 click 1 sleep 0.3 key 3 key 3 sleep 0.2 key Return",
     "mousemove 776 499 click 1", "Beschreibung der Bodenparameter", soil_stored},
    {"loads", "mousemove 118 19 click 1",
     "key Tab sleep 0.1 key Tab sleep 0.1 key Tab sleep 0.1 key Tab sleep 0.1 key Tab sleep 0.1 key Tab sleep 0.2 "
     "key space sleep 0.5 "
     "mousemove 255 351 click 1 sleep 0.3 key E s c sleep 0.2 key Return",
     "mousemove 816 539 click 1", "Belastung", load_stored},
};

// An Esc pressed on the main screen with nothing open is meant for the main
// screen: a sheet opened afterwards keeps its input. The Esc, the mouse over
// the picture, the sheet opened and its input typed; the sheet's OK, "Ende"
// (832, 19) and its OK (517, 355), which saves.
TEST(StelvoX11, AnEscOnTheMainScreenLeavesTheNextSheetsInput) {
  if (::access("/usr/bin/xvfb-run", X_OK) != 0 || ::access("/usr/bin/xdotool", X_OK) != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  for (const Esc_Case& c : kEscCases) {
    SCOPED_TRACE(c.name);
    const zktest::Scratch_Dir scratch("stelvo_x11_");
    const std::string d = scratch.path();
    std::filesystem::copy_file(kSource + "/examples/WAND1_00.INP", d + "/WAND1_00.INP");
    auto shot = [&](int n) { return d + "/x11_" + std::to_string(n) + ".png"; };
    constexpr int kShots = 4;
    std::ostringstream script;
    script << "wait 1500\nscreenshot \"" << shot(0) << "\"\n";
    for (int n = 1; n < kShots; ++n) script << "wait 2500\nscreenshot \"" << shot(n) << "\"\n";
    std::ofstream(d + "/x11.script") << script.str();
    const std::string actions[kShots] = {
        std::string("mousemove 430 420 sleep 0.2 key Escape sleep 0.3 mousemove 300 450 sleep 0.2 mousemove 450 400 "
                    "sleep 0.3 ") + c.open,
        c.input,
        std::string(c.ok) + " sleep 0.5 mousemove 832 19 click 1",
        "mousemove 517 355 click 1",
    };
    std::ostringstream driver;
    driver << "cd " << d << "\n"
           << "env -u ZK_WINDOW_SCRIPT QMU_CUROB_PROGRAMPATH=" << kSource << "/data/program QMU_CUROB_PRIVAT_DATAPATH="
           << kSource << "/data/user QMU_CUROB_BASICNAME=WAND1 DATA=" << kSource << "/data/program EXEC=" << kBin
           << " TEMP=" << d << " QMU_SCREEN=860x635 ZK_WINDOW=x11 ZK_WINDOW_SCRIPT=" << d
           << "/x11.script ZK_WINDOW_TRACE=" << d << "/x11_trace.txt " << kBin << "/stelvo " << d << "/WAND1 >" << d
           << "/x11_out.txt 2>&1 &\n"
           << "program=$!\n"
           << "await() { for i in $(seq 600); do grep -qF \"screenshot $1\" " << d
           << "/x11_trace.txt 2>/dev/null && return 0; sleep 0.05; done; return 1; }\n";
    for (int n = 0; n < kShots; ++n)
      driver << "await " << shot(n) << " || { kill $program; exit 3; }\nxdotool " << actions[n] << "\n";
    // The program ends after the save; one that hangs is stopped.
    driver << "for i in $(seq 200); do kill -0 $program 2>/dev/null || break; sleep 0.05; done\n"
           << "kill $program 2>/dev/null\nwait $program\necho $? >" << d << "/x11_code.txt\nexit 0\n";
    std::ofstream(d + "/x11_driver.sh") << driver.str();
    const std::string command =
        "/usr/bin/xvfb-run -a -s '-screen 0 1024x768x24' bash " + d + "/x11_driver.sh >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    const std::string trace = content_of(d + "/x11_trace.txt");
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << trace;
    for (int n : {1, 2})
      std::filesystem::copy_file(
          shot(n), zktest::screenshot_path("stelvo_x11", "esc_" + std::string(c.name) + "_" + std::to_string(n) + ".png"),
          std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(content_of(d + "/x11_code.txt"), "1\n") << "saved at \"Ende\"\n" << trace;
    EXPECT_EQ(trace.find(std::string("ps report 2 on ") + c.title), std::string::npos)
        << "the sheet was cancelled\n" << trace;
    WSM_Projekt p{};
    FILE* f = std::fopen((d + "/WAND1_00.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
    c.check(p);
    Free_Projekt(&p);
  }
}

}  // namespace
