// 7za: the archiver (stand-in), as far as the programs use it.
//
//   7za e ARCHIVE PATTERN... -oDIRECTORY [-y]
// extracts the members of ARCHIVE whose names (without directories) match a
// PATTERN ('*' and '?', case-blind) into DIRECTORY, without their directory
// parts. The archive is read as a POSIX tar archive (ustar or old form); only
// regular files are extracted. Member names are never used as paths: a name
// is reduced to its last part, and "." and ".." are refused.
//
// Report on standard output. Exit codes as the archiver's: 0 done, 1 nothing
// matched (warning), 2 fatal error (archive unreadable or damaged, target not
// writable), 7 bad command line.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "7za e ARCHIVE PATTERN... -oDIRECTORY [-y]  -  archiver (stand-in)\n"
      "\n"
      "Extracts the members of the tar archive ARCHIVE whose file names match a\n"
      "PATTERN into DIRECTORY (directory parts of member names are dropped).\n"
      "Exit code 0 done, 1 no member matched, 2 fatal error, 7 bad command line.\n");
}

// An octal field of a tar header; -1 when it holds anything else.
long long Octal(const char* field, size_t size) {
  long long v = 0;
  size_t i = 0;
  while (i < size && (field[i] == ' ' || field[i] == '\0')) ++i;
  bool any = false;
  for (; i < size && field[i] >= '0' && field[i] <= '7'; ++i) {
    v = v * 8 + (field[i] - '0');
    any = true;
    if (v > (1LL << 40)) return -1;
  }
  for (; i < size; ++i)
    if (field[i] != ' ' && field[i] != '\0') return -1;
  return any ? v : 0;
}

bool Header_Ok(const unsigned char* h) {
  long long want = Octal(reinterpret_cast<const char*>(h) + 148, 8);
  long long sum = 0;
  for (int i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : h[i];
  return want >= 0 && sum == want;
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  std::string archive, target;
  std::vector<std::string> patterns;
  if (argc < 3 || std::strcmp(argv[1], "e") != 0) {
    Help();
    return 7;
  }
  archive = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("-o", 0) == 0)
      target = a.substr(2);
    else if (a == "-y")
      continue;
    else if (!a.empty() && a[0] == '-') {
      Say(stdout, "Unbekannter Schalter: %s\n", a.c_str());
      return 7;
    } else
      patterns.push_back(a);
  }
  if (patterns.empty()) patterns.push_back("*");
  if (target.empty()) target = ".";
  Say(stdout, "7za (Ersatz)\n\nArchiv: %s\nZiel: %s\n", archive.c_str(), target.c_str());
  FILE* in = rt::fopen(archive.c_str(), "rb");
  if (!in) {
    Say(stdout, "Fehler: Archiv nicht lesbar: %s\n", std::strerror(errno));
    return 2;
  }
  int extracted = 0;
  unsigned char h[512];
  int result = 0;
  while (true) {
    if (std::fread(h, 1, 512, in) != 512) {
      Say(stdout, "Fehler: Archiv unvollst\x84ndig\n");
      result = 2;
      break;
    }
    bool zero = true;
    for (unsigned char c : h) zero = zero && c == 0;
    if (zero) break;  // end of the archive
    if (!Header_Ok(h)) {
      Say(stdout, "Fehler: kein tar-Archiv oder besch\x84" "digt\n");
      result = 2;
      break;
    }
    long long size = Octal(reinterpret_cast<const char*>(h) + 124, 12);
    if (size < 0) {
      Say(stdout, "Fehler: ung\x81ltige Gr\x94\xE1" "e\n");
      result = 2;
      break;
    }
    std::string name(reinterpret_cast<const char*>(h), strnlen(reinterpret_cast<const char*>(h), 100));
    if (std::memcmp(h + 257, "ustar", 5) == 0 && h[345]) {
      std::string prefix(reinterpret_cast<const char*>(h) + 345, strnlen(reinterpret_cast<const char*>(h) + 345, 155));
      name = prefix + "/" + name;
    }
    std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    char type = static_cast<char>(h[156]);
    bool regular = type == '0' || type == '\0';
    bool wanted = false;
    for (const std::string& p : patterns) wanted = wanted || rt::wildcard_match(p, base);
    if (base.empty() || base == "." || base == "..") wanted = false;
    long long padded = (size + 511) / 512 * 512;
    if (regular && wanted) {
      std::string out_name = rt::join(target, base);
      std::string part = out_name + ".7za-part";
      FILE* out = rt::fopen(part.c_str(), "wb");
      if (!out) {
        Say(stdout, "Fehler: %s: %s\n", out_name.c_str(), std::strerror(errno));
        result = 2;
        break;
      }
      std::vector<char> buffer(65536);
      long long left = size;
      bool ok = true;
      while (left > 0 && ok) {
        size_t chunk = static_cast<size_t>(std::min<long long>(left, static_cast<long long>(buffer.size())));
        ok = std::fread(buffer.data(), 1, chunk, in) == chunk && std::fwrite(buffer.data(), 1, chunk, out) == chunk;
        left -= static_cast<long long>(chunk);
      }
      ok = std::fclose(out) == 0 && ok;
      if (!ok || std::rename(part.c_str(), out_name.c_str()) != 0) {
        std::remove(part.c_str());
        Say(stdout, "Fehler beim Entpacken von %s\n", base.c_str());
        result = 2;
        break;
      }
      Say(stdout, "Entpacke %s\n", base.c_str());
      ++extracted;
      padded -= size;
    }
    if (padded > 0 && std::fseek(in, static_cast<long>(padded), SEEK_CUR) != 0) {
      result = 2;
      break;
    }
  }
  std::fclose(in);
  if (result) return result;
  if (extracted == 0) {
    Say(stdout, "Keine Dateien zu verarbeiten\n");
    return 1;
  }
  Say(stdout, "\nDateien: %d\nAlles in Ordnung\n", extracted);
  return 0;
}
