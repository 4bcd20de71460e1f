// The running program's number for the duration of a scope (the desktop
// reads it from the environment).
#pragma once

#include <cstdlib>

class Programm {
 public:
  explicit Programm(const char* number) { ::setenv("QMU_CUROB_APPLICATION_NUMBER", number, 1); }
  ~Programm() { ::unsetenv("QMU_CUROB_APPLICATION_NUMBER"); }
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;
};
