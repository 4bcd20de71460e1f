// The position list's heading.
#include "stelvo/lists/position_list.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/prefix.h"

// Starts a list file with its flags and layout, followed by the contents line and the heading, and
// returns the stream still open, so the caller goes on writing and must close it.
FILE* Open_Position_List(const char* number, const char* text, int continuation) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d.OLI", 0);
  FILE* stream = Open_Prefixed_File(suffix, "w");
  if (!stream) return nullptr;
  if (continuation == 0) std::fputs("#NEWPAGE\n", stream);
  OLI_setFlags(stream, 896);
  OLI_setLayout(stream, 4115);
  std::fputs("#CONTENTS\n", stream);
  std::fprintf(stream, " POS. %s: %s\n", number ? number : "", text ? text : "");
  return stream;
}
