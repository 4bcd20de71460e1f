// Messages of the frame-analysis engine and its error file.
//
// A message is a number, at most nine blank-free words and, for a failure
// caused by the input, the offending input line. The error file carries each
// message as a "#NO" line and the input line in a "#TX" block; "ERRORS.TXT"
// of the program directory explains every number used here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace rofa {

// Message numbers, explained in ERRORS.TXT.
enum Message_Number {
  MSG_CANNOT_READ = 1,        // input file @1 cannot be read
  MSG_BLOCK = 2,              // block @1 missing or faulty
  MSG_COUNT = 3,              // block @1: @2 records given, @3 read
  MSG_UNKNOWN_KEYWORD = 4,    // line @1: unknown keyword @2
  MSG_REFUSED = 5,            // block @1: @2 is not processed
  MSG_RECORD = 6,             // line @1 of block @2 incomplete or faulty
  MSG_SHORT_BAR = 10,         // bar @1 shorter than @2 m
  MSG_UNKNOWN_NODE = 11,      // bar @1 refers to unknown node @2
  MSG_UNKNOWN_BAR = 12,       // block @1 refers to unknown bar @2
  MSG_LOAD_OUTSIDE = 13,      // bar @1: load at @2 m outside its length @3 m
  MSG_PICTURE = 14,           // block @1: load picture @2 outside 1 to @3
  MSG_MECHANISM = 20,         // the system is a mechanism (node @1)
  MSG_NO_CONVERGENCE = 21,    // bedding iteration: no convergence after @1 steps (@2)
  MSG_EQUILIBRIUM = 22,       // load picture @1: equilibrium error @2
  MSG_SUPERPOSITION = 23,     // the superposition of check @1 failed
  MSG_RESULTANT_OUTSIDE = 24, // load picture @1: soil pressure's resultant at y = @2 m outside the base @3 to @4 m
  MSG_BASE_LIFTS = 25,        // load picture @1: the base lifts off, the frame is a mechanism (node @2)
  MSG_MEMORY = 39,            // not enough memory
  MSG_WRITE = 40,             // output file @1 cannot be written
};

struct Message {
  int number = 0;
  std::vector<std::string> words;
  int line = 0;            // input line number, 0 without
  std::string line_text;   // that line as read
};

// A failure of the run; carries its message.
class Failure : public std::runtime_error {
 public:
  explicit Failure(Message m);
  const Message& message() const { return message_; }

 private:
  Message message_;
};

// Builds a message; numbers in words are formatted by the caller.
Message Make_Message(int number, std::vector<std::string> words, int line = 0, std::string line_text = {});
// Throws the failure built from the same arguments.
[[noreturn]] void Fail(int number, std::vector<std::string> words, int line = 0, std::string line_text = {});

// A number as a message word ("%g" with up to 6 significant digits).
std::string Word(double value);
std::string Word(int value);

// The error-file text of the messages: per message its "#NO" line and, with
// an input line, a "#TX" block naming the line. Words are made blank-free,
// at most nine are kept, and every line stays under 198 characters.
std::string Error_File_Text(const std::vector<Message>& messages);

// Writes the text to the path beside it and renames it over the path; false
// when any step fails (the previous file then stays as it was).
[[nodiscard]] bool Write_Beside(const std::string& path, const std::string& text);

}  // namespace rofa
