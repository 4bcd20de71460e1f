// The headless script: parsing, the step queue and the steps that become
// events (format in headless.h).
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/desktop/qmu.h"
#include "platform/window/internal.h"
#include "platform/window/keyboard.h"
#include "platform/window/message.h"

namespace zw {
namespace {

// The script's steps, whether it runs, the verbs' handlers, the failure
// handler, the sheet's name for messages, and the time a wait lasts to.
struct Script_State {
  std::deque<ScriptStep> steps;
  // Stays true when the queue runs empty; clear_script resets it. An active script with no steps
  // is therefore a different state from having no script.
  bool active = false;
  std::map<std::string, VerbHandler> handlers;
  FailureHandler failure;
  std::function<std::string()> sheet_name;
  // A time on the now_ms clock, not a duration; 0 when no wait was set.
  long long wait_until = 0;
};
Script_State P;

// The names are in lower case, so a word must be lowered before it is looked up, as check_step and
// key_code do.
const std::map<std::string, int>& key_names() {
  static const std::map<std::string, int> names = {
      {"enter", 13}, {"return", 13}, {"esc", 27}, {"escape", 27}, {"tab", 9}, {"shift+tab", QMU_KEY_SHIFT_TAB},
      {"backspace", 8}, {"delete", 339}, {"insert", 338}, {"home", 327}, {"end", 335}, {"pgup", 329}, {"pgdn", 337},
      {"up", QMU_KEY_UP}, {"down", QMU_KEY_DOWN}, {"left", 331}, {"right", 333}, {"space", 32},
      {"f1", 315}, {"f2", 316}, {"f3", 317}, {"f4", 318}, {"f5", 319}, {"f6", 320}, {"f7", 321},
      {"f8", 322}, {"f9", 323}, {"f10", 324}, {"shift+f10", 349}, {"menu", 349}, {"ctrl+home", 375}, {"ctrl+end", 373},
      {"ctrl+a", 1}};
  return names;
}

bool to_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // A character left over after the digits refuses the word, so "12x" is not 12. The range keeps
  // the value well inside an int.
  if (*end || v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// True when the text is well-formed UTF-8 (texts that are not are taken as
// code-page bytes already, as C++ tests compiled in the code page write them).
bool valid_utf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // n is the number of bytes that must follow the lead byte: 0xC3 >> 5 is 6, so one; 0xE2 >> 4
    // is 14, so two; 0xF0 >> 3 is 30, so three. A stray continuation byte such as 0x80 matches
    // none and gives -1.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Refuses a sequence cut off by the end of the text: a two-byte lead at index 4 of 5 bytes
    // gives 4 + 1 >= 5. For plain ASCII the limit is one higher, so the last character passes.
    if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n + 1;
  }
  return true;
}

// Splits a line into words; quoted words are converted into the code page.
bool split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    // A quote counts only at the start of a word; inside a bare word it is an ordinary character.
    // Text right after a closing quote starts a new word, so "a"b gives two.
    if (line[i] == '"') {
      std::string w;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          // \n becomes a newline; a backslash before any other character yields that character,
          // which is how a quote or a backslash gets into a quoted word.
          w += e == 'n' ? '\n' : e;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
      words.push_back(valid_utf8(w) ? from_utf8_text(w) : w);
      quoted.push_back(true);
    } else {
      size_t j = i;
      while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
      words.push_back(line.substr(i, j - i));
      // The flag lets parse_into refuse a line whose first word is quoted, since a verb has to be
      // bare.
      quoted.push_back(false);
      i = j;
    }
  }
  return true;
}

// The signals a script may send the program, by name: INT, TERM and HUP (0
// for any other word).
int signal_number(const std::string& name) {
  if (name == "INT") return SIGINT;
  if (name == "TERM") return SIGTERM;
  if (name == "HUP") return SIGHUP;
  return 0;
}

// The verbs that modules of the library register when they run (sheets,
// short edits, menus, floating windows): a script may use them before the
// module has registered its handler.
bool library_verb(const std::string& v) {
  static const char* const kVerbs[] = {"sheet", "set",  "button", "cell", "addrow",
                                       "delrow", "scroll", "edit", "menu", "movewin"};
  for (const char* k : kVerbs)
    if (v == k) return true;
  return false;
}

// Checks the arguments of the built-in verbs; refuses unknown verbs.
bool check_step(const ScriptStep& s, std::string& error) {
  // Tests for at least from + count arguments, so the verbs below compare the exact number
  // themselves.
  auto need_ints = [&](size_t from, size_t count) {
    if (s.args.size() < from + count) return false;
    for (size_t k = from; k < from + count; ++k) {
      int v;
      if (!to_int(s.args[k], v)) return false;
    }
    return true;
  };
  const std::string& v = s.verb;
  bool ok = true;
  if (v == "click" || v == "rclick" || v == "dclick" || v == "move")
    ok = need_ints(0, 2) && s.args.size() == 2;
  else if (v == "press" || v == "release")
    ok = need_ints(0, 2) && (s.args.size() == 2 || (s.args.size() == 3 && s.args[2] == "right"));
  else if (v == "wheel" || v == "wait")
    ok = need_ints(0, 1) && s.args.size() == 1;
  else if (v == "resize")
    ok = need_ints(0, 2) && s.args.size() == 2;
  else if (v == "key") {
    // Accepts a number, a key name in any case, a single character, or a character between
    // apostrophes. key_code relies on this, as it has no failure result of its own.
    int k;
    ok = s.args.size() == 1 && (to_int(s.args[0], k) || key_names().count([&] {
                                  std::string l = s.args[0];
                                  for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                                  return l;
                                }()) || s.args[0].size() == 1 ||
                                (s.args[0].size() == 3 && s.args[0][0] == '\'' && s.args[0][2] == '\''));
  } else if (v == "type" || v == "screenshot" || v == "status")
    ok = s.args.size() == 1;
  else if (v == "close" || v == "tick")
    ok = s.args.empty();
  else if (v == "signal")
    ok = s.args.size() == 1 && signal_number(s.args[0]) != 0;
  else if (v == "answer")
    ok = (s.args.size() == 1 || s.args.size() == 2) &&
         (s.args[0] == "ok" || s.args[0] == "yes" || s.args[0] == "no");
  else if (!library_verb(v) && !has_verb_handler(v)) {
    error = "unknown verb '" + v + "'";
    return false;
  }
  // Library verbs and verbs with a registered handler arrive here with ok still true: their
  // arguments are not checked while the script is loaded.
  if (!ok) error = "bad arguments for '" + v + "'";
  return ok;
}

// Steps are added to out line by line, so after a failure it holds the lines before the bad one.
// The callers therefore parse into a local queue and take it over only on success.
bool parse_into(const std::string& text, std::deque<ScriptStep>& out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF line in place; without this it would end up in
    // the last quoted or commented text and in the step's source.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string why;
    if (!split(line, words, quoted, why) || words.empty() || quoted[0]) {
      // why is empty when split succeeded but the line starts with a quoted word, hence the "no
      // verb" text.
      if (error) *error = "script line " + std::to_string(number) + ": " + (why.empty() ? "no verb" : why);
      return false;
    }
    ScriptStep s;
    s.verb = words[0];
    s.args.assign(words.begin() + 1, words.end());
    s.line = number;
    s.source = line.substr(first);
    if (!check_step(s, why)) {
      if (error) *error = "script line " + std::to_string(number) + ": " + why + ": " + s.source;
      return false;
    }
    out.push_back(std::move(s));
  }
  return true;
}

int key_code(const std::string& arg) {
  int k;
  // Numbers come first, so "key 5" sends code 5; the digit itself is written '5' and sends 53.
  if (to_int(arg, k)) return k;
  if (arg.size() == 3 && arg[0] == '\'' && arg[2] == '\'') return static_cast<unsigned char>(arg[1]);
  std::string l = arg;
  for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = key_names().find(l);
  if (it != key_names().end()) return it->second;
  // What is left is a single character, as check_step let nothing else through, so arg[0] exists.
  return static_cast<unsigned char>(arg[0]);
}

}  // namespace

bool load_script_text(const std::string& text, std::string* error) {
  std::deque<ScriptStep> steps;
  if (!parse_into(text, steps, error)) return false;
  // Swapped in only after the whole text parsed, so a bad script leaves the steps already queued
  // untouched.
  P.steps.swap(steps);
  P.active = true;
  P.wait_until = 0;
  return true;
}

bool add_script_text(const std::string& text, std::string* error) {
  std::deque<ScriptStep> steps;
  if (!parse_into(text, steps, error)) return false;
  // Appended behind the steps still waiting, and a wait in progress goes on, unlike in
  // load_script_text. Line numbers in messages count from 1 within each added text.
  for (auto& s : steps) P.steps.push_back(std::move(s));
  P.active = true;
  return true;
}

bool load_script_file(const std::string& path, std::string* error) {
  // Read as raw bytes; parse_into deals with the line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read script " + path;
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return load_script_text(all.str(), error);
}

void clear_script() {
  P.steps.clear();
  P.active = false;
  P.wait_until = 0;
}

bool script_active() { return P.active; }
// The pointer leads into the queue and is dead after pop_step, clear_script or a new load, so copy
// the step if it is needed beyond that.
const ScriptStep* peek_step() { return P.steps.empty() ? nullptr : &P.steps.front(); }
void pop_step() {
  if (!P.steps.empty()) P.steps.pop_front();
}

// A second registration of the same verb replaces the first handler.
void register_verb(const std::string& verb, VerbHandler handler) { P.handlers[verb] = std::move(handler); }
bool has_verb_handler(const std::string& verb) { return P.handlers.count(verb) != 0; }
bool call_verb_handler(const ScriptStep& step, const std::string& waiter) {
  auto it = P.handlers.find(step.verb);
  // False both when no handler is registered and when the handler itself returns false; the caller
  // cannot tell the two apart.
  return it != P.handlers.end() && it->second(step, waiter);
}

void set_failure_handler(FailureHandler handler) { P.failure = std::move(handler); }

// Does not return to its caller: the failure handler gets its turn first, and if it comes back the
// process exits with the code. run_immediate_step counts on this, as it has no return of its own
// after a failure.
void script_failure(int code, const std::string& message) {
  std::fprintf(stderr, "zelkwin: %s\n", to_utf8_text(message).c_str());
  trace(code == kExitUnscriptedWait ? "unscripted" : "script-failure", message);
  if (P.failure) P.failure(code, message);
  std::exit(code);
}

void set_sheet_name_provider(std::function<std::string()> provider) { P.sheet_name = std::move(provider); }
std::string current_sheet_name() {
  std::string name = P.sheet_name ? P.sheet_name() : std::string();
  return name.empty() ? std::string("(none)") : name;
}

// Handed out by reference, so the code that waits can also change or clear the time.
long long& script_wait_until() { return P.wait_until; }

int idle_limit_ms() {
  const char* v = std::getenv("ZK_WINDOW_IDLE");
  double s = v ? std::atof(v) : 2;
  // The value is in seconds: 0.5 gives 500 ms. Text that is no number reads as 0 and falls back to
  // 2, and the negated test catches NaN as well. The upper limit, 86400 s, is 86,400,000 ms and
  // still fits an int.
  if (!(s > 0) || s > 86400) s = 2;
  return static_cast<int>(s * 1000);
}

// Turns a step into queued events or a wait; false means the verb is not one of these and the
// caller has to try elsewhere. Arguments are used unchecked because check_step passed them when
// the script was loaded.
bool run_event_step(const ScriptStep& s) {
  auto arg = [&](size_t i) { return std::atoi(s.args[i].c_str()); };
  const std::string& v = s.verb;
  if (v == "click" || v == "rclick") {
    int b = v == "click" ? 1 : 2;
    // The pointer is moved to the spot first, so the press does not arrive from wherever the mouse
    // was before.
    push_event({EventType::MouseMove, arg(0), arg(1), b, 0, 0});
    push_event({EventType::MouseDown, arg(0), arg(1), b, 0, 0});
    push_event({EventType::MouseUp, arg(0), arg(1), b, 0, 0});
  } else if (v == "dclick") {
    push_event({EventType::MouseMove, arg(0), arg(1), 1, 0, 0});
    push_event({EventType::MouseDown, arg(0), arg(1), 1, 0, 0});
    push_event({EventType::MouseUp, arg(0), arg(1), 1, 0, 0});
    // The second press comes as DoubleClick in place of another MouseDown, and still gets its own
    // release.
    push_event({EventType::DoubleClick, arg(0), arg(1), 1, 0, 0});
    push_event({EventType::MouseUp, arg(0), arg(1), 1, 0, 0});
  } else if (v == "press" || v == "release") {
    // A third argument can only be "right", as check_step refuses other words, so the count alone
    // decides the button.
    int b = s.args.size() == 3 ? 2 : 1;
    push_event({v == "press" ? EventType::MouseDown : EventType::MouseUp, arg(0), arg(1), b, 0, 0});
  } else if (v == "move") {
    push_event({EventType::MouseMove, arg(0), arg(1), 1, 0, 0});
  } else if (v == "wheel") {
    push_event({EventType::Wheel, 0, 0, 0, arg(0), 0});
  } else if (v == "key") {
    push_key(key_code(s.args[0]));
  } else if (v == "type") {
    // A newline is sent as Enter. The unsigned type keeps code-page characters above 127 from
    // turning into negative key codes.
    for (unsigned char c : s.args[0]) push_key(c == '\n' ? 13 : c);
  } else if (v == "close") {
    push_event({EventType::Close, 0, 0, 0, 0, 0});
  } else if (v == "resize") {
    push_event({EventType::Resize, 0, 0, 0, arg(0), arg(1)});
  } else if (v == "tick") {
    push_event({EventType::Timer, 0, 0, 0, 0, 0});
  } else if (v == "wait") {
    // Queues no event: it only sets the time to wait to, and a negative number counts as 0.
    P.wait_until = now_ms() + std::max(0, arg(0));
  } else {
    return false;
  }
  return true;
}

bool run_immediate_step(const ScriptStep& s) {
  if (s.verb == "screenshot") {
    std::string path = to_utf8_text(s.args[0]);
    // script_failure ends the process, so the lines below run only when the picture was written.
    if (!save_screenshot(path)) script_failure(kExitScriptFailed, "script line " + std::to_string(s.line) +
                                                                      ": screenshot " + s.args[0] + " not written");
    trace("screenshot", s.args[0]);
    // The window's title goes with the picture (a headless frame has no
    // title bar to show it).
    trace("title", QMUGetFrameTitle());
    return true;
  }
  if (s.verb == "signal") {
    // Traced before it is raised, because the signal may end the process.
    trace("signal", s.args[0]);
    std::raise(signal_number(s.args[0]));
    return true;
  }
  if (s.verb == "status") {
    // The expected text may stand anywhere in the status line, so a script can check just the part
    // it cares about.
    if (status_line().find(s.args[0]) == std::string::npos)
      script_failure(kExitScriptFailed, "script line " + std::to_string(s.line) + ": status line is \"" +
                                            status_line() + "\", expected \"" + s.args[0] + "\"");
    return true;
  }
  return false;
}

}  // namespace zw
