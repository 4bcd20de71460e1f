// The combination generator's current parameters (see lkom_params.h).
#include "stelvo/nachweise/lkom_params.h"

#include "stelvo/nachweise/nachweis_module.h"

namespace {

Lkom_Generator_Parameters params = {0, 0, 0, 0, 0, 0, 0, 1, 1};

}  // namespace

Lkom_Generator_Parameters* Lkom_Generator_Params() { return &params; }

NachweisNode* Lkom_Parameter_Check() {
  NachweisNode* c = First_Nachweis();
  for (int i = 0; c && i < params.check_index; ++i) c = c->next;
  return c ? c : First_Nachweis();
}

namespace {
int imperfection_switch = 0;
}  // namespace

int Lkom_Imperfection_Switch() { return imperfection_switch; }
void Set_Lkom_Imperfection_Switch(int on) { imperfection_switch = on; }
