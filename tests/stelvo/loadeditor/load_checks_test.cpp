// The five consistency checks, recorded from a headless view area: exact
// lines with their class, hints, status lines, counts and the advance of the
// position; the summary with its limit warning; the status sheet and the
// load-case overview.
#include "stelvo/loadeditor/load_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/check_sheets.h"

using namespace loadtest;

namespace {

// One text of the area: where, in which font (style bit included) and colour.
struct Text {
  std::string text;
  // The style bit 0x10000 means bold, so bold text in font 4096 (0x1000) is compared as 0x11000.
  int font, colour, x, y;
  bool operator==(const Text&) const = default;
};

// GoogleTest prints failed comparisons through this operator; the font is in hexadecimal so that
// the style bit stands apart from the font number.
std::ostream& operator<<(std::ostream& os, const Text& t) {
  return os << "{\"" << t.text << "\" " << std::hex << t.font << std::dec << " c" << t.colour << " " << t.x << ","
            << t.y << "}";
}

// Collects the texts in the order of the area's linked list and passes over lines and pictures.
// For a text x1 is no coordinate: the value 1 marks bold and is folded into the font.
std::vector<Text> Texts(int area) {
  std::vector<Text> out;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) out.push_back({e->text, e->font | (e->x1 == 1 ? 0x10000 : 0), e->colour, e->x0, e->y0});
  return out;
}

class LoadChecks : public LoadTest {
 protected:
  // The sheet is defined before the view area, and TearDown releases them in reverse. The two
  // colours are looked up as palette indices, because that is what the area's elements hold and
  // the tests compare.
  void SetUp() override {
    LoadTest::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the legend's picture
    Define_Prop_Sheet(0, 0, 700, 500, 0, 0, "Prüfung", 4, 0);
    area_ = Define_Scrollable_View_Area(8, 40, 692, 492, 1, 1);
    Choose_Check_Colours();
    status_ = Nearest_Color_Index(0, 120, 0);
    hint_ = Nearest_Color_Index(30, 160, 180);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    LoadTest::TearDown();
  }
  // Runs a check from position 100 into an emptied area.
  int Run(int (*check)(int, int*), int* y_after) {
    Clear_Scrollable_View_Area(area_);
    int y = 100;
    const int count = check(area_, &y);
    *y_after = y;
    return count;
  }
  // These four build the expected texts by class: warnings bold and messages normal, both at x 10,
  // a status line as a title with two blanks and the character 6, hints indented to x 25 in font
  // 4098.
  Text Warning(const char* t, int y) { return {t, 0x11000, BLACK_CI, 10, y}; }
  Text Message(const char* t, int y) { return {t, 4096, BLACK_CI, 10, y}; }
  Text Status(const std::string& title, int y) { return {title + "  \x06", 4096, status_, 10, y}; }
  Text Hint(const char* t, int y) { return {t, 4098, hint_, 25, y}; }

  int area_ = -1, status_ = 0, hint_ = 0;
};

// Shows a sheet by script, takes its picture and closes it by its close box.
void Show_And_Shoot(void (*show)(), const std::string& title, const char* file) {
  const std::string shot = zktest::screenshot_path("loadeditor", file);
  // The script has to be loaded before show is called, because the open sheet takes its steps from
  // it.
  zktest::load_script("sheet \"" + title + "\"\nscreenshot \"" + shot + "\"\nclose\n");
  show();
  // No step left means that the sheet did open under this title, was pictured and was closed.
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
}

const char* const kNumberingHint[] = {
    "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
    "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß",
    "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."};

// A list passes when it is empty or holds the numbers 1 to n without gap or repetition. A failing
// list gives one finding as a whole, so the last row counts 3. The hint follows once below the
// messages, however many lists failed.
TEST_F(LoadChecks, NumberingOfTheThreeLists) {
  struct Row {
    std::vector<int> actions, cases, imperfections;
    std::vector<const char*> messages;
  };
  const char* kA = "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.";
  const char* kL = "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.";
  const char* kI = "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.";
  const Row rows[] = {
      {{}, {}, {}, {}},
      {{1, 2, 3}, {1, 2}, {1}, {}},
      {{2, 3}, {}, {}, {kA}},
      {{1, 1}, {1, 2}, {}, {kA}},
      {{1}, {1, 3}, {2}, {kL, kI}},
      {{0}, {2}, {1, 1}, {kA, kL, kI}},
  };
  for (const Row& c : rows) {
    Reset_Load_Structure();
    int key = 1;
    for (int n : c.actions) Action(key++, n, 1, 1, "G");
    for (int n : c.cases) Case(key++, n, 1, 1, nullptr, nullptr, "L");
    for (int n : c.imperfections) Create_ImperfektionNode()->number = n;
    int y = 0;
    const int count = Run(Check_Numbering, &y);
    std::vector<Text> want;
    int at = 100;
    for (const char* m : c.messages) want.push_back(Message(m, at)), at += 15;
    if (c.messages.empty()) {
      want.push_back(Status("Numerierung der Lastobjekte", 100));
      at += 20;
    } else {
      // The hint lines start 2 pixels above the running position and are 12 apart: after one
      // message at 100 they stand at 113, 125 and 137, and the check ends at 155.
      for (int k = 0; k < 3; ++k) want.push_back(Hint(kNumberingHint[k], at - 2 + 12 * k));
      at += 40;
    }
    EXPECT_EQ(count, static_cast<int>(c.messages.size()));
    EXPECT_EQ(Texts(area_), want);
    EXPECT_EQ(y, at);
  }
}

// The message shows the number and not the key (the action with key 3 has number 7) and the name
// without leading blanks. Two messages bring the position to 130, the hint lines stand at 128 and
// 140, and the check ends 30 further down at 160.
TEST_F(LoadChecks, ActionsWithoutLoadCases) {
  int y = 0;
  EXPECT_EQ(Run(Check_Einwirkungen, &y), 0);
  EXPECT_EQ(Texts(area_), std::vector<Text>{Status("Einwirkungen", 100)});
  EXPECT_EQ(y, 120);

  EinwirkungNode* g = Action(1, 1, 1, 1, "Eigengewicht");
  Action(2, 2, 2, 8, "  Wind");
  Action(3, 7, 2, 7, "Schnee");
  Case(1, 1, 1, 1, g, nullptr, "LF 1");
  Case(2, 2, 1, 1, nullptr, nullptr, "lose");  // names no action
  EXPECT_EQ(Run(Check_Einwirkungen, &y), 2);
  const std::vector<Text> want = {
      Message("Der Einwirkung 2: \"Wind\" sind keine Lastfälle zugeordnet.", 100),
      Message("Der Einwirkung 7: \"Schnee\" sind keine Lastfälle zugeordnet.", 115),
      Hint("Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei", 128),
      Hint("Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung.", 140),
  };
  EXPECT_EQ(Texts(area_), want);
  EXPECT_EQ(y, 160);
}

// Plays the program's picture count: the load case with key 2 has three pictures, other keys have
// none.
int Pictures_Of_Key(int key) { return key == 2 ? 3 : 0; }

TEST_F(LoadChecks, LoadCasesWithoutActionOrPictures) {
  EinwirkungNode* g = Action(1, 1, 1, 1, "G");
  LastfallNode* a = Case(1, 1, 1, 1, g, nullptr, "mit");
  LastfallNode* b = Case(2, 2, 1, 1, nullptr, nullptr, " ohne ");
  a->lastbilder = 0;
  b->lastbilder = 0;
  const Text no_action = Message("Der Lastfall 2: \"ohne\" ist keiner Einwirkung zugeordnet.", 100);
  const std::vector<Text> hint = {Hint("Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim", 113),
                                  Hint("Führen der Nachweise unberücksichtigt.", 125)};
  // Without a marking callback pictures are not asked about.
  int y = 0;
  EXPECT_EQ(Run(Check_Lastfaelle, &y), 1);
  EXPECT_EQ(Texts(area_), (std::vector<Text>{no_action, hint[0], hint[1]}));
  EXPECT_EQ(y, 145);

  // With a callback every load case without pictures is named; 5 more, no hint.
  Set_Lastfall_Mark_Callback(Pictures_Of_Key);
  // Load case 2 is still named although the callback would report 3 pictures for it, because
  // setting the callback does not refresh the stored counts. The picture messages go below the
  // first hint and end 5 pixels further down: 160 + 15 + 5 = 180.
  EXPECT_EQ(Run(Check_Lastfaelle, &y), 3);
  const std::vector<Text> want = {no_action, hint[0], hint[1],
                                  Message("Dem Lastfall 1: \"mit\" sind keine Lastbilder zugeordnet.", 145),
                                  Message("Dem Lastfall 2: \"ohne\" sind keine Lastbilder zugeordnet.", 160)};
  EXPECT_EQ(Texts(area_), want);
  EXPECT_EQ(y, 180);

  // The counts are those of the last refresh: after it only load case 1 lacks pictures.
  b->einwirkung = g;
  Apply_Lastfall_Mark_Callback();
  EXPECT_EQ(Run(Check_Lastfaelle, &y), 1);
  EXPECT_EQ(Texts(area_), std::vector<Text>{Message("Dem Lastfall 1: \"mit\" sind keine Lastbilder zugeordnet.", 100)});
  EXPECT_EQ(y, 120);
  // The callback would still give 0 for this load case, so the clean result below shows that the
  // check reads the stored count and does not ask again.
  a->lastbilder = 1;
  EXPECT_EQ(Run(Check_Lastfaelle, &y), 0);
  EXPECT_EQ(Texts(area_), std::vector<Text>{Status("Lastfälle", 100)});
}

// Load cases take part when they have mode 2, an action and no folder. Groups 1 to 10 print as A
// to J; 0 and 11 are undefined. Findings come in a fixed order: undefined groups, then groups with
// one member, then groups spread over several actions.
TEST_F(LoadChecks, AlternativeGroups) {
  const Text single_hint[] = {Hint("Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält", 0),
                              Hint("sich dieser (mangels Alternativen) wie ein additiver Lastfall.", 0)};
  const Text mixed_hint[] = {Hint("Lastfälle derselben alternativen Lastgruppe müssen immer", 0),
                             Hint("auch derselben Einwirkung zugeordnet sein.", 0)};
  struct Member {
    int number, mode, group, action;  // action: 1-based, 0 none, -1 in a folder of action 1
  };
  struct Row {
    const char* what;
    std::vector<Member> members;
    int count;
    std::vector<Text> want;  // hints with y 0 are placed by the case's layout below
  };
  // Takes the text by value, so the shared hint arrays keep their y of 0 and can be placed
  // elsewhere in another row.
  auto at = [](Text t, int y) { return t.y = y, t; };
  // In "one member" load case 2 also names group 2 but has mode 1, so B is left with a single one.
  // In the folder row group 11 draws no warning, because that load case has no action. In the last
  // row the warning takes 15, the message with its hint ends at 160, and group A follows there.
  const Row rows[] = {
      {"same action", {{1, 2, 1, 1}, {2, 2, 1, 1}}, 0, {Status("alternative Lastfallgruppen", 100)}},
      {"two actions",
       {{1, 2, 1, 1}, {2, 2, 1, 2}},
       1,
       {Warning("Lastfälle der alternativen Lastgruppe A gehören zu unterschiedlichen Einwirkungen.", 100),
        at(mixed_hint[0], 113), at(mixed_hint[1], 125)}},
      {"one member",
       {{1, 2, 2, 1}, {2, 1, 2, 1}},
       1,
       {Message("die alternative Lastgruppe B enthält nur einen Lastfall.", 100), at(single_hint[0], 113),
        at(single_hint[1], 125)}},
      {"folder and no action ignored",
       {{1, 2, 3, -1}, {2, 2, 3, 0}, {3, 2, 11, 0}},
       0,
       {Status("alternative Lastfallgruppen", 100)}},
      {"undefined group", {{7, 2, 11, 1}}, 1, {Warning("Lastfall 7: die alternative Lastgruppe ist nicht definiert.", 100)}},
      {"all kinds in order",
       {{1, 2, 1, 1}, {2, 2, 0, 2}, {3, 2, 10, 2}, {4, 2, 1, 2}},
       3,
       {Warning("Lastfall 2: die alternative Lastgruppe ist nicht definiert.", 100),
        Message("die alternative Lastgruppe J enthält nur einen Lastfall.", 115), at(single_hint[0], 128),
        at(single_hint[1], 140),
        Warning("Lastfälle der alternativen Lastgruppe A gehören zu unterschiedlichen Einwirkungen.", 160),
        at(mixed_hint[0], 173), at(mixed_hint[1], 185)}},
  };
  for (const Row& c : rows) {
    Reset_Load_Structure();
    EinwirkungNode* actions[] = {Action(1, 1, 1, 1, "G"), Action(2, 2, 2, 1, "Q")};
    LastfallordnerNode* folder = Folder(0, 0, nullptr, actions[0], "Ordner");
    for (const Member& m : c.members)
      Case(m.number, m.number, m.mode, m.group, m.action > 0 ? actions[m.action - 1] : m.action < 0 ? actions[0] : nullptr,
           m.action < 0 ? folder : nullptr, "L");
    int y = 0;
    EXPECT_EQ(Run(Check_Alternativgruppen, &y), c.count) << c.what;
    EXPECT_EQ(Texts(area_), c.want) << c.what;
  }
}

// Missing load cases are counted pair by pair in the order given, so imperfection 2 alone makes
// two of the three findings. Imperfection 1 names unknown load cases too, but its type is passed
// over.
TEST_F(LoadChecks, EigenvalueImperfectionsNameExistingLoadCases) {
  Case(1, 5, 1, 1, nullptr, nullptr, "L");
  // Fills the factor pairs from a list of load case numbers; an empty list returns early and
  // leaves the imperfection without pairs, which the check reports as missing data.
  auto imperfection = [](int number, int type, std::vector<int> cases) {
    ImperfektionNode* m = Create_ImperfektionNode();
    m->number = number;
    m->type = type;
    if (cases.empty()) return;
    m->factors = Alloc_Imperfektion_Faktoren(static_cast<int>(cases.size()));
    m->factor_count = static_cast<int>(cases.size());
    for (size_t k = 0; k < cases.size(); ++k) m->factors[k] = {cases[k], 1.0};
  };
  imperfection(1, 1, {8, 9});     // manual: not examined
  imperfection(2, 2, {5, 7, 6});  // 5 exists (by number), 7 and 6 do not
  imperfection(3, 2, {});         // no pairs
  int y = 0;
  EXPECT_EQ(Run(Check_Imperfektionen, &y), 3);
  const std::vector<Text> want = {
      Warning("Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 7 existiert nicht.", 100),
      Warning("Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 6 existiert nicht.", 115),
      Warning("Imperfektion 3: Angaben zum Lastkollektiv fehlen.", 130),
      Hint("Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert", 143),
      Hint("müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren.", 155),
  };
  EXPECT_EQ(Texts(area_), want);
  EXPECT_EQ(y, 175);

  // Missing pairs alone bring no hint; without offered types nothing at all.
  Reset_Load_Structure();
  imperfection(4, 2, {});
  EXPECT_EQ(Run(Check_Imperfektionen, &y), 1);
  EXPECT_EQ(Texts(area_), std::vector<Text>{Warning("Imperfektion 4: Angaben zum Lastkollektiv fehlen.", 100)});
  // With this setting the check returns 0, draws not even its status line and leaves y at 100.
  Set_Einwirkung_Norm(0, 0);
  EXPECT_EQ(Run(Check_Imperfektionen, &y), 0);
  EXPECT_TRUE(Texts(area_).empty());
  EXPECT_EQ(y, 100);
  Set_Einwirkung_Norm(0, 1);
  Reset_Load_Structure();
  EXPECT_EQ(Run(Check_Imperfektionen, &y), 0);
  EXPECT_EQ(Texts(area_), std::vector<Text>{Status("Imperfektionen", 100)});
}

int g_mark_calls = 0;
int No_Pictures(int) { return ++g_mark_calls, 0; }

// The warning starts one above the limit: ten load cases with limit 10 pass silently, the eleventh
// brings the box. The box adds nothing to the returned count, which is the numbering finding plus
// the eleven load cases without pictures.
TEST_F(LoadChecks, SummaryCountsFindingsAndWarnsAboveTheLimit) {
  EinwirkungNode* g = Action(1, 2, 1, 1, "G");  // numbering: 1 finding
  for (int n = 1; n <= 10; ++n) Case(n, n, 1, 1, g, nullptr, "L");
  Set_Lastfall_Limit(10, "STELVO");
  int y = 105;
  EXPECT_EQ(Check_Load_Structure(area_, &y), 1);  // no box: an unscripted one would throw
  Set_Lastfall_Mark_Callback(No_Pictures);
  g_mark_calls = 0;
  Case(11, 11, 1, 1, g, nullptr, "L");
  // Must be loaded before the check runs, since the box takes its answer during the call; the
  // quoted part is text the box has to show.
  zktest::load_script("answer ok \"maximal 10. Es sind aktuell 11\"\n");
  y = 105;
  EXPECT_EQ(Check_Load_Structure(area_, &y), 1 + 11);  // the callback's refresh: 11 without pictures
  EXPECT_EQ(g_mark_calls, 11);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::message_title(), "Warnung");
  EXPECT_EQ(zw::message_text(),
            "Das Programm STELVO beschränkt die mögliche Anzahl der\n"
            "Lastfälle auf maximal 10. Es sind aktuell 11 Lastfälle definiert.\n"
            "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen\n"
            "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
  // A limit of -1 switches the warning off. No script step is left, so a box would make the test
  // fail here, while the findings stay at 12.
  Set_Lastfall_Limit(-1, "STELVO");
  EXPECT_EQ(Check_Load_Structure(area_, &y), 12);
}

// The sheet is at most 550 by 350 and otherwise 15 pixels smaller than the given size, so 560 by
// 360 gives 545 by 345. The checks start at 105 and move on by 20 with each status line; the
// closing line stands 10 below their end at 185.
TEST_F(LoadChecks, StatusSheetOfAnEmptyStructure) {
  int w = 0, h = 0;
  Check_Status_Size(860, 635, &w, &h);
  EXPECT_EQ(w, 550);
  EXPECT_EQ(h, 350);
  Check_Status_Size(560, 360, &w, &h);
  EXPECT_EQ(w, 545);
  EXPECT_EQ(h, 345);

  Set_Einwirkung_Norm(0, 0);  // no imperfection line at all
  EXPECT_EQ(Draw_Check_Status(area_), 0);
  const std::vector<Text> texts = Texts(area_);
  const std::vector<Text> want = {
      {"fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)", 0x11000, BLACK_CI, 70, 20},
      {"normal gesetzte Meldungen (weisen auf außergewöhnliche Zustände hin)", 4096, BLACK_CI, 80, 35},
      {"Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", 4096, status_, 90, 50},
      {"blass gesetzte Hinweise (geben Tipps, wie Missstände behoben werden können)", 4098, hint_, 100, 63},
      Status("Numerierung der Lastobjekte", 105),
      Status("Einwirkungen", 125),
      Status("Lastfälle", 145),
      Status("alternative Lastfallgruppen", 165),
      {"keine auf Fehler hinweisende Datenzustände entdeckt.", 0x11000, status_, 10, 195},
  };
  EXPECT_EQ(texts, want);
  const View_Area_Element* picture = Get_View_Area(area_)->first;
  ASSERT_EQ(picture->kind, VIEW_ELEM_PICTURE);
  EXPECT_STREQ(picture->text, "checkpic.bmp");
  EXPECT_EQ(picture->colour, Nearest_Color_Index(255, 255, 0));
  EXPECT_EQ(std::vector<int>({picture->x0, picture->y0, picture->x1, picture->y1}), std::vector<int>({8, 15, 80, 70}));
}

TEST_F(LoadChecks, StatusSheetByScript) {
  EinwirkungNode* g = Action(1, 1, 1, 1, "Eigengewicht");
  Action(2, 3, 2, 8, "Wind");
  Case(1, 1, 2, 1, g, nullptr, "Ausbau");
  Case(2, 2, 2, 11, g, nullptr, "Sonderlast");
  Show_And_Shoot(Show_Check_Status, "Überprüfung des aktuellen Zustandes", "check_status.png");
}

// The sheet is at most 700 wide, and 17 pixels per load case plus 105 high, 156 for three. Where
// less room is given it takes that size minus 15: 714 by 140 gives 699 by 125.
TEST_F(LoadChecks, LoadCaseOverview) {
  int w = 0, h = 0;
  for (int n = 0; n < 3; ++n) Case(n + 1, n + 1, 1, 1, nullptr, nullptr, "L");
  Lastfall_Overview_Size(860, 635, &w, &h);
  EXPECT_EQ(w, 700);
  EXPECT_EQ(h, 3 * 17 + 105);
  Lastfall_Overview_Size(714, 140, &w, &h);
  EXPECT_EQ(w, 699);
  EXPECT_EQ(h, 125);
  Lastfall_Overview_Size(715, 635, &w, &h);
  EXPECT_EQ(w, 700);

  Reset_Load_Structure();
  // No names: the least width, at 85 or where the heading "Gruppe" (at most 19
  // pixels left of the line at the column + 22) starts a blank (at least 4
  // pixels) after the bold "Lastfall" at 10.
  const int least = Lastfall_Overview_Group_Column();
  EXPECT_GE(least, 85);
  // Start of the heading: 22 pixels left of the column, or further left when its text is wider
  // than 41 pixels and would otherwise end beyond the column + 19.
  const int gruppe = std::min(least - 22, least + 19 - View_Text_Width("Gruppe", 4096));
  EXPECT_GE(gruppe, 10 + View_Text_Width("Lastfall", 4096) + 1 + 4);
  EXPECT_LE(gruppe, 10 + View_Text_Width("Lastfall", 4096) + 1 + 8);  // no wider than it needs
  // The load cases cover the group column: mode 1 prints "-", modes 2 and 999 print the letter of
  // the group. Group 0 gives "@", the character before "A". The name "  LF 2" loses its blanks.
  EinwirkungNode* g = Action(1, 4, 1, 1, "Eigengewicht");
  Case(1, 1, 1, 1, g, nullptr, "LF 1");
  Case(2, 12, 2, 2, g, nullptr, "  LF 2");
  Case(3, 3, 999, 0, g, nullptr, "Teil");
  Case(4, 4, 999, 3, nullptr, nullptr, "ohne");
  EXPECT_EQ(Lastfall_Overview_Group_Column(), least);  // short names
  const std::string wide(24, 'W');
  Case(5, 5, 1, 1, g, nullptr, wide.c_str());
  const int b = Lastfall_Overview_Group_Column();
  // The widest name sets the column: names start at 35, so 50 more than the width leaves 15 pixels
  // before the line.
  EXPECT_EQ(b, View_Text_Width(wide.c_str(), 4096) + 50);
  ASSERT_GT(b, least);

  Draw_Lastfall_Overview(area_);
  const char* action = "4: Eigengewicht (ständige Lasten)";
  // Rows lie 17 pixels apart from 42 on. The number is padded to three places and ends at x 22,
  // its width measured in the normal font although it is drawn bold. Load case 4 has no action and
  // gets the red text.
  const std::vector<Text> want = {
      {"Lastfall", 0x11000, BLACK_CI, 10, 22},
      {"Gruppe", 4096, BLACK_CI, std::min(b - 22, b + 19 - View_Text_Width("Gruppe", 4096)), 22},
      {"Einwirkungszuordnung", 4096, BLACK_CI, b + 33, 22},
      {"(DIN 1055-100)", 4096, BLACK_CI, b + 343, 22},
      {"  1", 0x11000, BLACK_CI, 22 - View_Text_Width("  1", 4096), 42},
      {"LF 1", 4096, BLACK_CI, 35, 42},
      {"-", 4096, BLACK_CI, b + 8, 42},
      {action, 4096, BLACK_CI, b + 33, 42},
      {" 12", 0x11000, BLACK_CI, 22 - View_Text_Width(" 12", 4096), 59},
      {"LF 2", 4096, BLACK_CI, 35, 59},
      {"B", 4096, BLACK_CI, b + 8, 59},
      {action, 4096, BLACK_CI, b + 33, 59},
      {"  3", 0x11000, BLACK_CI, 22 - View_Text_Width("  3", 4096), 76},
      {"Teil", 4096, BLACK_CI, 35, 76},
      {"@", 4096, BLACK_CI, b + 8, 76},
      {action, 4096, BLACK_CI, b + 33, 76},
      {"  4", 0x11000, BLACK_CI, 22 - View_Text_Width("  4", 4096), 93},
      {"ohne", 4096, BLACK_CI, 35, 93},
      {"C", 4096, BLACK_CI, b + 8, 93},
      {"keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)", 4096, RED_CI, b + 33, 93},
      {"  5", 0x11000, BLACK_CI, 22 - View_Text_Width("  5", 4096), 110},
      {wide, 4096, BLACK_CI, 35, 110},
      {"-", 4096, BLACK_CI, b + 8, 110},
      {action, 4096, BLACK_CI, b + 33, 110},
  };
  EXPECT_EQ(Texts(area_), want);
  // The column lines reach to 29 + 17 n.
  std::vector<std::vector<int>> lines;
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_LINE) lines.push_back({e->x0, e->y0, e->x1, e->y1});
  // Five load cases give 29 + 17 * 5 = 114 as the lower end of both column lines; the one right of
  // the group letters starts higher, at 12, between the headings.
  EXPECT_EQ(lines, (std::vector<std::vector<int>>{{10, 28, 600, 28}, {b, 28, b, 114}, {b + 22, 12, b + 22, 114}}));

  // Without load cases the lines end at 46; standard 5 has no short name.
  Reset_Load_Structure();
  Get_Load_Structure()->norm = 5;
  Draw_Lastfall_Overview(area_);
  EXPECT_EQ(Texts(area_).size(), 3u);
  lines.clear();
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_LINE) lines.push_back({e->y1});
  // The empty table keeps the height of one row, 29 + 17 = 46; the first entry is the line under
  // the headings at 28.
  EXPECT_EQ(lines, (std::vector<std::vector<int>>{{28}, {46}, {46}}));
}

// The picture covers modes 1, 2 and 999 and a load case without action.
TEST_F(LoadChecks, LoadCaseOverviewByScript) {
  EinwirkungNode* g = Action(1, 1, 2, 8, "Wind");
  Case(1, 1, 2, 1, g, nullptr, "Wind links");
  Case(2, 2, 2, 1, g, nullptr, "Wind rechts");
  Case(3, 3, 999, 2, g, nullptr, "abschnittsweise");
  Case(4, 4, 1, 1, nullptr, nullptr, "ohne Einwirkung");
  Show_And_Shoot(Show_Lastfall_Overview, "Übersicht über alle definierten Lastfälle", "lastfall_overview.png");
}

}  // namespace
