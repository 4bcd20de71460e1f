/*
 * Builds file names by joining the stored prefix with a name, and opens, tests or removes the
 * files so named. The length limit is checked in one helper that the name functions share, so an
 * overlong name is refused before the file system is reached. Set_Project_Prefix must run first;
 * until then the prefix is empty and names stand alone.
 */
#include "kestravo/core/datapath.h"

#include <cstring>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

std::string prefix;
std::string directory;
char sharedName[dataNameMax + 1];

// prefix + name; false when longer than 260 characters.
bool joined(const char* name, std::string& out) {
  out = prefix;
  if (name) out += name;
  return out.size() <= size_t(dataNameMax);
}

// The joined name in the shared buffer; null when it does not fit.
const char* intoShared(const char* name) {
  std::string full;
  if (!joined(name, full)) return nullptr;
  std::memcpy(sharedName, full.c_str(), full.size() + 1);
  return sharedName;
}

}  // namespace

const char* Set_Project_Prefix(const char* text) {
  prefix = text ? std::string(text).substr(0, dataNameMax) : std::string();
  const size_t slash = prefix.find_last_of("\\/");
  const size_t colon = prefix.find(':');
  // "C:\OBJ\A1" gives "C:\OBJ", "C:A1" gives "C:" and "A1" gives an empty directory.
  directory = slash != std::string::npos   ? prefix.substr(0, slash)
              : colon != std::string::npos ? prefix.substr(0, colon + 1)
                                           : std::string();
  return prefix.c_str();
}

bool isUsablePrefix(const char* text) {
  char full[dataPrefixMax + 1];
  // The buffer holds 240 characters and the terminator; _fullpath returns null when the absolute
  // form needs more.
  return text && std::strlen(text) <= size_t(dataPrefixMax) && _fullpath(full, text, sizeof full);
}

const char* Get_Project_Prefix() { return prefix.c_str(); }

const char* dataDirectory() { return directory.c_str(); }

char* Prefixed_Name(char* buffer, const char* name, int size) {
  if (!buffer || size < 1) return nullptr;
  std::string full;
  // The helper fills full even when it returns false, so the cut copy below still has its text.
  const bool fits = joined(name, full) && full.size() <= size_t(size - 1);
  const size_t n = std::min(full.size(), size_t(size - 1));
  std::memcpy(buffer, full.data(), n);
  buffer[n] = 0;
  return fits ? buffer : nullptr;
}

const char* Prefixed_Name_Static(const char* name) { return intoShared(name); }

FILE* Open_Prefixed_File(const char* name, const char* mode) {
  std::string full;
  if (!mode || !joined(name, full)) return nullptr;
  return rt::fopen(full.c_str(), mode);
}

int Prefixed_File_Exists(const char* name) {
  const char* full = intoShared(name);
  return full && _access(full, 0) == 0 ? 1 : 0;
}

int Remove_Prefixed_File(const char* name) {
  const char* full = intoShared(name);
  return full && rt::remove(full) == 0 ? 0 : 1;
}

}  // namespace kestravo
