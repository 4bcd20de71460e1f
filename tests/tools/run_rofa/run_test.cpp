// The engine as the frame-analysis link starts it: argument vector, the
// lists on success, the error file with its numbers on every failure, and
// nothing of the caller's touched when the run fails.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "frame_text.h"
#include "support/example_checks.h"
#include "support/golden.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class EngineRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rofa_run_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    base_ = (dir_ / "WAND1").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts the engine without a shell; its exit code. What it writes to
  // standard error (a usage text, or a sanitizer's finding in the checked
  // build) is kept in Errors().
  // alarm_seconds > 0 ends a run that takes longer by SIGALRM.
  int Engine(std::vector<std::string> args, unsigned alarm_seconds = 0) {
    const std::string program = std::string(ZK_BINARY_DIR) + "/bin/RUN_ROFA";
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!std::freopen((dir_ / "stderr.txt").c_str(), "w", stderr)) _exit(126);
      if (alarm_seconds > 0) ::alarm(alarm_seconds);  // kept across execv
      ::execv(program.c_str(), argv.data());
      _exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Run_With(const std::string& input) {
    Write(base_ + ".EIN", input);
    Write(base_ + "BRESKA.EIN", "");
    return Engine({base_});
  }
  std::string Error_File() { return zktest::read_file(base_ + ".ERF"); }
  std::string Errors() { return zktest::read_file((dir_ / "stderr.txt").string()); }

  fs::path dir_;
  std::string base_;
};

std::string Example() { return zktest::fixture("frame", "beispiel.EIN"); }

TEST_F(EngineRun, ExampleWallWritesTheThreeListsWithExtremesAndDesign) {
  EXPECT_EQ(Run_With(Example()), 0);
  EXPECT_EQ(Errors(), "");
  for (const char* suffix : {"_ERG.OLI", "BEMS.OLI", "NWLB.OLI"}) {
    const std::string list = zktest::read_file(base_ + suffix);
    EXPECT_NE(list.find("#ZLAYOUT 4115"), std::string::npos) << suffix;
    EXPECT_NE(list.find("#END_OF_TEXT"), std::string::npos) << suffix;
  }
  const std::string results = zktest::read_file(base_ + "_ERG.OLI");
  EXPECT_NE(results.find("Lastbild 2"), std::string::npos);
  EXPECT_NE(results.find("Kombinationen: Lastbilder 1, 2"), std::string::npos);
  EXPECT_EQ(results.find("nicht berechnet"), std::string::npos);
  const std::string design = zktest::read_file(base_ + "BEMS.OLI");
  for (int bar : {2, 3, 6}) EXPECT_NE(design.find("Stab " + std::to_string(bar) + " (L ="), std::string::npos) << bar;
  EXPECT_NE(design.find("Größte erforderliche Bewehrung"), std::string::npos);
  EXPECT_EQ(design.find("nicht"), std::string::npos);
  // The example's shear: every station passes without shear reinforcement.
  EXPECT_NE(design.find("Querkraft: erfüllt (ohne Schubbewehrung: V"), std::string::npos);
  EXPECT_EQ(design.find("mit Schubbewehrung"), std::string::npos);
  EXPECT_NE(zktest::read_file(base_ + "NWUE.OLI").find("Geführt und erfüllt: 2, geführt und nicht erfüllt: 0, "
                                                         "nicht geführt: 0."),
            std::string::npos);
}

// The example's rigid links (bars 1, 4 and 5, "starr" in the system list)
// carry the joint's forces, larger than the concrete bars': each load
// picture lists them after the concrete bars, each named as a link that is
// not designed; the concrete bars' lines say nothing of the kind, and the
// extremes per check hold no link.
TEST_F(EngineRun, TheRigidLinksAreListedApartAndNamed) {
  ASSERT_EQ(Run_With(Example()), 0);
  const std::string results = zktest::read_file(base_ + "_ERG.OLI");
  const size_t first = results.find("Lastbild 1"), second = results.find("Lastbild 2", first);
  ASSERT_NE(second, std::string::npos) << results;
  const std::string picture = results.substr(first, second - first);
  size_t last_concrete = 0, first_link = std::string::npos;
  for (int bar : {2, 3, 6, 1, 4, 5}) {
    const std::string line = "Stab " + std::to_string(bar) + " (L = ";
    const size_t at = picture.find(line);
    ASSERT_NE(at, std::string::npos) << bar;
    const std::string rest = picture.substr(at, picture.find('\n', at) - at);
    const bool link = bar == 1 || bar == 4 || bar == 5;
    EXPECT_EQ(rest.find("starre Verbindung") != std::string::npos, link) << rest;
    EXPECT_EQ(rest.find("nicht bemessen") != std::string::npos, link) << rest;
    if (link) first_link = std::min(first_link, at);
    else last_concrete = std::max(last_concrete, at);
  }
  EXPECT_LT(last_concrete, first_link);
  const size_t checks = results.find("Extremwerte je Nachweis");
  ASSERT_NE(checks, std::string::npos);
  EXPECT_EQ(results.find("starre Verbindung", checks), std::string::npos);
}

// A permissible steel stress of 10 N/mm2 (the member lines' zul sigma_s) is
// exceeded wherever the bending of the example stretches a face, with a
// base reinforcement of 10 cm2 at each face: the stress check is carried
// out and not met, and the overview says so first.
TEST_F(EngineRun, AStressAboveItsLimitIsNotMet) {
  std::string input = Replace(Example(), " 41 41 0 0 3", " 44 44 0 0 3");
  const std::string covers = "5.000000 5.000000 5.000000 5.000000 0.200000 0.000000 0.000000\n      0.000000 0.000000";
  for (size_t at = input.find(covers); at != std::string::npos; at = input.find(covers, at + 1))
    input.replace(at, covers.size(),
                  "5.000000 5.000000 5.000000 5.000000 0.200000 0.000000 10.000000\n      0.000000 10.000000");
  for (size_t at = input.find("-15.000000 400.000000"); at != std::string::npos;
       at = input.find("-15.000000 400.000000", at + 1))
    input.replace(at, 21, "-15.000000 10.000000 ");
  ASSERT_EQ(Run_With(input), 0);
  const std::string overview = zktest::read_file(base_ + "NWUE.OLI");
  EXPECT_NE(overview.find("geführt und nicht erfüllt: 1"), std::string::npos);
  EXPECT_NE(overview.find("Nicht alle geführten Nachweise sind erfüllt."), std::string::npos);
  EXPECT_NE(overview.find("Stahlspannungen: nicht erfüllt"), std::string::npos);
  EXPECT_NE(overview.find("Betonspannungen: erfüllt"), std::string::npos);
  // Everything computed: nothing to report.
  EXPECT_FALSE(fs::exists(base_ + ".ERF"));
}

// A load picture whose load records are those of an earlier one is named by
// it in the result list instead of being printed again: picture 3 repeats
// picture 1 (the same point load), picture 2 differs in its place.
TEST_F(EngineRun, ARepeatedLoadPictureIsNamedOnce) {
  using rofa_test::Frame_Bar;
  const Frame_Bar footing{1, 1, 2, 3.0e7, 100, -1, 10000, false};
  const std::string input = rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, 4, 0, 0, 0, 0}}, {footing},
                                                    {{"1 1 'G' 3.0 100.0", "2 1 'G' 2.0 100.0", "3 1 'G' 3.0 100.0"}}, 3);
  ASSERT_EQ(Run_With(input), 0) << Errors();
  const std::string results = zktest::read_file(base_ + "_ERG.OLI");
  const size_t third = results.find("Lastbild 3");
  ASSERT_NE(third, std::string::npos) << results;
  const size_t next = results.find("Extremwerte je Nachweis", third);
  ASSERT_NE(next, std::string::npos);
  const std::string part = results.substr(third, next - third);
  EXPECT_NE(part.find("wie Lastbild 1."), std::string::npos) << part;
  EXPECT_EQ(part.find("Stab 1 (L ="), std::string::npos) << part;  // no table of its own
  // Pictures 1 and 2 are printed in full, 2 not named by 1.
  const size_t second = results.find("Lastbild 2");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(results.substr(second, third - second).find("wie Lastbild"), std::string::npos);
  EXPECT_NE(results.substr(second, third - second).find("Stab 1 (L ="), std::string::npos);
  // The check still names every picture of its combinations.
  EXPECT_NE(results.find("Kombinationen: Lastbilder 1, 2, 3"), std::string::npos) << results;
}

// The example's combinations under the other check kinds: each computes
// its own verification and says its verdict in the design list and the
// overview; the crack check of DIN 1045 (7.88) says why it is not carried
// out. None of them is an error of the run.
TEST_F(EngineRun, EveryCheckKindGivesItsVerdictOrItsReason) {
  struct Case {
    const char* kind;
    std::vector<const char*> texts;
  } cases[] = {
      {" 42 42 0 0 3", {"Rissbreite: erfüllt (max w", "Rissbreite durch direkte Berechnung", "wk o"}},
      {" 44 44 0 0 3", {"Betonspannungen: ", "Stahlspannungen: ", "zul \xCC\xCE\\s\xCEr = 400.0"}},
      {" 43 43 0 0 3", {"Ermüdung Betonstahl: ", "Ermüdung Beton: ", "175.0 / 1.15 = 152.2", "Ermüdung Querkraft: "}},
      {" 1 1 0 0 3",
       {"Biegebemessung: erfüllt (erf. As oben", "globaler Sicherheitsbeiwert 1.75 bis 2.10",
        "Querkraft: erfüllt (Schubbereich 1: max tau0 = ", "Beton: betaR = 17.5 N/mm",
        "Biegeglied: ohne Mindestbewehrung", "Zu verlegende Bewehrung"}},
      {" 2 2 0 0 3", {"Rissbreite: nicht geführt (die Grenzdurchmesser und Stababstände der DIN 1045 (7.88)"}},
      {" 3 3 0 0 3", {"Schwingbreite Betonstahl: ", "zulässige Schwingbreite 180.0 N/mm"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run_With(Replace(Example(), " 41 41 0 0 3", c.kind)), 0) << c.kind;
    EXPECT_FALSE(fs::exists(base_ + ".ERF"));
    const std::string design = zktest::read_file(base_ + "BEMS.OLI");
    for (const char* text : c.texts) EXPECT_NE(design.find(text), std::string::npos) << c.kind << ": " << text;
    const std::string overview = zktest::read_file(base_ + "NWUE.OLI");
    EXPECT_NE(overview.find(c.texts[0]), std::string::npos) << c.kind;
  }
}

// The example with its design, crack and fatigue checks under DIN 1045
// (7.88), the member lines of that code: the bending design places steel,
// the fatigue check judges the range of the steel stress with it, the
// crack check says why it is not carried out; the steel to place stands in
// the list and in the visualiser's summary.
TEST_F(EngineRun, Din1045DesignsWithItsOwnMemberLines) {
  const std::string input = zktest::example_under_din1045(zktest::example_with_more_checks(Example()));
  ASSERT_EQ(input.find("70 116"), std::string::npos);
  ASSERT_NE(input.find(" 3 3 0 0 3"), std::string::npos);
  ASSERT_EQ(Run_With(input), 0) << Error_File();
  const std::string design = zktest::read_file(base_ + "BEMS.OLI");
  for (const char* text : {"Biegebemessung: erfüllt (erf. As oben", "Querkraft: erfüllt (Schubbereich 1",
                           "Rissbreite: nicht geführt (die Grenzdurchmesser",
                           "Schwingbreite Betonstahl: erfüllt (max ", "zul. Schwingbreite 180.0 N/mm"})
    EXPECT_NE(design.find(text), std::string::npos) << text;
  EXPECT_EQ(design.find("kein gerissener Zustand"), std::string::npos);
  // The example's sections stay below beta_bZ = 0.3 x 25^(2/3) = 2.565
  // N/mm2 at their edges: uncracked, the steel follows the concrete at n =
  // 10 times its stress, so no range reaches n beta_bZ = 25.6 N/mm2 (the
  // cracked section with the little steel needed, or none, gave 80 N/mm2).
  const std::regex range("Schwingbreite Betonstahl: erfüllt \\(max [^=]*= ([0-9.]+) N/mm");
  std::smatch r;
  ASSERT_TRUE(std::regex_search(design, r, range));
  EXPECT_LT(std::stod(r[1]), 25.6);
  EXPECT_NE(design.find("ungerissen, wo an der Stelle jeder Zustand beide Randspannungen unter beta"),
            std::string::npos);
  EXPECT_EQ(design.find("quasi-ständig"), std::string::npos);  // no verdict of the newer codes
  // The list's head names the code's safety concept, not the annex of the newer codes.
  EXPECT_NE(design.find("Nachweise nach DIN 1045 (7.88) je Kombination unter Gebrauchslasten"), std::string::npos);
  EXPECT_EQ(design.find("gleich DIN 1045-1"), std::string::npos);
  // The stem foot (bar 2 at x = 0, 70 cm) places the bending steel at face u.
  const size_t place = design.find("Zu verlegende Bewehrung");
  ASSERT_NE(place, std::string::npos);
  const std::regex foot("\n +0\\.000 +0\\.00 +0\\.00 +0\\.00 +([0-9.]+) +0\\.00 +([0-9.]+)");
  std::smatch m;
  const std::string after = design.substr(place);
  ASSERT_TRUE(std::regex_search(after, m, foot)) << after.substr(0, 2000);
  EXPECT_GT(std::stod(m[1]), 0.5);
  EXPECT_EQ(m[1], m[2]);
  EXPECT_TRUE(fs::exists(base_ + "BEMS.QTV"));
}

// The crack check's method comes with its check data: the code's limits of
// bar diameter and spacing, w_k by direct calculation, or a method the
// engine does not have, which it names as not carried out, as it does a
// limit w_k below the tables for the code's limits. The quasi-permanent
// concrete stress has its own line whenever the check is computed.
// The crack options of the member lines: the Eurocode 2 bond (0 good, 1
// poor) and restraint word (kind 1 central, 2 bending, 3 none; plus 10 from
// outside) stand in the ints "      1 1 1 <bond>      <restraint> 28 0 0 2",
// those of DIN 1045-1 in "      1 1 1 -1 <bond>      2 <restraint> 28 0".
// The example with a crack check of the given type and check data, the
// limit w_k (" 0.300000\n") and crack options of every member line.
std::string Crack_Input(const char* type, const char* data, const char* wk,
                        const char* options = "      1 1 1 0      1 28 0 0 2",
                        const char* d1_options = "      1 1 1 -1 0      2 1 28 0") {
  std::string input = Replace(Replace(Example(), " 41 41 0 0 3", type), " 0 0 0 0 0 0 0 0 0 0 /", data);
  // The limit w_k of every member line, both code families.
  const std::string limit = " 400.000000 0.300000\n";
  for (size_t at = input.find(limit); at != std::string::npos; at = input.find(limit, at + 1))
    input.replace(at + limit.size() - 10, 10, wk);
  const std::string ec2 = "      1 1 1 0      1 28 0 0 2";
  for (size_t at = input.find(ec2); at != std::string::npos; at = input.find(ec2, at + 1))
    input.replace(at, ec2.size(), options);
  const std::string din = "      1 1 1 -1 0      2 1 28 0";
  for (size_t at = input.find(din); at != std::string::npos; at = input.find(din, at + 1))
    input.replace(at, din.size(), d1_options);
  return input;
}

// The list's paragraph texts read as one text, each run of blanks as one:
// a text broken into several list texts reads whole again.
std::string Running_Text(const std::string& list) {
  std::istringstream in(list);
  std::string line, text;
  while (std::getline(in, line)) {
    if (line != "#SHOWPARA") continue;
    for (int skip = 0; skip < 3 && std::getline(in, line);) ++skip;
    while (std::getline(in, line) && line != "#END_OF_TEXT") text += " " + line;
  }
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

// Texts longer than a list text (255 bytes) stand whole in the design
// list: the note on the steel to place of every design list, and the
// range check's method under DIN 1045 (7.88). Cut at 255 bytes they ended
// "(Legende un" and "in seiner H\x94".
TEST_F(EngineRun, TheDesignListsLongTextsStandWhole) {
  ASSERT_EQ(Run_With(zktest::example_under_din1045(zktest::example_with_more_checks(Example()))), 0) << Error_File();
  const std::string design = Running_Text(zktest::read_file(base_ + "BEMS.OLI"));
  for (const char* text :
       {"Der Hinweis NW nennt jeden Nachweis, der an der Stelle scheitert oder offen bleibt (Legende unter der "
        "Tabelle).",
        "(der Stahl mit n-facher Betonspannung in seiner Höhe), sonst jeder Zustand der Stelle gerissen mit der "
        "Bewehrung in der Lage As "
        "(Biegebemessung, bei Druckgliedern mit Mindestbewehrung, und Grundbewehrung)."})
    EXPECT_NE(design.find(text), std::string::npos) << text;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(EngineRun, CrackCheckFollowsTheMethodOfItsCheckData) {
  struct Case {
    const char* data;
    std::vector<const char*> texts;
    const char* wk = " 0.300000\n";
    const char* options = "      1 1 1 0      1 28 0 0 2";
    const char* type = " 42 42 0 0 3";
    const char* d1_options = "      1 1 1 -1 0      2 1 28 0";
  } cases[] = {
      {" 1 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: erfüllt (", "Begrenzung der Rissbreite ohne direkte Berechnung", "lim o",
        "Betonspannung quasi-ständig: erfüllt (min "}},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: erfüllt (max w", "Rissbreite durch direkte Berechnung: w", "Betonspannung quasi-ständig: erfüllt"}},
      {" 2 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: nicht geführt (das Rissnachweisverfahren nach Heft 400 hat das Stabwerksprogramm nicht)",
        "Betonspannung quasi-ständig: nicht geführt (das Rissnachweisverfahren nach Heft 400",
        "Rissnachweis nicht geführt: das Rissnachweisverfahren nach Heft 400"}},
      {" 7 1 1 1 1 2 0 0 0 0 /", {"Rissbreite: nicht geführt (unbekanntes Rissnachweisverfahren 7)"}},
      {" 1 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: nicht geführt (Stab 2: w\xCE\\k\xCEr = 0.15 mm liegt unter den Tabellen",
        "Rissnachweis nicht geführt: Stab 6: w\xCE\\k\xCEr = 0.15 mm"},
       " 0.150000\n"},
      // Poor bond: the tables hold for ribbed bars only, so the direct
      // calculation stands, also below the tables' 0.2 mm.
      {" 1 1 1 1 1 2 0 0 0 0 /",
       {"; schlechter Verbund: w\xCE\\k\xCEr direkt berechnet",
        "Rissbreite durch direkte Berechnung (die Tabellen gelten nur für Betonrippenstahl): w",
        "Verbund schlecht (halbe Verbundspannung)"},
       " 0.150000\n", "      1 1 1 1      1 28 0 0 2"},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: erfüllt (max w", "Mindestbewehrung aus zentrischem Zwang (k\xCE\\c\xCEr = 1.0",
        "k = 0.8 bis h = 30 cm, 0.5 ab 80 cm (Zwang innerhalb des Bauteils)"}},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: erfüllt (max w", "Mindestbewehrung aus Biegezwang (k\xCE\\c\xCEr = 0.4",
        "k = 1.0 (Zwang von außerhalb)"},
       " 0.300000\n", "      1 1 1 0      12 28 0 0 2"},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"; keine Mindestbewehrung gegen Zwang verlangt",
        "Mindestbewehrung gegen Zwang: nach den Bemessungsvorgaben kein Nachweis."},
       " 0.300000\n", "      1 1 1 0      3 28 0 0 2"},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: nicht geführt (Stab 2: unbekannte Art der Mindestbewehrung gegen Zwang 5",
        "Rissnachweis nicht geführt: Stab 2: unbekannte Art"},
       " 0.300000\n", "      1 1 1 0      5 28 0 0 2"},
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: nicht geführt (Stab 2: unbekannte Verbundangabe 2 (0 gut, 1 schlecht)"},
       " 0.300000\n", "      1 1 1 2      1 28 0 0 2"},
      // DIN 1045-1 reads its own words.
      {" 4 1 1 1 1 2 0 0 0 0 /",
       {"Rissbreite: erfüllt (max w", "Mindestbewehrung aus Biegezwang (k\xCE\\c\xCEr = 0.4",
        "k = 1.0 (Zwang von außerhalb)", "Verbund schlecht"},
       " 0.300000\n", "      1 1 1 0      3 28 0 0 2", " 32 32 0 0 3", "      1 1 1 -1 1      2 12 28 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run_With(Crack_Input(c.type, c.data, c.wk, c.options, c.d1_options)), 0) << c.data;
    const std::string design = zktest::read_file(base_ + "BEMS.OLI");
    for (const char* text : c.texts) EXPECT_NE(design.find(text), std::string::npos) << c.data << ": " << text;
    EXPECT_NE(zktest::read_file(base_ + "NWUE.OLI").find(c.texts[0]), std::string::npos) << c.data;
  }
}

// The reasons of the three bars (2, 3, 6) together pass the 255 bytes of
// one list text: a verdict goes on in further texts instead of losing the
// last bars' reasons. Each reason stands in both verdicts of the crack check
// (crack width, quasi-permanent concrete stress): six times in the
// overview, and in the design list besides once per bar, nine times.
TEST_F(EngineRun, ALongVerdictIsWrappedNeverCut) {
  ASSERT_EQ(Run_With(Crack_Input(" 42 42 0 0 3", " 1 1 1 1 1 2 0 0 0 0 /", " 0.150000\n")), 0);
  const std::string reason = "liegt unter den Tabellen der Grenzdurchmesser und Stababstände (ab 0.2 mm); nur mit "
                             "direkter Berechnung";
  const std::string overview = Running_Text(zktest::read_file(base_ + "NWUE.OLI"));
  EXPECT_EQ(Count(overview, reason), 6u);
  EXPECT_NE(overview.find("direkter Berechnung)"), std::string::npos);
  EXPECT_EQ(Count(Running_Text(zktest::read_file(base_ + "BEMS.OLI")), reason), 9u);
}

// Only the wall designed: the base slab's member lines (bars 3 and 6)
// switch their design off, so the list has the stem's table alone and says
// the slab bars were not designed.
TEST_F(EngineRun, WallOnlyDesignHasNoSlabTables) {
  std::string input = Example();
  const std::string on = "   70 116\n      1 ";
  const size_t stem = input.find(on);
  ASSERT_NE(stem, std::string::npos);
  for (size_t at = input.find(on, stem + 1); at != std::string::npos; at = input.find(on, at + 1))
    input.replace(at, on.size(), "   70 116\n      0 ");
  ASSERT_EQ(Run_With(input), 0);
  const std::string design = zktest::read_file(base_ + "BEMS.OLI");
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = design.find(text); at != std::string::npos; at = design.find(text, at + 1)) ++n;
    return n;
  };
  const size_t checks = count("Kombinationen: ");
  ASSERT_GT(checks, 0u);
  EXPECT_EQ(count("Größte erforderliche Bewehrung"), checks);  // the stem's, once per design check
  EXPECT_EQ(count("Die Bemessung dieses Bauteils ist ausgeschaltet: nicht bemessen."), 2 * checks);
}

TEST_F(EngineRun, DetailPointsListWhatTheirScopeSelects) {
  // The third point lies in bar 4, the stiff link from the base slab to the
  // stem's foot: it has no section, so its design cannot be computed.
  std::string input = Replace(Example(), "NACHWEISPUNKTE\n0\n0\n",
                              "NACHWEISPUNKTE\n0\n3\n  2 0.500000\n  3 0.250000\n  4 0.100000\n");
  input = Replace(input, "2DETAILPOINTS\n0\n0\n",
                  "2DETAILPOINTS\n0\n3\n  2 0.500000 18   1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1 \n"
                  "  3 0.250000 18   0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n"
                  "  4 0.100000 18   1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1 \n");
  ASSERT_EQ(Run_With(input), 0);
  const std::string list = zktest::read_file(base_ + "NWLB.OLI");
  EXPECT_NE(list.find("Stab 2, x = 0.500 m"), std::string::npos);
  EXPECT_NE(list.find("Stab 3, x = 0.250 m"), std::string::npos);
  // The design at the first point, per combination and governing; the
  // second point's scope asks for none of it.
  EXPECT_NE(list.find("Erforderlich: oben"), std::string::npos);
  EXPECT_NE(list.find("Maßgebend: As oben "), std::string::npos);
  EXPECT_NE(list.find("Rechteck h = 66.7 cm"), std::string::npos);  // 70 to 50 cm over 3 m, at 0.5 m
  // Only the point in the link says it was not designed, and why.
  const size_t link = list.find("Stab 4, x = 0.100 m");
  ASSERT_NE(link, std::string::npos);
  const std::string reason =
      "Bemessung an diesem Punkt: nicht berechnet, der Punkt liegt in einer starren Verbindung, die keinen "
      "Querschnitt hat.";
  EXPECT_GT(list.find(reason), link) << list;
  EXPECT_EQ(list.find("Bemessung an diesem Punkt"), list.find(reason));
}

// A load picture's name stands whole wherever the engine names the picture:
// the longest a wall's input gives (the longest check word with the largest
// picture number, 22 + 4 + 5 characters) is longer than the detail list's
// usual 20-character name column, which then widens to hold it.
TEST_F(EngineRun, ALoadPicturesNameStandsWholeInEveryList) {
  const std::string name = "Schwingbreitennachweis LK 10000";
  std::string input = Replace(Example(), "NACHWEISPUNKTE\n0\n0\n", "NACHWEISPUNKTE\n0\n1\n  2 0.500000\n");
  input = Replace(input, "2DETAILPOINTS\n0\n0\n",
                  "2DETAILPOINTS\n0\n1\n  2 0.500000 18   1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1 \n");
  // The second load case line, whatever the example names it.
  const size_t cases = input.find("\nLOADCASES\n");
  ASSERT_NE(cases, std::string::npos);
  const size_t from = input.find("\n 2 0 1 2 '", cases) + 11, to = input.find("' 0 /\n", from);
  input.replace(from, to - from, name);
  ASSERT_EQ(Run_With(input), 0) << Error_File();
  const std::string details = zktest::read_file(base_ + "NWLB.OLI");
  EXPECT_NE(details.find("  " + name), std::string::npos) << details;
  // The governing combination by its picture and name (picture 1, the larger
  // moment at the point: M = -19.95 against picture 2's -14.78 kNm/m).
  EXPECT_NE(details.find("As unten aus Lastbild 1: "), std::string::npos) << details;
  EXPECT_NE(zktest::read_file(base_ + "_ERG.OLI").find("Lastbild 2: " + name + "\xCEr\n"), std::string::npos);
  EXPECT_NE(zktest::read_file(base_ + "L2.QTV").find("\xAE" + name + "\xAF"), std::string::npos);
  EXPECT_NE(zktest::read_file(base_ + "QTLB").find("Lastbild 2: " + name), std::string::npos);
}

// The engine ended by SIGTERM or SIGHUP while it writes a list: it ends by
// the signal and leaves none of its new files ("*.XXXXXX.new") beside the
// project. The signal is sent the moment a new file appears (watched by
// inotify); a run that was done with that file before it was stopped
// proves nothing and is repeated.
TEST_F(EngineRun, ASignalWhileWritingLeavesNoNewFile) {
  Write(base_ + ".EIN", Example());
  Write(base_ + "BRESKA.EIN", "");
  const std::string program = std::string(ZK_BINARY_DIR) + "/bin/RUN_ROFA";
  const auto new_files = [this] {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().extension() == ".new") found.push_back(e.path().filename().string());
    return found;
  };
  for (const int signal : {SIGTERM, SIGHUP}) {
    int caught = 0;
    for (int attempt = 0; attempt < 40 && caught < 3; ++attempt) {
      const int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, dir_.c_str(), IN_CREATE), 0);
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::execl(program.c_str(), program.c_str(), base_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      bool sent = false, ended = false;
      int status = 0;
      alignas(inotify_event) char events[4096];
      while (!sent && !ended) {
        pollfd ready{watch, POLLIN, 0};
        const ssize_t n = ::poll(&ready, 1, 50) > 0 ? ::read(watch, events, sizeof events) : 0;
        for (char* at = events; at < events + n && !sent;) {
          const auto* event = reinterpret_cast<const inotify_event*>(at);
          const std::string name = event->len ? event->name : "";
          if (name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) {
            // Stopped first: caught in the act when the new file is still
            // there; then the signal, taken when it goes on.
            ::kill(pid, SIGSTOP);
            caught += fs::exists(dir_ / name);
            ::kill(pid, signal);
            ::kill(pid, SIGCONT);
            sent = true;
          }
          at += sizeof(inotify_event) + event->len;
        }
        ended = !sent && ::waitpid(pid, &status, WNOHANG) == pid;
      }
      ::close(watch);
      if (!ended) {
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      }
      if (sent && WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), signal);
      }
      EXPECT_EQ(new_files(), std::vector<std::string>{}) << "signal " << signal << ", attempt " << attempt;
      for (const std::string& name : new_files()) fs::remove(dir_ / name);
    }
    EXPECT_GT(caught, 0) << "signal " << signal << ": never sent while a list was being written";
  }
}

TEST_F(EngineRun, CallWithoutBasePathFailsOnStandardError) {
  EXPECT_EQ(Engine({}), 2);
  EXPECT_NE(Errors().find("Aufruf: RUN_ROFA Basisname"), std::string::npos);
  EXPECT_EQ(Engine({"a", "b"}), 2);
  EXPECT_FALSE(fs::exists(base_ + ".ERF"));
}

TEST_F(EngineRun, ContentOfTheSecondFileIsNotedInTheResultListAndIgnored) {
  Write(base_ + ".EIN", Example());
  Write(base_ + "BRESKA.EIN", "anything\n");
  EXPECT_EQ(Engine({base_}), 0);
  EXPECT_FALSE(fs::exists(base_ + ".ERF"));
  EXPECT_NE(zktest::read_file(base_ + "_ERG.OLI").find("WAND1BRESKA.EIN ist nicht leer"), std::string::npos);
}

struct Bad_Case {
  const char* name;
  std::function<std::string()> input;
  int number;
  const char* line;  // what the free-text block names (input line or reader text), "" for none
};

std::string Small(const std::string& extra_point = "", int steps = 20) {
  using rofa_test::Frame_Bar;
  const Frame_Bar footing{1, 1, 2, 3.0e7, 100, -1, 10000, true};
  std::string text = rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, 4, 0, 0, 0, 0}}, {footing},
                                             {{"1 1 'G' 3.0 100.0" + extra_point}}, 1, true);
  if (steps != 20) text = Replace(text, "ITERA /\n 20 ", "ITERA /\n " + std::to_string(steps) + " ");
  return text;
}

std::vector<Bad_Case> Bad_Cases() {
  return {
      {"truncated in the bars", [] { return Example().substr(0, Example().find(" 6 6 7 ")); }, 2, ""},
      {"unknown keyword", [] { return Replace(Example(), "\nGLOBALS\n", "\nGLOBALZ\n"); }, 4, "GLOBALZ"},
      {"node count", [] { return Replace(Example(), "NODES\n7 /", "NODES\n6 /"); }, 3, ""},
      {"load count", [] { return Replace(Example(), " 6 / Eigengewicht", " 5 / Eigengewicht"); }, 3, ""},
      {"missing node", [] { return Replace(Example(), " 6 6 7 0.000000", " 6 6 9 0.000000"); }, 11, " 6 6 9 0.000000"},
      {"zero-length bar",
       [] { return Replace(Example(), "7 3.500000 -0.250000", "7 1.700000 -0.300000"); }, 10, " 6 6 7 0.000000"},
      {"node loads refused", [] { return Replace(Example(), " 0 / Temperatur", " 1 / Temperatur\n 1 2 5.0 /"); }, 5,
       " 1 / Temperatur"},
      {"bar factor refused", [] { return Replace(Example(), " 0 0.0 0 1.000000 0 /", " 0 0.0 0 2.000000 0 /"); }, 5,
       " 0 0.0 0 2.000000 0 /"},
      {"section form refused", [] { return Replace(Example(), " 3 1 9 0 /", " 3 2 9 0 /"); }, 5, " 3 2 9 0 /"},
      {"flags code 512 refused",
       [] { return Replace(Example(), "    2 0 1 'Bemessung LK 2' /", "    2 512 1 'Bemessung LK 2' /"); }, 5,
       "    2 512 1 'Bemessung LK 2' /"},
      {"load on an unknown bar", [] { return Replace(Example(), " 1 6 33.736987 /", " 1 8 33.736987 /"); }, 12,
       " 1 8 33.736987 /"},
      {"load beyond the bar", [] { return Replace(Small(), "1 1 'G' 3.0 100.0", "1 1 'G' 4.5 100.0"); }, 13,
       " 1 1 'G' 4.5 100.0 /"},
      {"mechanism",
       [] { return Replace(Small(), "1 0.000000 0.000000  -1.000000", "1 0.000000 0.000000  0.000000"); }, 20, ""},
      {"no contact convergence", [] { return Small("", 1); }, 21, ""},
      {"action unreadable for the load-model reader",
       [] { return Replace(Example(), " 1 1 0 1 'Lastkombinationen' /", " 1 x 0 1 'Lastkombinationen' /"); }, 2,
       "Lesefehler"},
      {"broken record", [] { return Replace(Example(), "2 1.350000 -0.600000", "2 1.35x -0.600000"); }, 6,
       "2 1.35x -0.600000"},
      {"NUL byte inside a number",
       [] { return Replace(Example(), " 1 4 'G' 20.250000 /", std::string(" 1 4 'G' 2\0", 11) + "0.250000 /"); },
       6, " 1 4 'G' 2?0.250000 /"},
  };
}

// Shown by the test runner in place of the case's bytes.
void PrintTo(const Bad_Case& c, std::ostream* os) { *os << c.name; }

class MalformedInput : public EngineRun, public testing::WithParamInterface<Bad_Case> {};

TEST_P(MalformedInput, FailsWithItsNumberAndLeavesNoResult) {
  const Bad_Case& c = GetParam();
  Write(base_ + "_ERG.OLI", "older list\n");
  EXPECT_EQ(Run_With(c.input()), 1) << c.name;
  EXPECT_EQ(Errors(), "") << c.name;
  const std::string erf = Error_File();
  EXPECT_EQ(erf.rfind("#NO " + std::to_string(c.number) + " ", 0), 0u) << c.name << "\n" << erf;
  if (*c.line) {  // the offending line, or the reader's text, in the free-text block
    EXPECT_NE(erf.find("#TX\n"), std::string::npos) << erf;
    EXPECT_NE(erf.find(c.line, erf.find("#TX\n")), std::string::npos) << erf;
  }
  std::istringstream lines(erf);
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 198u) << line;
  EXPECT_EQ(zktest::read_file(base_ + "_ERG.OLI"), "older list\n") << c.name;
  EXPECT_FALSE(fs::exists(base_ + "BEMS.OLI")) << c.name;
  EXPECT_FALSE(fs::exists(base_ + "NWLB.OLI")) << c.name;
  // The program directory explains the number.
  const std::string explanations = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/ERRORS.TXT");
  EXPECT_NE(explanations.find("\n#" + std::to_string(c.number) + "\n"), std::string::npos) << c.number;
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedInput, testing::ValuesIn(Bad_Cases()),
                         [](const testing::TestParamInfo<Bad_Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A load count beyond the engine's limit of 100000 is refused in the header
// of its own sub-block: the message names that block, not the one before.
TEST_F(EngineRun, ACountBeyondTheLimitNamesItsOwnBlock) {
  for (const char* block : {"Stabeinzellasten", "Trapezlasten", "Eigengewicht"}) {
    const std::string text = Example();
    const size_t at = text.find(std::string(" / ") + block);
    ASSERT_NE(at, std::string::npos) << block;
    const size_t start = text.rfind('\n', at) + 1;
    const std::string input = text.substr(0, start) + " 100001" + text.substr(at);
    EXPECT_EQ(Run_With(input), 1) << block;
    const std::string erf = Error_File();
    const std::string first = erf.substr(0, erf.find('\n'));
    EXPECT_EQ(first.rfind("#NO 6 ", 0), 0u) << erf;
    EXPECT_NE(first.find(block), std::string::npos) << first;
  }
}

// Missing, or no file under its name (a FIFO nobody writes, a directory):
// the input is named and the run ends at once. A run that blocked would be
// ended by the alarm (-1).
TEST_F(EngineRun, MissingInputIsNamed) {
  for (const char* what : {"missing", "fifo", "directory"}) {
    SCOPED_TRACE(what);
    const std::string input = base_ + ".EIN";
    fs::remove_all(input);
    if (what == std::string("fifo")) {
      ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
    }
    if (what == std::string("directory")) fs::create_directory(input);
    EXPECT_EQ(Engine({base_}, 60), 1);
    EXPECT_EQ(Error_File().rfind("#NO 1 ", 0), 0u) << Error_File();
    EXPECT_NE(Error_File().find(input), std::string::npos) << Error_File();
  }
}

TEST_F(EngineRun, EveryNumberWrittenIsExplained) {
  const std::string explanations = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/ERRORS.TXT");
  for (int number : {14, 22, 23, 39, 40})
    EXPECT_NE(explanations.find("\n#" + std::to_string(number) + "\n"), std::string::npos) << number;
}

}  // namespace
