// Help files (plain text keyed by topic) and the help window.
#include "platform/window/help.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/paths.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"

namespace zw {
namespace {

std::vector<std::string> g_files;
std::string g_last_key = "?";

constexpr size_t kMaxLine = 4096;
constexpr size_t kMaxLines = 100000;

std::string strip(const std::string& t) {
  size_t a = t.find_first_not_of(" \t\r"), b = t.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// Reads the topics of one file; a missing file has none.
void read_file(const std::string& name, std::vector<HelpTopic>& out) {
  FILE* f = rt::fopen(name.c_str(), "rb");
  if (!f) {
    trace("help", "missing file " + name);
    return;
  }
  std::string line;
  size_t count = 0;
  HelpTopic* cur = nullptr;
  bool want_title = false;
  auto take = [&](std::string l) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("@TOPIC", 0) == 0) {
      out.push_back(HelpTopic{strip(l.substr(6)), "", {}});
      cur = &out.back();
      want_title = true;
      return;
    }
    if (!cur) return;  // text before the first topic is a comment
    if (want_title) {
      cur->title = strip(l);
      want_title = false;
      return;
    }
    cur->lines.push_back(l);
  };
  int ch;
  while ((ch = std::fgetc(f)) != EOF && count < kMaxLines) {
    if (ch == '\n') {
      take(line);
      line.clear();
      ++count;
    } else if (line.size() < kMaxLine) {
      line.push_back(static_cast<char>(ch));
    }
  }
  if (!line.empty()) take(line);
  std::fclose(f);
  // trailing empty lines of each topic are dropped
  for (auto& t : out)
    while (!t.lines.empty() && strip(t.lines.back()).empty()) t.lines.pop_back();
}

std::string lower(std::string t) {
  for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

std::vector<HelpTopic> help_topics() {
  std::vector<HelpTopic> all;
  for (const auto& f : g_files) read_file(f, all);
  return all;
}

bool find_help_topic(const std::string& key, HelpTopic& out) {
  std::vector<HelpTopic> all = help_topics();
  for (auto& t : all)
    if (t.key == key) {
      out = t;
      return true;
    }
  std::string lk = lower(key);
  for (auto& t : all)
    if (lower(t.key) == lk) {
      out = t;
      return true;
    }
  return false;
}

void reset_help() {
  g_files.clear();
  g_last_key = "?";
}

std::string last_help_key() { return g_last_key; }

}  // namespace zw

using namespace zw;

void Init_Helpview(const char* path, const char* file) {
  g_files.clear();
  if (!file || !*file) return;
  std::string name = path && *path ? std::string(path) + "\\" + file : std::string(file);
  g_files.push_back(name);
}

void Append_Helpfile(const char* file) {
  if (!file || !*file) return;
  // Names that differ only in case or separators are one file: its topics
  // are listed once.
  auto same = [](const std::string& name) { return std::filesystem::path(rt::map_path(name)).lexically_normal(); };
  const std::filesystem::path mapped = same(file);
  for (const std::string& f : g_files)
    if (same(f) == mapped) return;
  g_files.emplace_back(file);
}

namespace {

constexpr int kIndexList = 2;  // the index's list of topics
// The id of a topic window's "Inhalt" button, which shows the index; far
// from the ids of the sheets that open help, so that a script's "button"
// step meant for them never lands here.
constexpr int kIndexButton = 30001;

// Whether a headless index waits for the user: when the script's next step
// is one of the user's actions rather than a look at the screen.
bool index_scripted() {
  const ScriptStep* st = peek_step();
  if (!st) return false;
  static const char* const actions[] = {"click", "dclick", "press", "move", "key", "type", "wheel"};
  return std::find(std::begin(actions), std::end(actions), st->verb) != std::end(actions);
}

}  // namespace

void Helpview(const char* key) {
  std::string k = key ? key : "";
  g_last_key = k;
  HelpTopic topic;
  std::vector<HelpTopic> topics;
  const bool index = k.empty();
  if (index) {
    topic.key = "";
    topic.title = "Inhalt";
    topics = help_topics();
  } else if (!find_help_topic(k, topic)) {
    topic.title = k;
    topic.lines = {"Zu diesem Thema ist keine Hilfe vorhanden."};
  }
  trace("help", index ? std::string("(index)") : k);
  ensure_screen();

  // The window: title, the text lines (the index: a list of the topics, a
  // chosen one is shown in its own window), a close button.
  int lines = static_cast<int>(std::min<size_t>(index ? topics.size() : topic.lines.size(), 30));
  int line_h = 16;
  int w = std::min(NPIXEL_X - 20, 560);
  int h = std::min(NPIXEL_Y - 20, 90 + std::max(lines, 1) * line_h);
  int x0 = std::max(0, (NPIXEL_X - w) / 2), y0 = std::max(0, (NPIXEL_Y - h) / 2);
  Define_Prop_Sheet(x0, y0, x0 + w - 1, y0 + h - 1, 1, 0, ("Hilfe: " + topic.title).c_str(), 2, 0);
  int picked = -1;
  if (index) {
    const int rows = std::max(1, (h - 70) / Inquire_Stringlist_Row_Height());
    const int list = Add_Stringlist_to_PS(x0 + 10, y0 + 30, topics.empty() ? -1 : 1, kIndexList,
                                          std::max(10, (w - 40) / 8), rows, static_cast<int>(topics.size()), &picked);
    for (const auto& t : topics) Fill_Stringlist_of_PS(list, BLACK_CI, (t.title.empty() ? t.key : t.title).c_str());
  } else {
    Draw_Funny_Area_to_PS(1, x0 + 8, y0 + 28, x0 + w - 9, y0 + h - 40, 0);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0 + 10, y0 + 30, x0 + w - 11, y0 + h - 42);
    pxFgc(GetQMUColor(-8));
    pxRect(x0 + 9, y0 + 29, x0 + w - 10, y0 + h - 41);
    Pop_RFont(0x1000);
    pxFgc(GetQMUColor(-9));
    for (int i = 0; i < lines; ++i)
      pxText(x0 + 14, y0 + 44 + i * line_h, topic.lines[i].c_str(), static_cast<int>(topic.lines[i].size()));
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
  }
  Add_Single_Button_to_PS(x0 + w / 2 - 18, y0 + h - 32, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  if (!index) Add_Single_Button_to_PS(x0 + 14, y0 + h - 32, 1, kIndexButton, " Inhalt ", nullptr, 0);
  Set_Windows_Break_Button(1);
  Set_Windows_OK_Button(1);
  Activate_Prop_Sheet();
  bool to_index = false;  // a topic's "Inhalt" was pressed
  if (headless() && !(index && index_scripted())) {
    // Let the script look at the window (and go from a topic to the index),
    // then put the screen back.
    while (const ScriptStep* st = peek_step()) {
      if (!index && st->verb == "button" && st->args.size() == 1 && st->args[0] == std::to_string(kIndexButton)) {
        to_index = Edit_Prop_Sheet() == kIndexButton;
        break;
      }
      if (st->verb != "screenshot" && st->verb != "status") break;
      ScriptStep copy = *st;
      pop_step();
      run_immediate_step(copy);
    }
  } else {
    for (int code; (code = Edit_Prop_Sheet()) != 1;) {
      if (code == kIndexButton) {
        to_index = true;
        break;
      }
      // A topic chosen in the index opens over it; the index stays.
      if (code == kIndexList && picked >= 0 && picked < static_cast<int>(topics.size())) {
        Helpview(topics[static_cast<size_t>(picked)].key.c_str());
        g_last_key = "";
      }
      // Headless, the index closes when the script goes on elsewhere.
      const ScriptStep* next = peek_step();
      if (headless() && !index_scripted() && !(next && next->verb == "button")) break;
    }
  }
  Undefine_Prop_Sheet();
  if (to_index) Helpview(nullptr);
}
