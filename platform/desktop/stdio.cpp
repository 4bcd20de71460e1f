// The table of stream functions shared by the program and the library.
#include <cstdarg>
#include <cstdio>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"

namespace {

FILE* mapped_fopen(const char* name, const char* mode) { return rt::fopen(name, mode); }

// A variadic function cannot hand its arguments straight on, so this and the three wrappers below
// pass them as a va_list to the matching v function and return its result.
int v_fscanf(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int r = std::vfscanf(f, fmt, ap);
  va_end(ap);
  return r;
}

int v_fprintf(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int r = std::vfprintf(f, fmt, ap);
  va_end(ap);
  return r;
}

int v_sscanf(const char* s, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int r = std::vsscanf(s, fmt, ap);
  va_end(ap);
  return r;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int v_sprintf(char* s, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int r = std::vsprintf(s, fmt, ap);
  va_end(ap);
  return r;
}
#pragma GCC diagnostic pop

// The initialisers are positional: their order must follow the members of QMU_STDIO_TABLE.
const QMU_STDIO_TABLE kDefaultTable = {
    18,          mapped_fopen, std::fclose, std::fread,  std::fwrite,  std::ferror,
    v_fscanf,    v_fprintf,    std::fseek,  std::ftell,  std::fsetpos, std::fgetpos,
    std::fgets,  std::fgetc,   std::fputs,  std::fputc,  std::ungetc,  v_sscanf,
    v_sprintf,
};

}  // namespace

const QMU_STDIO_TABLE* QMU_STDIO_FCT = &kDefaultTable;

// Null brings the default table back. Only the pointer is kept, so a registered table must live as
// long as streams are used through it.
void QMUSetStdioFctPtr(const QMU_STDIO_TABLE* table) {
  QMU_STDIO_FCT = table ? table : &kDefaultTable;
}
