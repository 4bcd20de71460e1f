// The check module holding the given checks, each bound to a type of its
// number (flags 1: active), for tests of what follows the active checks.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace zktest {

struct Check_Of_Type {
  int type, flags;
};

inline void set_checks(const std::vector<Check_Of_Type>& checks) {
  Free_Nachweis_Types();
  for (const Check_Of_Type& p : checks) {
    NachweisTyp* t = Find_Nachweis_Typ(p.type);
    if (!t && (t = Append_Nachweis_Typ())) t->number = p.type;
    NachweisNode* c = Create_NachweisNode();
    ASSERT_TRUE(t && c);
    c->type = t;
    c->flags = p.flags;
  }
}

}  // namespace zktest
