// A default project record on the heap for the wall-analysis tests; its input
// lists are released at the end.
#pragma once

#include <memory>

#include "stelvo/app/gr_dat01.h"

struct Test_Projekt {
  Test_Projekt() : p(new WSM_Projekt) { Init_Projekt(p.get()); }
  virtual ~Test_Projekt() { Free_Projekt_Listen(p.get()); }
  WSM_Projekt* operator->() { return p.get(); }
  WSM_Projekt* get() { return p.get(); }
  std::unique_ptr<WSM_Projekt> p;
};
