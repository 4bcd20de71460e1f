/*
 * Passes the desktop library a pointer to a constant table, whose static storage keeps it valid
 * for the whole run.
 */
#include "kestravo/core/desktop_io.h"

#include <cstdio>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

// Names the programs form (backslashes, case-blind) map as everywhere.
FILE* mappedOpen(const char* name, const char* mode) { return rt::fopen(name, mode); }

// Entries go by position, and 18 counts the functions after it. Only the open needs name mapping.
const QMU_STDIO_TABLE streamTable = {
    18, mappedOpen, std::fclose, std::fread, std::fwrite, std::ferror, std::fscanf,
    std::fprintf, std::fseek, std::ftell, std::fsetpos, std::fgetpos, std::fgets, std::fgetc,
    std::fputs, std::fputc, std::ungetc, std::sscanf, std::sprintf,
};

}  // namespace

void Register_Stdio_Table() { QMUSetStdioFctPtr(&streamTable); }

void Init_Desktop_Io() { Register_Stdio_Table(); }

}  // namespace kestravo
