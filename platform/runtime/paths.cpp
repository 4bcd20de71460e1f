/*
 * Turns file names written the Windows way into names of the local file system and does basic file
 * work with them. map_path is the centre: calls that take a program's name map it first or hand it
 * to a helper that opens or saves the file. The functions that split and join names work on the
 * text alone and accept both separators, while remove_tree uses its path as it stands. No result
 * is cached, so a mapping reflects the folders as they are at that moment.
 */
#include "platform/runtime/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/runtime/save_beside.h"
#include "platform/runtime/shared_files.h"

namespace rt {
namespace {

bool is_sep(char c) { return c == '/' || c == '\\'; }

bool exists_raw(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

bool iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool is_dir_raw(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of dir matching name ignoring case, or "" when none; with
// want_dir only a directory.
std::string find_ignoring_case(const std::string& dir, const std::string& name, bool want_dir = false) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = ::readdir(d)) {
    std::string_view entry = e->d_name;
    // Of several matches the smallest in byte order wins, so the result does not hang on the order
    // in which readdir delivers them: Data finds DATA rather than data.
    if (!iequal(entry, name) || (!best.empty() && entry >= best)) continue;
    if (want_dir && !is_dir_raw((dir.empty() ? std::string() : dir + "/") + std::string(entry))) continue;
    best = entry;
  }
  ::closedir(d);
  return best;
}

}  // namespace

std::string map_path(std::string_view name) {
  std::string s(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  // With QMU_DRIVE_C set to /srv/c, C:\LISTS\A.TXT becomes /srv/c/LISTS/A.TXT; when it is unset or
  // empty the drive is dropped and /LISTS/A.TXT remains.
  if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) {
    std::string var = "QMU_DRIVE_";
    var += static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    const char* root = std::getenv(var.c_str());
    std::string rest = s.substr(2);
    if (root && *root) {
      s = std::string(root);
      if (!rest.empty() && rest[0] != '/') s += '/';
      s += rest;
    } else {
      s = rest;
    }
  }
  if (s.empty() || exists_raw(s)) return s;

  // Walk the components, resolving each that does not exist as written.
  std::string out;
  size_t pos = 0;
  if (s[0] == '/') {
    out = "/";
    pos = 1;
  }
  bool resolving = true;
  while (pos <= s.size()) {
    size_t next = s.find('/', pos);
    if (next == std::string::npos) next = s.size();
    std::string comp = s.substr(pos, next - pos);
    if (!comp.empty()) {
      std::string candidate = out.empty() || out.back() == '/' ? out + comp : out + "/" + comp;
      // A name that continues below this part needs a directory here: the
      // programs carry no ".EXE", so a program ("stelvo") and its folder
      // ("STELVO") stand side by side where Windows tells them apart.
      const bool below = next < s.size();
      if (resolving && comp != "." && comp != ".." &&
          (!exists_raw(candidate) || (below && !is_dir_raw(candidate) && !find_ignoring_case(out, comp, true).empty()))) {
        // A directory is demanded only when something else holds the exact name; if nothing does,
        // an entry of either kind may match.
        std::string hit = find_ignoring_case(out, comp, below && exists_raw(candidate));
        if (hit.empty()) {
          // The remaining parts are kept as written, so a file about to be created keeps its own
          // spelling below the folders found: lists/New.txt becomes LISTS/New.txt when only LISTS
          // exists.
          resolving = false;  // nothing below a missing directory can exist
        } else {
          candidate = out.empty() || out.back() == '/' ? out + hit : out + "/" + hit;
        }
      }
      out = candidate;
    }
    if (next == s.size()) break;
    pos = next + 1;
    // Empty parts are skipped above, so a closing slash has to be put back here.
    if (pos == s.size()) out += '/';
  }
  return out;
}

FILE* fopen(const char* name, const char* mode) {
  if (!name || !mode) return nullptr;
  if (std::strpbrk(mode, "wa+")) return fopen_write_no_link(name, mode);
  return fopen_read_regular(map_path(name).c_str(), mode);
}

int remove(const char* name) { return name ? std::remove(map_path(name).c_str()) : -1; }

int rename(const char* from, const char* to) {
  if (!from || !to) return -1;
  return std::rename(map_path(from).c_str(), map_path(to).c_str());
}

bool file_exists(const char* name) {
  struct stat st;
  return name && ::stat(map_path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool dir_exists(const char* name) {
  struct stat st;
  return name && ::stat(map_path(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool not_a_file(const char* name) {
  struct stat st;
  return name && ::stat(map_path(name).c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string dir_of(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && !is_sep(name[i - 1])) --i;
  if (i > 0) {
    // Keep a lone root separator ("\\A" -> "\\"); drop a trailing one otherwise.
    if (i == 1 || (i == 3 && name[1] == ':')) return std::string(name.substr(0, i));
    return std::string(name.substr(0, i - 1));
  }
  if (name.size() >= 2 && name[1] == ':') return std::string(name.substr(0, 2));
  return {};
}

std::string base_of(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && !is_sep(name[i - 1])) --i;
  if (i == 0 && name.size() >= 2 && name[1] == ':') i = 2;
  return std::string(name.substr(i));
}

std::string suffix_of(std::string_view name) {
  std::string b = base_of(name);
  // Only the last part of the name is searched, so dots in folder names do not count; A.B.TXT
  // gives TXT.
  size_t dot = b.rfind('.');
  return dot == std::string::npos ? std::string() : b.substr(dot + 1);
}

std::string stem_of(std::string_view name) {
  std::string b = base_of(name);
  size_t dot = b.rfind('.');
  return dot == std::string::npos ? b : b.substr(0, dot);
}

std::string join(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (!is_sep(out.back())) out += '/';
  out += name;
  return out;
}

bool wildcard_match(std::string_view p, std::string_view n) {
  // Iterative match with back-tracking to the last '*'.
  size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || same(p[pi], n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      // The last star takes in one more character and the rest is tried anew: *.TXT on A.TXT.TXT
      // first matches the inner .TXT, then goes on until the star covers A.TXT.
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // Pattern text left over means no match: *.* does not accept README, which has no dot.
  return pi == p.size();
}

std::vector<std::string> list_dir(const std::string& dir, std::string_view pattern, bool dirs) {
  std::vector<std::string> out;
  std::string mapped = map_path(dir);
  DIR* d = ::opendir(mapped.empty() ? "." : mapped.c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!wildcard_match(pattern, name)) continue;
    struct stat st;
    std::string full = join(mapped, name);
    // stat follows links, so a link to a folder is listed as a folder; a link without a target, or
    // an entry removed meanwhile, is skipped.
    if (::stat(full.c_str(), &st) != 0) continue;
    if (dirs != S_ISDIR(st.st_mode)) continue;
    out.emplace_back(name);
  }
  ::closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

bool remove_tree(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return ::unlink(dir.c_str()) == 0;
  bool ok = true;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string full = join(dir, name);
    struct stat st;
    // lstat keeps a link to a folder from being entered: the link is unlinked and its target left
    // alone.
    if (::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      ok = remove_tree(full) && ok;
    else
      ok = ::unlink(full.c_str()) == 0 && ok;
  }
  ::closedir(d);
  // Tried even after a failure below; the result is true only when the entries and the folder
  // itself are gone.
  return ::rmdir(dir.c_str()) == 0 && ok;
}

bool copy_file(const char* from, const char* to) {
  if (!from || !to) return false;
  int in = ::open(map_path(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  Save_Beside save(to);
  bool ok = save.stream() != nullptr;
  char buf[65536];
  while (ok) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // 0 is the end of the file; a negative count is a read error, which leaves ok false and so
      // keeps commit() from being called.
      ok = n == 0;
      break;
    }
    ok = std::fwrite(buf, 1, static_cast<size_t>(n), save.stream()) == static_cast<size_t>(n);
  }
  ::close(in);
  return ok && save.commit();
}

}  // namespace rt
