/*
 * Turns the outcome of reading a block into a status whose failure text starts with the block's
 * name, and prints one line per reading while the annex trace is on.
 */
#include "stelvo/nad/nad_block_reader.h"

#include "stelvo/nad/nad.h"

#include <string>

rt::Status Trace_Block_Read(const char* name, bool ok, int version) {
  if (NAD_Trace_On()) {
    if (ok)
      std::printf(" %s: version=%2d  (ok)\n", name, version);
    else
      std::printf(" %s:              (failed)\n", name);
  }
  return ok ? rt::Status::success() : Block_Read_Failure(name);
}

rt::Status Block_Read_Failure(const char* name) {
  return rt::Status::failure(std::string(name) + "-Parameter: ein Wert ist nicht lesbar");
}

rt::Status No_Block(const char* name) {
  return rt::Status::failure(std::string(name) + "-Parameter: keine Datei oder kein Block");
}
