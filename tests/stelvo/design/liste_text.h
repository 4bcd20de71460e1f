// What a list writer wrote: the call gets a fresh temporary file, the
// result is its whole content.
#pragma once

#include <cstdio>
#include <string>

template <typename F>
std::string Liste_Text(F call) {
  FILE* f = std::tmpfile();
  call(f);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}
