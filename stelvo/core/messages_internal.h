// Pieces shared between the message formatter and its window side
// (status line, message box, hint window).
#pragma once

#include "stelvo/core/messages.h"

// The text behind the leading caret codes ("^b", "^2", ...).
const char* Skip_Caret_Codes(const char* text);

Message_State& Message_State_Record();
Message_Channel& Message_Channel_Record(int index);

// Routes an already formatted text (no second formatting) by the current mode.
void Send_Literal_Message(const char* text);

// Window side.
void Message_Status_Line(const char* text);       // mode 0
void Message_Window_Line(const char* text);       // mode 4: next line of the hint window
void Message_Box_Show(int index);                 // channel in the message box
int Message_Box_Question(int index, int default_yes);  // channel as a yes/no question
int Message_Hint_Window(int index);               // channel as hint window
