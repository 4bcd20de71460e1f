// Golden-file helpers shared by the tests: capture what a writer puts into a
// stream, read fixtures, and compare texts with their bytes made visible.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

namespace zktest {

// What `write` puts into a fresh temporary stream.
inline std::string capture(const std::function<void(FILE*)>& write) {
  FILE* s = std::tmpfile();
  EXPECT_NE(s, nullptr);
  if (!s) return {};
  write(s);
  std::fflush(s);
  std::rewind(s);
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, s)) > 0) out.append(buffer, n);
  std::fclose(s);
  return out;
}

// A fresh temporary stream holding the text, rewound for reading; the caller
// closes it.
inline FILE* stream_with(const std::string& text) {
  FILE* s = std::tmpfile();
  EXPECT_NE(s, nullptr);
  if (!s) return nullptr;
  std::fwrite(text.data(), 1, text.size(), s);
  std::rewind(s);
  return s;
}

// A whole file's bytes ("" when it cannot be read).
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A fixture file of tests/fixtures/<folder>/<name>.
inline std::string fixture(const std::string& folder, const std::string& name) {
  std::string path = std::string(ZK_FIXTURES) + "/" + folder + "/" + name;
  std::ifstream probe(path, std::ios::binary);
  EXPECT_TRUE(probe.good()) << path;
  return read_file(path);
}

// The text line by line, with bytes outside printable ASCII as escapes, so
// that a difference shows where it is.
inline std::string visible(const std::string& s) {
  std::string out;
  char hex[8];
  for (unsigned char c : s) {
    if (c == '\n') {
      out += "\\n\n";
    } else if (c < 0x20 || c > 0x7E) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The first of the texts that does not stand in s after the ones before it;
// empty when all stand there in their order.
inline std::string first_out_of_order(const std::string& s, std::initializer_list<const char*> texts) {
  size_t at = 0;
  for (const char* text : texts) {
    at = s.find(text, at);
    if (at == std::string::npos) return text;
  }
  return "";
}

// Where tests write what a person may look at (screenshots, lists).
inline std::string out_dir() { return ZK_BINARY_DIR; }

// With ZK_GOLDEN_DUMP=dir set, the actual text of a golden comparison is also
// written into dir under the fixture's name, for review.
inline void dump_actual(const std::string& name, const std::string& actual) {
  const char* dir = std::getenv("ZK_GOLDEN_DUMP");
  if (dir && *dir) std::ofstream(std::string(dir) + "/" + name, std::ios::binary) << actual;
}

}  // namespace zktest

// Compares a text with a fixture of tests/fixtures/<folder>/<name>.
#define EXPECT_GOLDEN_IN(folder, name, actual)                                              \
  do {                                                                                     \
    const std::string zk_expected_ = zktest::fixture(folder, name);                        \
    const std::string zk_actual_ = (actual);                                               \
    zktest::dump_actual(name, zk_actual_);                                                 \
    EXPECT_EQ(zktest::visible(zk_expected_), zktest::visible(zk_actual_)) << "fixture " << name; \
  } while (0)
