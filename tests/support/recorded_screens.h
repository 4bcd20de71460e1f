// The screens of core's services, of the check module's generation and of
// the frame run, recorded instead of drawn, for the tests of libraries that
// link no window: the status lines, message boxes and questions a run would
// show, the lists it would hand to the viewer and the error file it would
// open. A message box or question the test did not take fails the test when
// the recorder ends, as an unanswered box fails a scripted screen, unless the
// test expects boxes it does not look at; the keys
// of the generation's poll come from the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "stelvo/core/screen_hooks.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/nachweise/nachweis_screen_hooks.h"

namespace zktest {

struct Screen_Record {
  std::vector<std::string> status;     // every status line, oldest first
  std::vector<std::string> messages;   // each box or question: title (if any) and lines, joined by "\n"
  std::vector<std::string> lists;      // the list files handed to the viewer
  int error_files = 0;                 // how often the engine's error file was to be shown
  int engine_boxes = 0;                // how often the engine ran under its busy box
  std::deque<int> keys;                // what the generation's key poll hands out, first first
  int answer = 0;                      // the answer to every question (1 yes)
  bool boxes_expected = false;         // boxes the test neither takes nor fails on

  // The last status line, "" when there was none.
  std::string last_status() const { return status.empty() ? std::string() : status.back(); }
  // Takes the first message that contains `text`; false when none does.
  bool take_message(const std::string& text) {
    for (auto it = messages.begin(); it != messages.end(); ++it)
      if (it->find(text) != std::string::npos) {
        messages.erase(it);
        return true;
      }
    return false;
  }
};

namespace recorded_detail {

inline Screen_Record*& active() {
  static Screen_Record* record = nullptr;
  return record;
}

inline std::string joined(const char* title, const char* const* lines, int count) {
  std::string text = title ? title : "";
  for (int i = 0; i < count; ++i) {
    if (!text.empty()) text += "\n";
    text += lines[i] ? lines[i] : "";
  }
  return text;
}

inline void status_line(const char* text) { active()->status.push_back(text ? text : ""); }
inline void message_box(const char* title, const char* const* lines, int count, int) {
  active()->messages.push_back(joined(title, lines, count));
}
inline int question(const char* const* lines, int count, int, int) {
  active()->messages.push_back(joined(nullptr, lines, count));
  return active()->answer;
}
inline int list_view(const char*, const char* file) {
  active()->lists.push_back(file ? file : "");
  return 0;
}
inline int engine_box(const std::function<int()>& run) {
  ++active()->engine_boxes;
  return run();
}
inline int error_file() {
  ++active()->error_files;
  return 0;
}
inline int key() {
  std::deque<int>& keys = active()->keys;
  if (keys.empty()) return -1;
  const int k = keys.front();
  keys.pop_front();
  return k;
}

}  // namespace recorded_detail

// Installs the recording screens for its lifetime and puts back what was
// installed before.
class Recorded_Screens : public Screen_Record {
 public:
  Recorded_Screens()
      : core_(Core_Screens()), frame_(Frame_Screens()), nachweis_(Nachweis_Screens()), outer_(recorded_detail::active()) {
    namespace d = recorded_detail;
    d::active() = this;
    Core_Screen_Hooks core{};
    core.status_line = d::status_line;
    core.message_box = d::message_box;
    core.question = d::question;
    Set_Core_Screen_Hooks(core);
    Set_Frame_Screen_Hooks(Frame_Screen_Hooks{d::list_view, d::engine_box, d::error_file});
    Nachweis_Screen_Hooks nachweis{};
    nachweis.key = d::key;
    Set_Nachweis_Screen_Hooks(nachweis);
  }
  ~Recorded_Screens() {
    if (!boxes_expected)
      for (const std::string& m : messages) ADD_FAILURE() << "a message no test expected: " << m;
    Set_Core_Screen_Hooks(core_);
    Set_Frame_Screen_Hooks(frame_);
    Set_Nachweis_Screen_Hooks(nachweis_);
    recorded_detail::active() = outer_;
  }
  Recorded_Screens(const Recorded_Screens&) = delete;
  Recorded_Screens& operator=(const Recorded_Screens&) = delete;

 private:
  Core_Screen_Hooks core_;
  Frame_Screen_Hooks frame_;
  Nachweis_Screen_Hooks nachweis_;
  Screen_Record* outer_;  // a recorder this one stands inside, which takes over again
};

}  // namespace zktest
