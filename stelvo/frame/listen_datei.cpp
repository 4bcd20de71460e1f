// The file of a result list (see listen_datei.h).
#include "stelvo/frame/listen_datei.h"

#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "stelvo/core/prefix.h"

FILE* Create_Result_List(const char* suffix, std::string* name) {
  *name = std::string(Get_Project_Prefix()) + suffix;
  FILE* list = rt::fopen(name->c_str(), "w+");
  if (!list) {
    const std::string text = "Fehler! Druckdatei " + *name + " kann nicht angelegt werden";
    PrintMessage(text.c_str());
  }
  return list;
}
