// Reports to the installed screens, or to standard error without them.
#include "stelvo/core/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/codepage.h"

#include "stelvo/core/screen_hooks.h"

void Write_Error_Output(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the second pass needs its own copy of the argument list.
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // An empty or failed format gives an empty text, and the second pass is then skipped.
  std::string text(n > 0 ? size_t(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  // The text is converted after formatting, so that arguments inserted by the format are turned
  // into UTF-8 as well.
  std::fputs(rt::to_utf8(rt::CodePage::Cp850, text).c_str(), stderr);
}

namespace {

void Write_Lines(const char* title, const char* const* lines, int count) {
  if (title && *title) Write_Error_Output("%s:\n", title);
  for (int i = 0; i < count; ++i) Write_Error_Output("%s\n", lines[i] ? lines[i] : "");
}

}  // namespace

void Report_Status(const char* text) {
  if (Core_Screens().status_line) {
    Core_Screens().status_line(text ? text : "");
    return;
  }
  Write_Error_Output("%s\n", text ? text : "");
}

namespace {

// The boxes gathered while a collection is open: each distinct box once, in
// the order they came, with the highest symbol among them.
struct Collected_Boxes {
  // Number of open collections; above 0 Report_Box gathers instead of showing.
  int depth = 0;
  int symbol = 0;
  // Each box is its title, empty when there was none, followed by its lines.
  std::vector<std::vector<std::string>> boxes;
};

Collected_Boxes& collected() {
  static Collected_Boxes c;
  return c;
}

void Show_Box(const char* title, const char* const* lines, int count, int symbol) {
  if (Core_Screens().message_box) {
    Core_Screens().message_box(title, lines, count, symbol);
    return;
  }
  Write_Lines(title, lines, count);
}

}  // namespace

void Begin_Report_Collection() { ++collected().depth; }

void End_Report_Collection() {
  Collected_Boxes& c = collected();
  // An end without a begin is ignored, and an inner end only lowers the depth.
  if (c.depth == 0 || --c.depth > 0) return;
  std::vector<std::vector<std::string>> boxes;
  // The shared record is emptied before anything is shown, so a collection begun while the box is
  // up starts afresh.
  boxes.swap(c.boxes);
  const int symbol = c.symbol;
  c.symbol = 0;
  if (boxes.empty()) return;
  // A single message appears under its own title, just as it would without a collection.
  if (boxes.size() == 1) {
    std::vector<const char*> lines;
    for (size_t i = 1; i < boxes[0].size(); ++i) lines.push_back(boxes[0][i].c_str());
    Show_Box(boxes[0][0].empty() ? nullptr : boxes[0][0].c_str(), lines.data(), int(lines.size()), symbol);
    return;
  }
  // One box for them all: each message under its title, a blank line between.
  std::vector<std::string> text;
  // Two boxes, title A with line x and an untitled one with line y, become "2 Meldungen:", "",
  // "A:", "x", "", "y".
  text.push_back(std::to_string(boxes.size()) + " Meldungen:");
  for (const auto& box : boxes) {
    text.emplace_back();
    if (!box[0].empty()) text.push_back(box[0] + ":");
    text.insert(text.end(), box.begin() + 1, box.end());
  }
  // The pointers are taken only once text is complete; a growing vector would move its strings and
  // leave them dangling.
  std::vector<const char*> lines;
  for (const std::string& line : text) lines.push_back(line.c_str());
  Show_Box("MELDUNGEN", lines.data(), int(lines.size()), symbol);
}

void Report_Box(const char* title, const char* const* lines, int count, int symbol) {
  Collected_Boxes& c = collected();
  if (c.depth > 0) {
    // Title and lines are copied, since the box is shown only after this call has returned and the
    // caller's pointers may be gone by then.
    std::vector<std::string> box{title ? title : ""};
    for (int i = 0; i < count; ++i) box.emplace_back(lines[i] ? lines[i] : "");
    // Boxes are the same when title and all lines match. The symbol is not compared, but a
    // repeated box can still raise the highest one below.
    if (std::find(c.boxes.begin(), c.boxes.end(), box) == c.boxes.end()) c.boxes.push_back(std::move(box));
    c.symbol = std::max(c.symbol, symbol);
    return;
  }
  Show_Box(title, lines, count, symbol);
}

void Report_Box(const char* title, std::initializer_list<const char*> lines, int symbol) {
  Report_Box(title, lines.begin(), static_cast<int>(lines.size()), symbol);
}

// Without a question hook the lines go to standard error and the answer is 0, even when
// default_yes is set.
int Report_Question(const char* const* lines, int count, int symbol, int default_yes) {
  if (Core_Screens().question) return Core_Screens().question(lines, count, symbol, default_yes);
  Write_Lines(nullptr, lines, count);
  std::fputs("(no)\n", stderr);
  return 0;
}

int Report_Question(std::initializer_list<const char*> lines, int symbol, int default_yes) {
  return Report_Question(lines.begin(), static_cast<int>(lines.size()), symbol, default_yes);
}

void Exit_Memory_Shortage() {
  // Shown at once, whatever is being collected: the program ends here.
  collected().depth = 0;
  Report_Box(nullptr, {"Die Aktion erfordert eine Speicherkapazität, die",
                       "vom Rechner zur Zeit nicht zur Verfügung gestellt",
                       "wird. Die Sitzung muß leider abgebrochen werden."});
  // A session ended for want of memory is a failure, never a normal end.
  std::exit(2);
}
