// A file system's name as a line of a message box (see message_name.h).
#include "platform/window/message_name.h"

#include <string>

#include "platform/fonts/code_page.h"
#include "platform/runtime/codepage.h"
#include "platform/window/message.h"

void Fill_Message_Name(const char* name) {
  bool whole = true;
  Fill_Message(zw::shown_name(name ? name : "", &whole).c_str());
  if (!whole)
    Fill_Message((std::string("(nicht darstellbare Zeichen als \"") + rt::kUnshownMark + "\" gezeigt)").c_str());
}
