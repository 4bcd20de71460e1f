// The project-file block that ties a project to its national annex.
#include <cstdio>

#include "stelvo/core/texttool.h"
#include "stelvo/nad/nad.h"

int Write_Activ_NADNAME(FILE* stream) {
  // Asking for the name makes sure an annex is active before it is stored.
  const char* name = Get_Active_NAD_Name();
  if (!stream || std::fprintf(stream, "\n\nACTIV_NADNAME\n") < 0) return -1;
  return std::fprintf(stream, "\xAE%s\xAF\n", name);  // «name»
}

void Read_Activ_NADNAME(FILE* stream) {
  char name[100] = "";
  if (stream && Seek_Keyword_Int("ACTIV_NADNAME", stream, nullptr)) Read_Quoted_String(stream, name);
  // Without the block or with an empty name the project uses "Deutschland".
  Activate_NAD(name);
}
