// Help: plain-text help files keyed by topic, shown in a window.
//
// A help file is a text file in the program's code page:
//
//   # comment lines start with '#' (outside a topic's text only when they
//   #   stand before the first topic)
//   @TOPIC Allgemeines
//   Title line of the topic
//   text lines ...
//   @TOPIC QTV:CutEdit
//   ...
//
// "@TOPIC key" starts a topic (the key runs to the end of the line, blanks at
// its ends removed); the first line after it is the topic's title, the rest
// its text. The index (Helpview with null) lists every topic's title.
// Init_Helpview names the main file, Append_Helpfile adds further files
// (their topics are searched after the earlier files' topics). File names are
// mapped like every other file (backslashes, any case).
#pragma once

#include <string>
#include <vector>

// Registers the main help file: the name within the directory `path`.
void Init_Helpview(const char* path, const char* file);
// Adds a help file (full name).
void Append_Helpfile(const char* file);
// Shows the topic (null or "": the index) in a window until the user closes
// it. Headless, the window is drawn and the trace gets "help KEY"; the window
// stays only while the script's next steps are "screenshot" or "status",
// then the screen below comes back.
void Helpview(const char* key);

namespace zw {
struct HelpTopic {
  std::string key, title;
  std::vector<std::string> lines;
};
// The topic of that key from the registered files (case-sensitive key, then
// case-blind); false when none has it.
bool find_help_topic(const std::string& key, HelpTopic& out);
// Every topic of the registered files, in file order.
std::vector<HelpTopic> help_topics();
// Forgets the registered files (tests).
void reset_help();
// The key the last Helpview showed ("" for the index, "?" when none yet).
std::string last_help_key();
}  // namespace zw
