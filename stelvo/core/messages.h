// Short messages of STELVO: errors, warnings, hints and progress notes.
//
// Every message passes through Send_Message, which routes the formatted text
// by a process-wide output mode: the desktop's status line, the console, one
// of ten collecting channels, nowhere, or the open hint window. A channel
// collects lines while a check or an input step runs and is then shown as a
// whole (message box, hint window with a check box, yes/no question,
// console).
//
// Markup of message texts: a leading run of caret codes sets the style of the
// line ("^b" bold, "^p" toggles the normal-font flag, "^2" halves the line
// step; other letters are ignored). The codes are removed for the status
// line, the console and the message box and interpreted in the hint window.
// Inside a line the byte 0xCE opens and closes a segment: 0xCE 'C' colour
// text 0xCE, 0xCE 'B' shadowed text 0xCE (see Draw_Markup_Line in
// stelvo/dialogs/messages_window.h).
#pragma once

enum Message_Mode {
  MESSAGE_MODE_STATUS = 0,   // status line of the desktop
  MESSAGE_MODE_CONSOLE = 1,  // standard output
  MESSAGE_MODE_COLLECT = 2,  // appended to the current channel
  MESSAGE_MODE_DROP = 3,     // discarded
  MESSAGE_MODE_WINDOW = 4    // next line of the open hint window
};

constexpr int MESSAGE_CHANNELS = 10;
constexpr int MESSAGE_LINE_SIZE = 500;      // characters per stored line
constexpr int MESSAGE_CHANNEL_GROWTH = 10;  // lines added when a channel is full

struct Message_State {
  int enabled;              // 0: every sending, showing and asking returns at once
  int mode;                 // current output mode
  int current_channel;      // 0..9
  const void* console_redirect;  // not null: modes 0 and 4 become mode 1
  int cursor_x, cursor_y;   // drawing position in the hint window
  int default_hint_colour;  // -1: nearest to RGB 255, 245, 220
  int hint_channel;         // channel the open hint window shows
  int checkbox_request;     // 1 while Show_Channel_Hint runs
  const char* question_text;  // caller's check-box text of Show_Channel_Question
  int answer;               // state of the hint window's check box
  int hint_content_width;   // width computed for the open hint window
  int page_setup_pending;   // 1 until the hint page description was set up once
};

struct Message_Channel {
  int free;          // 1: not in use
  int symbol;        // message-box symbol when positive
  int line_count;
  int capacity;      // lines the block holds
  char* lines;       // capacity x 500 characters; a line is its text and "\n"
  char title[200];
};

// ---- sending (results carry no meaning) -----------------------------------
int Send_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Send_Message_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the given mode, or
// in the current mode when mode < 0.
int Send_Fehler(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Send_Warnung(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Send_Hinweis(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Send_Fehler_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Send_Warnung_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Send_Hinweis_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- state ----------------------------------------------------------------
int Set_Message_Mode(int mode);  // 4 also resets the hint cursor; returns mode
void Enable_Messages();
void Disable_Messages();
void Set_Console_Redirect(const void* pointer);
void Set_Message_Colour(int colour);

// ---- channels -------------------------------------------------------------
int Open_Message_Channel();                 // lowest free channel, or -1
int Select_Message_Channel(int index);      // 2 bad index, 1 free, 0 selected
int Set_Channel_Title(int index, const char* text);  // 2 / 1 / 0
int Set_Channel_Symbol(int index, int symbol);       // 2 / 1 / 0
int Set_Channel_Colour(int index, int colour);       // the same as Set_Channel_Symbol
int Channel_Line_Count(int index);
int Current_Channel_Lines();
int Show_Message_Channel(int index, int mode);
int Show_Current_Channel(int mode);
int Show_Channel_Hint();                     // 0 when the user ticked the box, else 1
int Show_Channel_Question(const char* text); // 1 when ticked, else 0
int Ask_Channel_Yes_No();                    // answer of Answer_is_Yes(1)
int Ask_Channel_Default_No();                // answer of Answer_is_Yes(0)
int Close_Message_Channel(int index);

// ---- internal operations, open for the list writer and tests ---------------
int Show_Channel_Window(int index, int mode);

// Read access to the facility's state and channels (null for a bad index).
const Message_State* Get_Message_State();
const Message_Channel* Get_Message_Channel(int index);
// Line i of a channel as stored, its text and line feed (null when out of
// range or the channel is free).
const char* Channel_Line(int index, int line);
