// A check module for the editor's tests: the three types of
// "editor.def" (10 with two object lists and dependent options, 20 a
// serviceability type with envelope rules only, 30 a combination type with
// three object lists), a load structure of G, an imposed load and wind, and
// a probe button whose callback a test sets to look at the editor while it
// runs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise_dialoge/editor_pictures.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise_dialoge/nachweis_editor.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace zktest {

inline std::function<void()>& editor_probe() {
  static std::function<void()> probe;
  return probe;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    open_headless_screen();
    while (hitkey() != -1) getkey();  // keys other tests left
    Forget_Nachweis_Tree_Palettes();  // the new screen's palette
    Reset_Nachweis_Tree();
    Free_Nachweis_Types();
    Free_All_Nachweise();
    Reset_Factor_Tables();
    char tmpl[] = "/tmp/zk_nachweis_editor_XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", dir_.c_str(), 1);
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the editor's pictures
    std::ofstream(dir_ + "/editor.def", std::ios::binary) << fixture("nachweise", "editor.def");
    Reset_Nachweis_Settings();
    Set_Nachweis_Def_File("editor.def");
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    ASSERT_NE(Find_Nachweis_Typ(30), nullptr);
    Set_Nachweis_Hook_A(1);
    Load_Structure(true);
    ASSERT_EQ(Add_Nachweis_Editor_Button("", "Probe", [] {
                if (editor_probe()) editor_probe()();
              }),
              1);
    editor_probe() = nullptr;
  }
  void TearDown() override {
    editor_probe() = nullptr;
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfaelle(0);
    Reset_Nachweis_Settings();
    std::remove((dir_ + "/editor.def").c_str());
    ::rmdir(dir_.c_str());
    close_headless_screen();
  }

  // G (load case 1), an imposed load (2) and wind (3, 4 in alternative group A).
  static void Load_Structure(bool with_cases) {
    Init_Flat_Einwirkungen(3);
    Add_Flat_Einwirkung(1, "Eigengewicht", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "Nutzlast", 2, 0, 0, 0, 0);
    Add_Flat_Einwirkung(3, "Wind", 2, 7, 0, 0, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(with_cases ? 4 : 0);
    if (with_cases) {
      Add_Flat_Lastfall(1, "G", 0, 0);
      Add_Flat_Lastfall(2, "Q", 1, 0);
      Add_Flat_Lastfall(3, "W links", 2, 1);
      Add_Flat_Lastfall(4, "W rechts", 2, 1);
    }
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();
  }

  static NachweisNode* Add_Check(int number, const char* name, int type) {
    NachweisNode* c = Create_NachweisNode();
    c->number = number;
    std::snprintf(c->name, sizeof c->name, "%-50s", name);
    c->type = Find_Nachweis_Typ(type);
    c->type_number = type;
    c->flags = NACHWEIS_AKTIV;
    for (int i = 0; c->type && i < NACHWEIS_DATA_WORDS; ++i) c->data[i] = c->type->props[i].def;
    c->tree_flags = 2;
    return c;
  }
  static Extremierungsvorschrift* Add_Rule(NachweisNode* c, int number, int kind) {
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(c);
    r->number = number;
    std::snprintf(r->name, sizeof r->name, "%-30s", "Regel");
    r->kind = kind;
    r->rule = r->default_rule = 2;
    r->basis = 1;
    c->n_extr++;
    return r;
  }
  // A combination with lines of (load case, psi, gamma).
  static LastkollektivNode* Add_Lkom(NachweisNode* c, int number, std::initializer_list<std::array<double, 3>> lines) {
    LastkollektivNode* l = Create_LastkollektivNode(c);
    l->number = number;
    std::snprintf(l->name, sizeof l->name, "%-30s", ("LK " + std::to_string(number)).c_str());
    l->line_count = static_cast<int>(lines.size());
    l->lines = static_cast<Lastkollektivfaktor*>(QMUCalloc(QMU_TAG, lines.size() + 1, sizeof(Lastkollektivfaktor)));
    int k = 0;
    for (const auto& f : lines) l->lines[k++] = {static_cast<int>(f[0]), 0, f[1], f[2], f[1] * f[2]};
    c->n_lkom++;
    return l;
  }
  static Generierungsvorschrift* Add_Gen(NachweisNode* c, int number, int generated) {
    Generierungsvorschrift* g = Create_Generierungsvorschrift(c);
    g->number = number;
    std::snprintf(g->name, sizeof g->name, "%-30s", "Generierung");
    g->generated = generated;
    c->n_gen++;
    return g;
  }

  // Runs the editor with the record's words and a script; its result.
  static int Run(Nachweis_Editor_Args* args, const std::string& script) {
    load_script(script);
    const int result = Edit_Nachweise(args);
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    return result;
  }
  // Runs a script that must fail (a cell that does not take a value); the
  // sheets and the editor's state are put back afterwards.
  static bool Run_Fails(Nachweis_Editor_Args* args, const std::string& script) {
    load_script(script);
    bool failed = false;
    try {
      Edit_Nachweise(args);
    } catch (const ScriptFailed&) {
      failed = true;
    }
    zw::reset_sheets();
    Release_All_View_Areas();
    Clear_Nachweis_Tree(0);
    Reset_Nachweis_Tree();
    *Nachweis_Current_Records() = {};
    Reset_Nachweis_Editor_State();
    zw::clear_script();
    return failed;
  }
  static Nachweis_Editor_Args Args(int flags, int check, int rule, int combination, int generation = -1) {
    Nachweis_Editor_Args a = *Default_Nachweis_Editor_Args();
    a.word[0] = flags, a.word[1] = check, a.word[2] = rule, a.word[3] = combination, a.word[4] = generation;
    return a;
  }
  static std::string Shot(const char* name) { return "screenshot \"" + screenshot_path("nachweise", name) + "\"\n"; }

  std::string dir_;
};

}  // namespace zktest
