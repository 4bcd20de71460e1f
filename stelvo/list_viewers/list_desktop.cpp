// The desktop's stream table and mouse wheel at start-up, and the key poll
// with a question.
#include "stelvo/list_viewers/list_desktop.h"

#include "platform/window/events.h"
#include "platform/window/message.h"
#include "stelvo/qmulib/qmuparam.h"

void Init_Desktop_Io() {
  Register_Stdio_Table();
  Set_MouseWheel_Activity(1);
}

int Poll_Key_Question(const char* question, int key) {
  bool pressed = false;
  while (hitkey() != -1) {
    if (getkey() == key) pressed = true;
  }
  if (!pressed) return -1;
  Init_Message();
  Fill_Message(question ? question : "");
  return Answer_is_Yes(0) ? 1 : 0;
}
