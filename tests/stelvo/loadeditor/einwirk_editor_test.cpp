// The main sheet "Verwaltung der Einwirkungen" driven by script: the bar's
// activity, new objects through the buttons, keys, remarks, the ways of
// leaving and what each leaves in the model and in the record.
#include "stelvo/loadeditor/einwirk_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "platform/window/help.h"
#include "platform/window/sheet_internal.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/nachweise/nachweis_module.h"

using namespace loadtest;

namespace {

int g_assistant_runs = 0;

class EinwirkEditor : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    g_assistant_runs = 0;
    Set_Einwirk_Editor_Assistant([] { ++g_assistant_runs; });
  }
  void TearDown() override {
    Set_Einwirk_Editor_Assistant(nullptr);
    Set_Lastfall_Import_Function(nullptr);
    EditorTest::TearDown();
  }
  // Runs the editor with a script that must be used up; its result.
  static int Run(Einwirk_Args* args, const std::string& script) {
    zktest::load_script(script);
    const int result = Edit_Einwirkungen(args);
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    return result;
  }
  static Einwirk_Args Args(int flags, int action = -1, int lastfall = -1, int imperfektion = -1) {
    Einwirk_Args a = *Default_Einwirk_Args();
    a.flags = flags;
    a.selected_einwirkung = action, a.selected_lastfall = lastfall, a.selected_imperfektion = imperfektion;
    return a;
  }
  static std::vector<std::string> Sheet_Texts() {
    std::vector<std::string> texts;
    for (const auto& t : zw::current_sheet()->texts) texts.push_back(t.text);
    return texts;
  }
};

const int kBar[] = {EINW_SCHEMES,   EINW_NEW_EINWIRKUNG, EINW_NEW_ORDNER, EINW_NEW_LASTFALL, EINW_NEW_IMPERFEKTION,
                    EINW_COMMENT,   EINW_DELETE,         EINW_DISPLAY,    EINW_OVERVIEW,     EINW_RENUMBER,
                    EINW_GROUP_NAMES, EINW_CHECK,        EINW_CANCEL,     EINW_HELP,         EINW_END,
                    EINW_IMPORT};

// Activity of the bar's buttons over the record's flags, the locked keys,
// the current object and the model.
TEST_F(EinwirkEditor, ButtonActivityTable) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  LastfallordnerNode* f = Folder(0, 0, nullptr, a, "F");
  LastfallNode* l = Case(1, 1, 1, 1, a, nullptr, "L");
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = m->number = 1;
  Load_Structure* s = Get_Load_Structure();
  enum Current { NONE, ACTION, FOLDER, CASE, IMPERF };
  int one_norm[] = {2};
  struct Row {
    int flags;
    Current current;
    int locked;  // the locked key of the current kind (-1 none)
    int event;
    int expected;
  } rows[] = {
      {0, NONE, -1, EINW_SCHEMES, 1},
      {0x1, NONE, -1, EINW_SCHEMES, -1},
      {0, NONE, -1, EINW_NEW_EINWIRKUNG, 1},
      {0x2, NONE, -1, EINW_NEW_EINWIRKUNG, -1},
      {0x400, NONE, -1, EINW_NEW_ORDNER, -1},
      {0, NONE, -1, EINW_NEW_LASTFALL, 1},
      {0x4, ACTION, -1, EINW_NEW_LASTFALL, -1},
      {0x80, NONE, -1, EINW_NEW_LASTFALL, -1},
      {0x80, IMPERF, -1, EINW_NEW_LASTFALL, -1},
      {0x80, ACTION, -1, EINW_NEW_LASTFALL, 1},
      {0x80, FOLDER, -1, EINW_NEW_LASTFALL, 1},
      {0x80, CASE, -1, EINW_NEW_LASTFALL, 1},
      {0x8, NONE, -1, EINW_NEW_IMPERFEKTION, -1},
      {0, NONE, -1, EINW_DELETE, -1},
      {0, ACTION, -1, EINW_DELETE, 1},
      {0x2, ACTION, -1, EINW_DELETE, -1},
      {0x200, ACTION, 1, EINW_DELETE, -1},
      {0, ACTION, 1, EINW_DELETE, 1},  // locked keys apply only with 0x200
      {0x200, ACTION, 7, EINW_DELETE, 1},
      {0x400, FOLDER, -1, EINW_DELETE, -1},
      {0x2 | 0x4 | 0x8, FOLDER, -1, EINW_DELETE, 1},
      {0x4, CASE, -1, EINW_DELETE, -1},
      {0x200, CASE, 1, EINW_DELETE, -1},
      {0x8, IMPERF, -1, EINW_DELETE, -1},
      {0x200, IMPERF, 1, EINW_DELETE, -1},
      {0x200, IMPERF, 2, EINW_DELETE, 1},
      {0x20, NONE, -1, EINW_DISPLAY, -1},  // one offered standard
      {0, NONE, -1, EINW_DISPLAY, 1},
      {0, NONE, -1, EINW_OVERVIEW, 1},
      {0, NONE, -1, EINW_CHECK, 1},
      {0, NONE, -1, EINW_RENUMBER, 1},
      {0xFFFF, NONE, -1, EINW_GROUP_NAMES, 1},
      {0xFFFF, NONE, -1, EINW_CANCEL, 1},
      {0xFFFF, NONE, -1, EINW_HELP, 1},
      {0xFFFF, NONE, -1, EINW_END, 1},
      {0, NONE, -1, EINW_IMPORT, 0},
  };
  for (const Row& r : rows) {
    Einwirk_Args args = Args(r.flags);
    args.norm_count = 1;
    args.norms = one_norm;
    args.locked_einwirkung = r.current == ACTION ? r.locked : -1;
    args.locked_lastfall = r.current == CASE ? r.locked : -1;
    args.locked_imperfektion = r.current == IMPERF ? r.locked : -1;
    Set_Editor_Args(&args);
    Clear_Current_Objects();
    if (r.current == ACTION) s->einwirkungen.current = a;
    if (r.current == FOLDER) s->ordner.current = f;
    if (r.current == CASE) s->lastfaelle.current = l;
    if (r.current == IMPERF) s->imperfektionen.current = m;
    EXPECT_EQ(Einwirk_Editor_Button_Activity(r.event), r.expected)
        << "flags " << r.flags << " current " << r.current << " event " << r.event;
  }
  Set_Editor_Args(nullptr);
  Clear_Current_Objects();
  // Remarks by the switch of the current object's kind.
  Set_Comment_Switches(1, 0, 1, 0);
  const std::pair<Current, int> remarks[] = {{NONE, -1}, {ACTION, 1}, {FOLDER, -1}, {CASE, 1}, {IMPERF, -1}};
  for (const auto& [current, expected] : remarks) {
    Clear_Current_Objects();
    if (current == ACTION) s->einwirkungen.current = a;
    if (current == FOLDER) s->ordner.current = f;
    if (current == CASE) s->lastfaelle.current = l;
    if (current == IMPERF) s->imperfektionen.current = m;
    EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_COMMENT), expected) << current;
  }
  Clear_Current_Objects();
  // The model: no imperfection types, an import function, nothing at all.
  s->imperfektion_types = 0;
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_NEW_IMPERFEKTION), -1);
  Set_Lastfall_Import_Function([](int, int) { return 0; });
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_IMPORT), 1);
  Reset_Load_Structure();
  for (int event : {EINW_OVERVIEW, EINW_CHECK, EINW_RENUMBER}) EXPECT_EQ(Einwirk_Editor_Button_Activity(event), -1);
}

// The sheet shows the activity before every wait: a new action makes the
// new-load-case button active under flag 0x80.
TEST_F(EinwirkEditor, SheetAppliesTheActivityBeforeEveryWait) {
  Action(1, 1, 1, 1, "G");
  Einwirk_Args args = Args(0x80 | 0x1 | 0x8);
  std::vector<std::vector<int>> seen;
  Probe() = [&] {
    std::vector<int> row;
    for (int event : kBar) row.push_back(zw::control_activity(event));
    seen.push_back(row);
  };
  EXPECT_EQ(Run(&args, "probe\nbutton 2\nprobe\n" + Shot("einwirk_editor_new_action.png") + "button 10\n"), 0);
  ASSERT_EQ(seen.size(), 2u);
  //                             1   2  7   3   4  18   5  17  8   6  14  9  10 11 12  13 (none: -2)
  const std::vector<int> first = {-1, 1, 1, -1, -1, -1, -1, 1, -1, 1, 1, -1, 1, 1, 1, -2};
  const std::vector<int> after = {-1, 1, 1, 1, -1, -1, 1, 1, -1, 1, 1, -1, 1, 1, 1, -2};
  EXPECT_EQ(seen[0], first);
  EXPECT_EQ(seen[1], after);
}

TEST_F(EinwirkEditor, EmptyModelRunsTheAssistantFirst) {
  EXPECT_EQ(Run(nullptr, "button 10\n"), 0);
  EXPECT_EQ(g_assistant_runs, 1);
  Action(1, 1, 1, 1, "G");
  EXPECT_EQ(Run(nullptr, "button 10\n"), 0);
  EXPECT_EQ(g_assistant_runs, 1);
}

// New objects through the bar: each is placed by the current object, gets
// its page and the input focus, and the model is checked after each step.
TEST_F(EinwirkEditor, NewObjectsThroughTheBar) {
  Einwirk_Args args = Args(0);
  Load_Structure* s = Get_Load_Structure();
  std::vector<std::string> steps;
  Probe() = [&] {
    std::string line = std::to_string(s->einwirkungen.count) + std::to_string(s->ordner.count) +
                       std::to_string(s->lastfaelle.count) + std::to_string(s->imperfektionen.count);
    for (const std::string& c : Calls()) line += " | " + c;
    steps.push_back(line);
  };
  Get_Einwirk_Editor_Memory()->ordner_type = 1;
  EXPECT_EQ(Run(&args, "probe\nbutton 2\nprobe\nbutton 7\nprobe\nbutton 3\nprobe\nbutton 4\nprobe\n"
                       "button 2\nbutton 3\nprobe\n" + Shot("einwirk_editor_tree.png") + "button 12\n"),
            1);
  const std::vector<std::string> expected = {
      "0000 | create",
      "1000 | leave | einwirkung neue Einwirkung | focus",
      "1100 | leave | ordner Ordner für Lastfälle | focus",
      "1110 | leave | lastfall neuer Lastfall | focus",
      "1111 | leave | imperfektion neue Imperfektion | focus",
      "2121 | leave | einwirkung neue Einwirkung | focus | leave | lastfall neuer Lastfall | focus",
  };
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(g_assistant_runs, 1);
  EinwirkungNode* a1 = s->einwirkungen.head;
  EinwirkungNode* a2 = a1->next;
  EXPECT_EQ(a1->type, 1);
  EXPECT_EQ(a2->type, 2);
  EXPECT_EQ(a2->number, 2);
  // The folder below the first action, of the remembered type; the first
  // load case in it (the folder was current), the second below the new
  // action.
  EXPECT_EQ(s->ordner.head->einwirkung, a1);
  EXPECT_EQ(s->ordner.head->type, 1);
  EXPECT_EQ(s->lastfaelle.head->ordner, s->ordner.head);
  EXPECT_EQ(s->lastfaelle.head->einwirkung, a1);
  EXPECT_EQ(s->lastfaelle.tail->einwirkung, a2);
  EXPECT_EQ(s->lastfaelle.tail->ordner, nullptr);
  // "Bearbeitung beenden": the keys of what was shown last.
  EXPECT_EQ(args.selected_einwirkung, a2->key);
  EXPECT_EQ(args.selected_lastfall, s->lastfaelle.tail->key);
  EXPECT_EQ(args.selected_imperfektion, -1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"release"}));
}

// "Bearbeitung abbrechen" and the close box: 0, the record as it was, the
// model with the changes.
TEST_F(EinwirkEditor, CancelKeepsTheRecordAndTheModelsChanges) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  Case(1, 1, 1, 1, a, nullptr, "L1");
  for (const char* end : {"button 10\n", "close\n"}) {
    Einwirk_Args args = Args(0, 1, 1, -1);
    EXPECT_EQ(Run(&args, std::string("button 2\nbutton 3\n") + end), 0) << end;
    EXPECT_EQ(args.selected_einwirkung, 1);
    EXPECT_EQ(args.selected_lastfall, 1);
    EXPECT_EQ(args.selected_imperfektion, -1);
  }
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 3);
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 3);
}

// Delete and the cursor keys through keyboard events.
TEST_F(EinwirkEditor, DeleteAndCursorKeys) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  Case(1, 1, 1, 1, a, nullptr, "L1");
  Case(2, 2, 1, 1, a, nullptr, "L2");
  Action(2, 2, 2, 1, "Q");
  Einwirk_Args args = Args(0x200, -1, 1);
  args.locked_lastfall = 1;
  EXPECT_EQ(Run(&args, "key Delete\nkey Down\nkey Delete\nanswer yes \"aktuellen Lastfall löschen?\"\n"
                       "key Up\nkey Up\n" + Shot("einwirk_editor_keys.png") + "button 12\n"),
            1);
  // L1 is locked: Delete asks nothing there; L2 went and the case before
  // it, L1, became current; then two rows up: the action, the root.
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->lastfaelle.count, 1);
  EXPECT_EQ(Trimmed(s->lastfaelle.head->name), "L1");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create", "lastfall L1", "lastfall L2", "leave", "lastfall L1",
                                               "einwirkung G", "root", "release"}));
  EXPECT_EQ(args.selected_einwirkung, -1);
  EXPECT_EQ(args.selected_lastfall, -1);
}

// The remarks dialog's title per kind of the current object; closing it
// keeps the remarks.
TEST_F(EinwirkEditor, RemarksTitlesPerKind) {
  Set_Comment_Switches(1, 1, 1, 1);
  EinwirkungNode* a = Action(3, 4, 1, 1, "Eigengewicht");
  a->tree_flags = TREE_ITEM_OPEN;
  Folder(0, 0, nullptr, a, "Ausbau");
  Case(5, 6, 1, 1, a, nullptr, "Decke");
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = 2, m->number = 7, m->type = 1;
  std::memcpy(m->name, Pad_Copy("Schiefstellung", EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  const std::string remarks = "button 18\n";
  Einwirk_Args args = Args(0, 3);
  EXPECT_EQ(Run(&args, remarks + "sheet \"Anmerkungen zur Einwirkung 4: Eigengewicht\"\nclose\n"
                        "key Down\n" + remarks + "sheet \"Anmerkungen zum Lastfallordner Ausbau\"\nclose\n"
                        "key Down\n" + remarks + "sheet \"Anmerkungen zum Lastfall 6: Decke\"\nclose\n"
                        "key Down\nkey Down\n" + remarks +
                        "sheet \"Anmerkungen zur Imperfektion 7: Schiefstellung\"\nclose\nbutton 12\n"),
            1);
  EXPECT_EQ(args.selected_imperfektion, 2);
  EXPECT_EQ(a->comment, nullptr);
}

// The limit of load cases is warned once on leaving, either way.
TEST_F(EinwirkEditor, LimitWarningOnceOnLeaving) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  for (int k = 1; k <= 5; ++k) Case(k, k, 1, 1, a, nullptr, "L");
  Set_Lastfall_Limit(5, "STELVO");
  EXPECT_EQ(Run(nullptr, "button 12\n"), 1);  // five: no warning
  const std::string warning = "answer ok \"Lastfälle auf maximal 5. Es sind aktuell 6 Lastfälle definiert.\"\n";
  EXPECT_EQ(Run(nullptr, "button 3\nbutton 12\n" + warning), 1);
  EXPECT_EQ(Run(nullptr, "button 10\n" + warning), 0);
}

TEST_F(EinwirkEditor, FullScreenFlag) {
  Action(1, 1, 1, 1, "G");
  Einwirk_Args args = Args(EARGS_FULL_SCREEN, 1);
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1, ox = -1, oy = -1;
  bool movable = true;
  Probe() = [&] {
    const auto* sheet = zw::current_sheet();
    x0 = sheet->x0, y0 = sheet->y0, x1 = sheet->x1, y1 = sheet->y1, movable = sheet->movable;
    Einwirk_Editor_Origin(&ox, &oy);
  };
  EXPECT_EQ(Run(&args, "probe\n" + Shot("einwirk_editor_full_screen.png") + "button 12\n"), 1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(x1, NPIXEL_X - 1);
  EXPECT_EQ(y1, NPIXEL_Y - 1);
  EXPECT_FALSE(movable);
  EXPECT_EQ(ox, (NPIXEL_X - EINW_SHEET_WIDTH) / 2);
  EXPECT_EQ(oy, (NPIXEL_Y - EINW_SHEET_HEIGHT) / 2);
  EXPECT_EQ(args.selected_einwirkung, 1);
}

// With design checks in the check module a note says so beside its picture.
TEST_F(EinwirkEditor, NoteOnExistingChecks) {
  Action(1, 1, 1, 1, "G");
  std::vector<std::string> texts;
  Probe() = [&] { texts = Sheet_Texts(); };
  EXPECT_EQ(Run(nullptr, "probe\nbutton 10\n"), 0);
  const std::string note = "Es sind bereits Nachweise definiert!";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), note), 0);
  Create_NachweisNode();
  EXPECT_EQ(Run(nullptr, "probe\n" + Shot("einwirk_editor_checks_note.png") + "button 10\n"), 0);
  Free_All_Nachweise();
  const std::vector<std::string> expected = {note,
                                             "Wenn Sie bei den Einwirkungen und",
                                             "Lastfällen strukturelle oder inhaltliche",
                                             "Änderungen vornehmen, sollten Sie die",
                                             "Extremalbildungsvorschriften und",
                                             "Lastkollektive der bereits beschriebenen",
                                             "Nachweise überprüfen."};
  auto at = std::find(texts.begin(), texts.end(), note);
  ASSERT_NE(at, texts.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 7), expected);
}

// The import button runs the host's function with the sheet's corner and
// builds the tree anew.
TEST_F(EinwirkEditor, ImportButton) {
  static int import_x = 0, import_y = 0;
  Set_Lastfall_Import_Function([](int x, int y) {
    import_x = x, import_y = y;
    Case(9, 9, 1, 1, Get_Load_Structure()->einwirkungen.head, nullptr, "importiert");
    return 1;
  });
  Action(1, 1, 1, 1, "G");
  int activity = 0, item = 0;
  Probe() = [&] {
    activity = zw::control_activity(EINW_IMPORT);
    if (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head) item = l->tree_item;
  };
  EXPECT_EQ(Run(nullptr, "probe\n" + Shot("einwirk_editor_import.png") + "button 13\nprobe\nbutton 12\n"), 1);
  EXPECT_EQ(activity, 1);
  EXPECT_NE(item, 0);
  EXPECT_EQ(import_x, (NPIXEL_X - EINW_SHEET_WIDTH) / 2);
  EXPECT_EQ(import_y, NPIXEL_Y / 2 - EINW_SHEET_HEIGHT / 2);
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 1);
}

}  // namespace

namespace {

// A click on a tree row shows the row's page and makes its node current;
// the pages' controls report their events to the pages.
TEST_F(EinwirkEditor, TreeClicksAndPageEvents) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  static Editor_Page_Hooks hooks;
  hooks = *Recording_Hooks();
  hooks.create_pages = [] {
    int x, y;
    Einwirk_Editor_Origin(&x, &y);
    Add_Single_Button_to_PS(x + 72 + 300, y + 450, 1, 30, "Seite", nullptr, 0);
    Page_Calls().push_back("create");
  };
  Set_Editor_Page_Hooks(&hooks);
  const EinwirkungNode* current = nullptr;
  Probe() = [&] { current = Get_Load_Structure()->einwirkungen.current; };
  // The second row of the tree (the action) lies one row (18 pixels) below
  // the root's, in the sheet centred on the screen.
  const int row_x = (NPIXEL_X - EINW_SHEET_WIDTH) / 2 + 80, row_y = NPIXEL_Y / 2 - EINW_SHEET_HEIGHT / 2 + 81 + 18;
  EXPECT_EQ(Run(nullptr, "click " + std::to_string(row_x) + " " + std::to_string(row_y) +
                             "\nprobe\nbutton 30\nbutton 12\n"),
            1);
  EXPECT_EQ(current, a);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create", "einwirkung G", "event 30", "release"}));
}

}  // namespace

namespace {

// The bar's buttons that open the editor's other sheets open them, each
// closed again by its close box; help shows the editor's help key (the
// headless help window does not wait).
TEST_F(EinwirkEditor, BarButtonsOpenTheirSheets) {
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  Case(1, 1, 1, 1, a, nullptr, "L1");
  Set_Editor_Help_Key("XEINW_PROBE");
  const std::pair<int, const char*> sheets[] = {
      {EINW_SCHEMES, "Import / Export"},
      {EINW_RENUMBER, "Objekte neu durchnumerieren"},
      {EINW_OVERVIEW, "Übersicht über alle definierten Lastfälle"},
      {EINW_CHECK, "Überprüfung des aktuellen Zustandes"},
      {EINW_GROUP_NAMES, "Bezeichnungen der alternativen Gruppen"},
      {EINW_DISPLAY, "Darstellungsoptionen"},
  };
  std::string script;
  for (const auto& [button, title] : sheets)
    script += "button " + std::to_string(button) + "\nsheet \"" + title + "\"\nclose\nsheet \"Verwaltung\"\n";
  EXPECT_EQ(Run(nullptr, script + "button 11\nbutton 10\n"), 0);
  EXPECT_EQ(zw::last_help_key(), "XEINW_PROBE");
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 1);
}

}  // namespace
