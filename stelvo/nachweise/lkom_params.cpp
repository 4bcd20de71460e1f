// The combination generator's current parameters (see lkom_params.h).
#include "stelvo/nachweise/lkom_params.h"

#include "stelvo/nachweise/nachweis_module.h"

namespace {

// The generator's parameters and the switch of the imperfections.
struct Parameter {
  Lkom_Generator_Parameters params = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  int imperfection_switch = 0;
};
Parameter P;

}  // namespace

Lkom_Generator_Parameters* Lkom_Generator_Params() { return &P.params; }

NachweisNode* Lkom_Parameter_Check() {
  NachweisNode* c = First_Nachweis();
  for (int i = 0; c && i < P.params.check_index; ++i) c = c->next;
  return c ? c : First_Nachweis();
}

int Lkom_Imperfection_Switch() { return P.imperfection_switch; }
void Set_Lkom_Imperfection_Switch(int on) { P.imperfection_switch = on; }
