// The desktop around the lists: the stream table the list writer goes
// through and the mouse wheel, set at start-up, and the key poll that asks
// whether a running list should stop.
#pragma once

void Init_Desktop_Io();
// Reads the keys pressed so far; when `key` was among them, asks the yes/no
// question: 1 yes, 0 no; -1 when the key was not pressed.
int Poll_Key_Question(const char* question, int key);
