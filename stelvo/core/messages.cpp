// Message formatter, output modes and the ten collecting channels.
#include "stelvo/core/messages.h"

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/messages_internal.h"

namespace {

// Formats messages and sends them to the console, a status line, a window or a stored channel,
// depending on the mode in g_state. The variadic senders format into a temporary block, pass the
// text on to route_text and release the block. Collected lines go to the current channel, which
// must have been opened first; they are held in one growing block of fixed-size slots until the
// channel is closed. Showing a channel either resends its lines to the console or passes its index
// to the window side.
Message_State g_state = {
    1,        // enabled
    0,        // mode
    0,        // current channel
    nullptr,  // console redirect
    15, 20,   // cursor
    -1,       // default hint colour
    -1,       // hint channel
    0,        // check-box request
    nullptr,  // question text
    0,        // answer
    0,        // hint content width
    1,        // page set up pending
};

Message_Channel g_channels[MESSAGE_CHANNELS] = {
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}};

constexpr int FORMAT_SIZE = MESSAGE_LINE_SIZE + 1;  // 500 characters and the 0
// A stored line is the text, its line feed and the terminating 0 in one slot.
constexpr int STORED_TEXT_MAX = MESSAGE_LINE_SIZE - 2;

bool valid_index(int index) { return index >= 0 && index < MESSAGE_CHANNELS; }

// Formats into a fresh 501-byte block of the tool layer; the caller releases
// it with Free_And_Null.
char* format_text(const char* format, va_list args) {
  char* buffer = static_cast<char*>(Alloc_Block(nullptr, FORMAT_SIZE, 1));
  std::vsnprintf(buffer, FORMAT_SIZE, format, args);
  return buffer;
}

void collect_line(const char* text) {
  Message_Channel& ch = g_channels[g_state.current_channel];
  if (ch.free) return;  // collecting into a free channel drops the message
  // Cut to 498, so that the line feed at 498 and the 0 at 499 still lie in the 500-byte slot.
  const size_t len = std::min(std::strlen(text), static_cast<size_t>(STORED_TEXT_MAX));
  // A text of more than two characters that some stored line begins with
  // (an equal line included) is a repetition and dropped.
  if (len > 2) {
    // After "Stab 12" a new "Stab 1" is dropped, but after "Stab 1" the longer "Stab 12" is kept,
    // because the stored line has its line feed where the 2 stands.
    for (int i = 0; i < ch.line_count; ++i) {
      if (std::strncmp(ch.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE, text, len) == 0) return;
    }
  }
  if (ch.line_count >= ch.capacity) {
    // Tested before the addition, so that neither the new capacity nor its product with the slot
    // size, both int, can overflow.
    if (ch.capacity > INT_MAX / MESSAGE_LINE_SIZE - MESSAGE_CHANNEL_GROWTH) Exit_Out_Of_Memory();
    const int capacity = ch.capacity + MESSAGE_CHANNEL_GROWTH;
    ch.lines = static_cast<char*>(Alloc_Block(ch.lines, capacity * MESSAGE_LINE_SIZE, 0));
    ch.capacity = capacity;
  }
  char* slot = ch.lines + static_cast<size_t>(ch.line_count) * MESSAGE_LINE_SIZE;
  std::memcpy(slot, text, len);
  slot[len] = '\n';
  slot[len + 1] = '\0';
  ++ch.line_count;
}

// Sends a text that is already formatted through the current mode.
void route_text(const char* text) {
  if ((g_state.mode == MESSAGE_MODE_STATUS || g_state.mode == MESSAGE_MODE_WINDOW) &&
      g_state.console_redirect) {
    g_state.mode = MESSAGE_MODE_CONSOLE;  // the switch stays after the call
  }
  // Status mode and any mode number not listed end in the default branch. Window and collected
  // lines keep their caret codes; console and status lines lose the leading ones.
  switch (g_state.mode) {
    case MESSAGE_MODE_CONSOLE:
      std::puts(Skip_Caret_Codes(text));
      break;
    case MESSAGE_MODE_COLLECT:
      collect_line(text);
      break;
    case MESSAGE_MODE_DROP:
      break;
    case MESSAGE_MODE_WINDOW:
      Message_Window_Line(text);
      break;
    default:
      Message_Status_Line(Skip_Caret_Codes(text));
      break;
  }
}

// Sends a literal text in a mode (< 0: the current mode), restoring the mode.
void route_in_mode(int mode, const char* text) {
  if (mode < 0) {
    route_text(text);
    return;
  }
  // The mode is saved because route_text may itself switch to the console; the restore undoes that
  // switch too. Entering or restoring the window mode also puts the cursor back to 15, 20.
  const int previous = g_state.mode;
  Set_Message_Mode(mode);
  route_text(text);
  Set_Message_Mode(previous);
}

void send_wrapped(int mode, const char* wrapper, const char* format, va_list args) {
  char* text = format_text(format, args);
  char* wrapped = static_cast<char*>(Alloc_Block(nullptr, FORMAT_SIZE, 1));
  // The finished text is only an argument here, so percent signs in it are not interpreted again.
  // The result, wrapper included, is again limited to 500 characters.
  std::snprintf(wrapped, FORMAT_SIZE, wrapper, text);
  route_in_mode(mode, wrapped);
  Free_And_Null(&wrapped);
  Free_And_Null(&text);
}

bool empty(const char* format) { return !format || !*format; }

}  // namespace

// ---- helpers shared with the window side ----------------------------------

const char* Skip_Caret_Codes(const char* text) {
  while (text[0] == '^' && text[1] != '\0') text += 2;
  // A single caret at the end of the text stays, so the pointer never passes the terminating 0;
  // codes further inside are left alone.
  return text;
}

Message_State& Message_State_Record() { return g_state; }
// The index is not checked here; the caller must pass one from 0 to MESSAGE_CHANNELS - 1.
Message_Channel& Message_Channel_Record(int index) { return g_channels[index]; }

void Send_Literal_Message(const char* text) {
  if (!g_state.enabled || empty(text)) return;
  route_text(text);
}

// ---- sending --------------------------------------------------------------

int Send_Message(const char* format, ...) {
  if (!g_state.enabled || empty(format)) return 0;
  va_list args;
  va_start(args, format);
  char* text = format_text(format, args);
  va_end(args);
  route_text(text);
  Free_And_Null(&text);
  return 0;
}

int Send_Message_Mode(int mode, const char* format, ...) {
  if (!g_state.enabled || empty(format)) return 0;
  va_list args;
  va_start(args, format);
  char* text = format_text(format, args);
  va_end(args);
  route_in_mode(mode, text);
  Free_And_Null(&text);
  return 0;
}

int Collect_Message(const char* format, ...) {
  if (!g_state.enabled || empty(format)) return 0;
  va_list args;
  va_start(args, format);
  char* text = format_text(format, args);
  va_end(args);
  // Only this one message is collected; the mode set before is restored. When the current channel
  // is free, the text is dropped.
  route_in_mode(MESSAGE_MODE_COLLECT, text);
  Free_And_Null(&text);
  return 0;
}

// Defines two functions per name: one with a mode, and one with the suffix _Current that passes -1
// to use the current mode. Only a null format is refused; an empty one still sends the bare
// wrapper. Send_Fehler(mode, "Stab %d fehlt", 3) sends "^bFEHLER: Stab 3 fehlt!".
#define WRAPPED_SENDER(NAME, WRAPPER)                         \
  int NAME(int mode, const char* format, ...) {               \
    if (!g_state.enabled || !format) return 0;                \
    va_list args;                                             \
    va_start(args, format);                                   \
    send_wrapped(mode, WRAPPER, format, args);                \
    va_end(args);                                             \
    return 0;                                                 \
  }                                                           \
  int NAME##_Current(const char* format, ...) {               \
    if (!g_state.enabled || !format) return 0;                \
    va_list args;                                             \
    va_start(args, format);                                   \
    send_wrapped(-1, WRAPPER, format, args);                  \
    va_end(args);                                             \
    return 0;                                                 \
  }

WRAPPED_SENDER(Send_Fehler, "^bFEHLER: %s!")
WRAPPED_SENDER(Send_Warnung, "^bWARNUNG: %s!")
WRAPPED_SENDER(Send_Hinweis, "^bHINWEIS: %s.")

// ---- state ----------------------------------------------------------------

int Set_Message_Mode(int mode) {
  g_state.mode = mode;
  if (mode == MESSAGE_MODE_WINDOW) {
    g_state.cursor_x = 15;
    g_state.cursor_y = 20;
  }
  return mode;
}

void Enable_Messages() { g_state.enabled = 1; }
void Disable_Messages() { g_state.enabled = 0; }
// Only null or not null matters to route_text. Passing null ends the redirect but does not undo a
// mode already switched to the console.
void Set_Console_Redirect(const void* pointer) { g_state.console_redirect = pointer; }
void Set_Message_Colour(int colour) { g_state.default_hint_colour = colour; }

// ---- channels -------------------------------------------------------------

int Open_Message_Channel() {
  for (int i = 0; i < MESSAGE_CHANNELS; ++i) {
    Message_Channel& ch = g_channels[i];
    if (!ch.free) continue;
    // Title and lines need no reset: closing a channel clears the title and releases the block.
    ch.free = 0;
    ch.line_count = 0;
    ch.capacity = 0;
    ch.symbol = -1;
    g_state.current_channel = i;
    return i;
  }
  return -1;
}

int Select_Message_Channel(int index) {
  // 2 for an index out of range, 1 for a free channel, 0 on success; the title, symbol and close
  // functions use the same codes.
  if (!valid_index(index)) return 2;
  if (g_channels[index].free) return 1;
  g_state.current_channel = index;
  return 0;
}

int Set_Channel_Title(int index, const char* text) {
  if (!valid_index(index)) return 2;
  Message_Channel& ch = g_channels[index];
  if (ch.free) return 1;
  std::snprintf(ch.title, sizeof ch.title, "%s", text ? text : "");
  return 0;
}

int Set_Channel_Symbol(int index, int symbol) {
  if (!valid_index(index)) return 2;
  Message_Channel& ch = g_channels[index];
  if (ch.free) return 1;
  ch.symbol = symbol;
  return 0;
}

// Colour and symbol share one field, so the later call replaces the earlier value.
int Set_Channel_Colour(int index, int colour) { return Set_Channel_Symbol(index, colour); }

int Channel_Line_Count(int index) {
  if (!valid_index(index) || g_channels[index].free) return 0;
  return g_channels[index].line_count;
}

int Current_Channel_Lines() { return Channel_Line_Count(g_state.current_channel); }

int Show_Message_Channel(int index, int mode) {
  if (!g_state.enabled || !valid_index(index) || g_channels[index].free) return 0;
  return Show_Channel_Window(index, mode);
}

int Show_Current_Channel(int mode) { return Show_Message_Channel(g_state.current_channel, mode); }

int Show_Channel_Hint() {
  const int index = g_state.current_channel;
  if (!g_state.enabled || g_channels[index].free) return 1;
  g_state.checkbox_request = 1;
  // Reset first, so an answer left from an earlier window does not count. A set answer gives 0
  // here but 1 in Show_Channel_Question.
  g_state.answer = 0;
  Show_Channel_Window(index, MESSAGE_MODE_WINDOW);
  g_state.checkbox_request = 0;
  return g_state.answer ? 0 : 1;
}

int Show_Channel_Question(const char* text) {
  const int index = g_state.current_channel;
  if (!g_state.enabled || g_channels[index].free) return 0;
  g_state.question_text = text;
  g_state.answer = 0;
  Show_Channel_Window(index, MESSAGE_MODE_WINDOW);
  g_state.question_text = nullptr;
  return g_state.answer ? 1 : 0;
}

int Ask_Channel_Yes_No() {
  const int index = g_state.current_channel;
  // In console mode no box is shown and the result is 0, the same as for a free channel.
  if (!g_state.enabled || g_channels[index].free || g_state.mode == MESSAGE_MODE_CONSOLE) return 0;
  return Message_Box_Question(index, 1);
}

int Ask_Channel_Default_No() {
  const int index = g_state.current_channel;
  if (!g_state.enabled || g_channels[index].free || g_state.mode == MESSAGE_MODE_CONSOLE) return 0;
  return Message_Box_Question(index, 0);
}

int Close_Message_Channel(int index) {
  if (!valid_index(index)) return 2;
  Message_Channel& ch = g_channels[index];
  if (ch.free) return 1;
  ch.title[0] = '\0';
  if (ch.capacity > 0) Free_And_Null(&ch.lines);
  ch.capacity = 0;
  ch.line_count = 0;
  // A closed channel can still be the current one; messages collected after that are dropped until
  // another channel is selected or opened.
  ch.free = 1;
  return 0;
}

int Show_Channel_Window(int index, int mode) {
  if (!valid_index(index)) return 0;
  // Must come before the loop, since the lines are resent through route_text, which follows the
  // current mode.
  Set_Message_Mode(mode);  // the mode given stays the current mode
  const Message_Channel& ch = g_channels[index];
  if (mode == MESSAGE_MODE_CONSOLE) {
    // Each stored line is sent again as it stands; its line feed and the one
    // puts adds leave an empty line after each.
    for (int i = 0; i < ch.line_count; ++i) {
      Send_Literal_Message(ch.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE);
    }
    return 0;
  }
  if (mode == MESSAGE_MODE_WINDOW) return Message_Hint_Window(index);
  Message_Box_Show(index);
  return 0;
}

// ---- read access ----------------------------------------------------------

const Message_State* Get_Message_State() { return &g_state; }

const Message_Channel* Get_Message_Channel(int index) {
  return valid_index(index) ? &g_channels[index] : nullptr;
}

const char* Channel_Line(int index, int line) {
  if (!valid_index(index)) return nullptr;
  const Message_Channel& ch = g_channels[index];
  if (ch.free || line < 0 || line >= ch.line_count) return nullptr;
  // Points into the channel's block and includes the line feed. Collecting another line can move
  // the block and closing releases it, so the pointer must not be kept.
  return ch.lines + static_cast<size_t>(line) * MESSAGE_LINE_SIZE;
}
