#include "stelvo/design/stbem_haelfte.h"

Stbem_Haelfte Stbem_Half_Of(const STBEM_DATA& r, bool ec2) {
  Stbem_Haelfte h{};
#define STBEM_HAELFTE_LIES(n) h.n = ec2 ? r.ec2_##n : r.d1_##n;
  STBEM_HAELFTE_WORTE(STBEM_HAELFTE_LIES)
  STBEM_HAELFTE_WERTE(STBEM_HAELFTE_LIES)
#undef STBEM_HAELFTE_LIES
  h.l0_fi = ec2 ? r.ec2_l0_fi : r.d1_l_col_fi;
  return h;
}
