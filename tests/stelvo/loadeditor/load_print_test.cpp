// Print of the load structure as list records.
#include "stelvo/loadstruktur/load_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/headless.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/zelkextr/check_module.h"

using namespace loadtest;

namespace {

using LoadPrint = LoadTest;

std::string Printed() {
  FILE* f = std::tmpfile();
  EXPECT_GT(Print_Load_Structure(f), 0);
  std::string bytes = Stream_Bytes(f);
  std::fclose(f);
  return bytes;
}

ImperfektionNode* Imperf(int key, int number, const char* name) {
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = key;
  m->number = number;
  std::memcpy(m->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return m;
}

// Named groups A and C; "Eigengewicht" with two loose load cases; "Schnee"
// with an alternative folder (a subfolder with a load case, then its own load
// case), a typed folder and loose load cases of the other modes; a load case
// without action; two imperfections.
void Build_Model() {
  Set_Alternativgruppe_Name(0, "Wind links");
  Set_Alternativgruppe_Name(2, "Schnee");
  EinwirkungNode* g = Action(1, 1, 1, 1, "Eigengewicht");
  EinwirkungNode* s = Action(2, 2, 2, 7, "Schnee");
  LastfallordnerNode* var = Folder(ORDNER_ALTERNATIV, 0, nullptr, s, "Varianten");
  LastfallordnerNode* teil = Folder(ORDNER_ADDITIV, 0, var, s, "Teil");
  LastfallordnerNode* typ = Folder(ORDNER_TYPISIERT, 0, nullptr, s, "Typ");
  Case(1, 1, LASTFALL_ADDITIV, 1, g, nullptr, "G1");
  Case(2, 2, LASTFALL_AUFTEILEN, 1, g, nullptr, "G2");
  Case(3, 3, 1, 1, s, var, "S voll");
  Case(4, 4, 1, 1, s, teil, "S halb");
  Case(5, 5, 1, 1, s, typ, "S typ");
  Case(6, 6, LASTFALL_ALTERNATIV, 2, s, nullptr, "S alt");
  Case(7, 7, 7, 1, s, nullptr, "S unbekannt");
  Case(8, 8, 1, 1, nullptr, nullptr, "frei");
  Imperf(1, 1, "Schief");
  Imperf(2, 2, "Vorkruemmung");
}

}  // namespace

// The golden list was read against the record layout line by line: the group
// table, the header and legend, the action strips, the folder strips with
// their open lines and connectors, and the closing rows.
TEST_F(LoadPrint, WholeStructureMatchesTheGoldenList) {
  Build_Model();
  const std::string printed = Printed();
  EXPECT_EQ(printed, Read_Fixture("print_structure.oli"));

  // The golden list opened in the list viewer.
  ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
  const std::string png = zktest::screenshot_path("loadeditor-screens", "print_structure.png");
  std::string error;
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Quick_OLI_View("", Fixture_Path("print_structure.oli").c_str()), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
}

TEST_F(LoadPrint, EdgeCases) {
  // Without group names the print begins with the strip graphic; only
  // unassigned load cases give the legend and one row each.
  Case(1, 4, 1, 1, nullptr, nullptr, "frei");
  std::string p = Printed();
  EXPECT_EQ(p.rfind("#STRIPEGRAFIC\n1 0 4\n", 0), 0u);
  const std::string tail = "27 1550 89 %FONT%\\IMPRFOLDER.OCM\n 2 1640 46 «Imperfektionsfälle»\n 1 0 15 2200 15\n0\n"
                           "58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 90 16 «4: frei                    »\n"
                           "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n";
  EXPECT_EQ(p.substr(p.size() - tail.size()), tail);

  // The last imperfection's connector ends at the middle of its row.
  Free_Load_Structure();
  Imperf(1, 1, "a");
  Imperf(2, 2, "b");
  p = Printed();
  const std::string imperf = "58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 «Imperfektionsfälle»\n"
                             " 2 92 16 «Imperfektionsfälle»\n0\n"
                             "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 «1: a                       »\n"
                             " 1 25  0 25 58\n 1 25 30 45 30\n0\n"
                             "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 «2: b                       »\n"
                             " 1 25 30 25 58\n 1 25 30 45 30\n0\n";
  EXPECT_EQ(p.substr(p.size() - imperf.size()), imperf);

  // Descriptions by the parent folder's type: a folder directly under its
  // action "additiv", below an alternative folder "allgemein alternativ",
  // below a typed folder its kind.
  Free_Load_Structure();
  EinwirkungNode* e = Action(1, 1, 1, 1, "E");
  LastfallordnerNode* alt = Folder(ORDNER_ALTERNATIV, 0, nullptr, e, "alt");
  Folder(ORDNER_ADDITIV, 0, alt, e, "unter alt");
  LastfallordnerNode* typ = Folder(ORDNER_TYPISIERT, 3, nullptr, e, "typ");
  Folder(ORDNER_ADDITIV, 0, typ, e, "unter typ");
  p = Printed();
  for (const char* wanted : {" 2 135 16 «alt                            »\n 2 136 16 «alt                            »\n"
                             " 2 900 16 «additiv»\n",
                             " 2 180 16 «unter alt                      »\n 2 181 16 «unter alt                      »\n"
                             " 2 900 16 «allgemein alternativ»\n",
                             " 2 180 16 «unter typ                      »\n 2 181 16 «unter typ                      »\n"
                             " 2 900 16 «Brückenbau: horizontaler Erddruck»\n"})
    EXPECT_NE(p.find(wanted), std::string::npos) << wanted;
}

// A chain of 40 folders, each inside the one before: the lines of the first
// 29 levels are kept, deeper folders add none, and the print stays sound.
TEST_F(LoadPrint, DeepFolderChainPrintsWithoutOverflow) {
  EinwirkungNode* e = Action(1, 1, 1, 1, "E");
  Case(1, 1, 1, 1, e, nullptr, "lose");  // keeps the action's line open
  LastfallordnerNode* parent = nullptr;
  LastfallordnerNode* chain[40];
  for (int i = 0; i < 40; ++i) {
    chain[i] = Folder(ORDNER_ADDITIV, 0, parent, e, ("O" + std::to_string(i)).c_str());
    parent = chain[i];
  }
  Case(2, 2, 1, 1, e, chain[39], "tief");
  Case(3, 3, 1, 1, e, chain[0], "oben");  // keeps the first folder's line open
  const std::string p = Printed();
  // The deepest folder (x = 45 * 40 = 1800) draws the open lines of the kept
  // levels: the action's (25) and the first folder's (70); the lines of the
  // folders between are closed, as each is its parent's last child.
  const std::string deepest = "27 1800 53 %FONT%\\LCSEFOLDER.OCM\n";
  const size_t at = p.find(deepest);
  ASSERT_NE(at, std::string::npos);
  const size_t end = p.find("\n0\n", at);
  const std::string strip = p.substr(at, end - at);
  EXPECT_NE(strip.find(" 1 25 0 25 58\n 1 70 0 70 58\n 1 1780 30 1780 58\n"), std::string::npos) << strip;
  // Its load case hangs below it at 1845 with the folder's connector at 1825,
  // which is not a kept line (level 41 > 29): no line of its own.
  EXPECT_NE(p.find(" 2 1935 16 «2: tief"), std::string::npos);
  EXPECT_NE(p.find(" 1 1825 30 1825 58\n 1 1825 30 1845 30\n"), std::string::npos);
}

// The load and check model's print of its load section reaches the editor's
// print through the installed operations.
TEST_F(LoadPrint, InstalledForTheLoadAndCheckModel) {
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  ASSERT_NE(Get_Load_Structure_Module()->print_structure, nullptr);
  Build_Model();
  FILE* f = std::tmpfile();
  Get_Load_Structure_Module()->print_structure(f);
  EXPECT_EQ(Stream_Bytes(f), Read_Fixture("print_structure.oli"));
  std::fclose(f);
  Install_Load_Structure_Module(previous);
}
