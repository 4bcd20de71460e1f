/*
 * Binds one family's half of the record to names without prefix by token pasting, and makes the
 * plain copy by reading through that same binding. l0_fi stands outside the lists because its d1_
 * counterpart is named d1_l_col_fi.
 */
#include "stelvo/design/stbem_haelfte.h"

Stbem_Haelfte_Bindung Stbem_Haelfte_Von(STBEM_DATA& r, bool ec2) {
  Stbem_Haelfte_Bindung h{};
#define STBEM_HAELFTE_BINDE(n) h.n = ec2 ? &r.ec2_##n : &r.d1_##n;
  STBEM_HAELFTE_WORTE(STBEM_HAELFTE_BINDE)
  STBEM_HAELFTE_WERTE(STBEM_HAELFTE_BINDE)
#undef STBEM_HAELFTE_BINDE
  h.l0_fi = ec2 ? &r.ec2_l0_fi : &r.d1_l_col_fi;
  return h;
}

Stbem_Haelfte Stbem_Half_Of(const STBEM_DATA& r, bool ec2) {
  // Read through the binding, which changes nothing.
  const Stbem_Haelfte_Bindung b = Stbem_Haelfte_Von(const_cast<STBEM_DATA&>(r), ec2);
  Stbem_Haelfte h{};
#define STBEM_HAELFTE_LIES(n) h.n = *b.n;
  STBEM_HAELFTE_WORTE(STBEM_HAELFTE_LIES)
  STBEM_HAELFTE_WERTE(STBEM_HAELFTE_LIES)
#undef STBEM_HAELFTE_LIES
  h.l0_fi = *b.l0_fi;
  return h;
}
