// Looking into printed PDF files from tests: the poppler tools (pdftotext,
// pdfinfo, pdftoppm) started without a shell, their output captured.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "support/golden.h"

extern char** environ;

namespace zktest {

// Runs a program found on PATH with its arguments; its standard output goes
// into *out. The exit status, or -1 when it could not be started.
inline int run_tool(const std::vector<std::string>& args, std::string* out = nullptr) {
  char tmpl[] = "/tmp/zk-tool-XXXXXX";
  int fd = ::mkstemp(tmpl);
  if (fd < 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fd, 1);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fd);
  int status = -1;
  if (rc == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    status = WEXITSTATUS(status);
  else
    status = -1;
  if (out) *out = read_file(tmpl);
  std::remove(tmpl);
  return status;
}

// The text of pages first ... last of a PDF (pdftotext -layout, UTF-8).
inline std::string pdf_text(const std::string& pdf, int first, int last) {
  std::string out;
  int rc = run_tool({"pdftotext", "-layout", "-f", std::to_string(first), "-l", std::to_string(last), pdf, "-"}, &out);
  EXPECT_EQ(rc, 0) << "pdftotext " << pdf;
  return out;
}

// The number of pages (pdfinfo), 0 when it cannot be read.
inline int pdf_pages(const std::string& pdf) {
  std::string out;
  if (run_tool({"pdfinfo", pdf}, &out) != 0) return 0;
  size_t at = out.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + 6);
}

// The words of page `page` with their boxes in points, y downwards
// (pdftotext -bbox).
struct PdfWord {
  double x0, y0, x1, y1;
  std::string text;
};
inline std::vector<PdfWord> pdf_words(const std::string& pdf, int page) {
  std::string out;
  EXPECT_EQ(run_tool({"pdftotext", "-bbox", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"}, &out), 0)
      << "pdftotext -bbox " << pdf;
  std::vector<PdfWord> words;
  const std::regex word(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return words;
}

}  // namespace zktest
