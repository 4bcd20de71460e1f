// Messages of the engine and the text of its error file.
#include "tools/run_rofa/rofa_error.h"

#include <cstdio>

#include "platform/runtime/save_beside.h"

namespace rofa {

namespace {

// Lines of the error file stay below this length (the reader takes 198).
constexpr size_t MAX_LINE = 197;
constexpr size_t MAX_WORDS = 9;

// A word without blanks (a blank would split it for the reader).
std::string Blank_Free(const std::string& word) {
  std::string out = word.empty() ? std::string("-") : word;
  for (char& c : out)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
  return out;
}

std::string Cut(std::string line) {
  if (line.size() > MAX_LINE) line.resize(MAX_LINE);
  return line;
}

}  // namespace

Failure::Failure(Message m) : std::runtime_error("engine failure"), message_(std::move(m)) {}

Message Make_Message(int number, std::vector<std::string> words, int line, std::string line_text) {
  Message m;
  m.number = number;
  m.words = std::move(words);
  m.line = line;
  m.line_text = std::move(line_text);
  return m;
}

void Fail(int number, std::vector<std::string> words, int line, std::string line_text) {
  throw Failure(Make_Message(number, std::move(words), line, std::move(line_text)));
}

std::string Word(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Word(int value) { return std::to_string(value); }

std::string Error_File_Text(const std::vector<Message>& messages) {
  std::string out;
  for (const Message& m : messages) {
    std::string line = "#NO " + std::to_string(m.number);
    for (size_t k = 0; k < m.words.size() && k < MAX_WORDS; ++k) {
      const std::string word = Blank_Free(m.words[k]);
      if (line.size() + 1 + word.size() > MAX_LINE) break;
      line += " " + word;
    }
    out += line + "\n";
    if (m.line > 0) {
      // The input line is prefixed by its number, so that a line of the
      // input that starts with '#' cannot end the block.
      out += "#TX\n";
      out += Cut("Zeile " + std::to_string(m.line) + ": " + m.line_text) + "\n";
    } else if (!m.line_text.empty()) {
      out += "#TX\n" + Cut(m.line_text) + "\n";
    }
  }
  return out;
}

bool Write_Beside(const std::string& path, const std::string& text) {
  rt::Save_Beside save(path.c_str());
  if (!save.stream()) return false;
  if (std::fwrite(text.data(), 1, text.size(), save.stream()) != text.size()) return false;
  return save.commit();
}

}  // namespace rofa
