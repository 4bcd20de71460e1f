// Set-up of the tests of the editor's main sheet and its deletions: page
// hooks that only record which page operation happened on which node, and a
// script verb "probe" that runs the test's function while a sheet waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/window/zelkwin.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/page_dispatch.h"

namespace loadtest {

inline std::vector<std::string>& Page_Calls() {
  static std::vector<std::string> calls;
  return calls;
}
inline std::function<void(int)>& Page_Event_Probe() {
  static std::function<void(int)> probe;
  return probe;
}

inline const Editor_Page_Hooks* Recording_Hooks() {
  static const Editor_Page_Hooks hooks = [] {
    Editor_Page_Hooks h{};
    // Like the real pages, a shown page makes its node current and selects
    // its keys; an information page leaves nothing current.
    h.show_einwirkung = [](EinwirkungNode* n) {
      Page_Calls().push_back("einwirkung " + Trimmed(n->name));
      Set_Current_Object(n, nullptr, nullptr, nullptr);
      Select_Keys(n->key, -1, -1);
    };
    h.show_ordner = [](LastfallordnerNode* n) {
      Page_Calls().push_back("ordner " + Trimmed(n->name));
      Set_Current_Object(nullptr, n, nullptr, nullptr);
      Select_Keys(n->einwirkung ? n->einwirkung->key : -1, -1, -1);
    };
    h.show_lastfall = [](LastfallNode* n) {
      Page_Calls().push_back("lastfall " + Trimmed(n->name));
      Set_Current_Object(nullptr, nullptr, n, nullptr);
      Select_Keys(n->einwirkung ? n->einwirkung->key : -1, n->key, -1);
    };
    h.show_imperfektion = [](ImperfektionNode* n) {
      Page_Calls().push_back("imperfektion " + Trimmed(n->name));
      Set_Current_Object(nullptr, nullptr, nullptr, n);
      Select_Keys(-1, -1, n->key);
    };
    h.show_ohne_nachweis_info = [] {
      Page_Calls().push_back("ohne");
      Clear_Current_Objects();
      Select_Keys(-1, -1, -1);
    };
    h.show_root_info = [] {
      Page_Calls().push_back("root");
      Clear_Current_Objects();
      Select_Keys(-1, -1, -1);
    };
    h.create_pages = [] { Page_Calls().push_back("create"); };
    h.leave_page = [] { Page_Calls().push_back("leave"); };
    h.show_empty = [] {
      Page_Calls().push_back("empty");
      Clear_Current_Objects();
      Select_Keys(-1, -1, -1);
    };
    h.handle_page_event = [](int event) {
      Page_Calls().push_back("event " + std::to_string(event));
      if (Page_Event_Probe()) Page_Event_Probe()(event);
    };
    h.focus_name = [] { Page_Calls().push_back("focus"); };
    h.release_pages = [] { Page_Calls().push_back("release"); };
    return h;
  }();
  return &hooks;
}

// The function run by the script step "probe" (the verb is known to every
// script once this header is used).
inline std::function<void()>& Probe() {
  static std::function<void()> probe;
  return probe;
}
inline void Register_Probe_Verb() {
  static const bool registered = [] {
    zw::register_verb("probe", [](const zw::ScriptStep&, const std::string&) {
      if (Probe()) Probe()();
      return true;
    });
    return true;
  }();
  (void)registered;
}

// A clean model, the recording hooks, the default record, nothing current
// and no tree around every test.
class EditorTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    Register_Probe_Verb();
    while (hitkey() != -1) getkey();
    Page_Calls().clear();
    Page_Event_Probe() = nullptr;
    Probe() = nullptr;
    Set_Editor_Page_Hooks(Recording_Hooks());
    Set_Editor_Args(nullptr);
    Reset_Einwirk_Editor_Memory();
    Clear_Current_Objects();
    Clear_Ohne_Nachweis_Page_Shown();
    Get_Load_Structure()->norm = 0;
    Get_Load_Structure()->imperfektion_types = 3;
  }
  void TearDown() override {
    Probe() = nullptr;
    Page_Event_Probe() = nullptr;
    Delete_Load_Tree();
    Clear_Current_Objects();
    Set_Editor_Page_Hooks(nullptr);
    Set_Editor_Args(nullptr);
    LoadTest::TearDown();
  }
  // The calls recorded since the last look, then forgotten.
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    calls.swap(Page_Calls());
    return calls;
  }
  static std::string Shot(const char* name) {
    return "screenshot \"" + zktest::screenshot_path("loadeditor", name) + "\"\n";
  }
};

}  // namespace loadtest
