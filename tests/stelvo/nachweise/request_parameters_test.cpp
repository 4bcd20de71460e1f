// The parameters of a check list (or of the check module) set the table
// variant and the snow tables of a factor query of the ultimate limit state.
#include <gtest/gtest.h>

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/request_parameters.h"
#include "stelvo/zelkextr/factor_request.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_parameter.h"

TEST(RequestParameters, VariantAndSnowFromTheListOrTheModule) {
  const Nachweis_Module_Parameters saved = *Nachweis_Module_Params();
  Nachweis_Module_Params()->snow = 1;
  Nachweis_Module_Params()->din1055_set = 3;
  const struct {
    bool with_list;
    int para_2, snow;
    int limit_state, variant, flags;
    int result, variant_after, flags_after;
  } cases[] = {
      // The three variants; bit 3 of the variant and bit 16 of the flags stay.
      {true, 2, 1, 1, 0x9, 0x10000, 1, 0xA, 0x10001},
      {true, 3, 0, 1, 0x9, 0x10001, 1, 0xC, 0x10000},
      {true, 7, 0, 1, 0x4, 0x1, 1, 0x1, 0x0},
      // Without a list: the module's flag and its second value (3: variant 4).
      {false, 0, 0, 1, 0x1, 0x0, 1, 0x4, 0x1},
      // Serviceability is left alone.
      {true, 2, 1, 2, 0x4, 0x0, 0, 0x4, 0x0},
  };
  for (const auto& c : cases) {
    Nachweisgruppe* list = nullptr;
    if (c.with_list) {
      NachweisParameter* p = New_Nachweis_Parameter();
      ASSERT_NE(p, nullptr);
      p->para_2 = c.para_2;
      p->snow = c.snow;
      list = Create_Nachweisgruppe_Param(0, 1, 0, "Liste", Get_Nachweis_Param_Type_Table()->id, p);
      ASSERT_NE(list, nullptr);
    }
    FactorRequest r{};
    r.limit_state = c.limit_state;
    r.variant = c.variant;
    r.flags = c.flags;
    EXPECT_EQ(Apply_Nachweis_Parameter_To_Request(&r, list), c.result) << c.para_2;
    EXPECT_EQ(r.variant, c.variant_after) << c.para_2;
    EXPECT_EQ(r.flags, c.flags_after) << c.para_2;
    if (list) Free_Nachweisgruppe(list);
  }
  EXPECT_EQ(Apply_Nachweis_Parameter_To_Request(nullptr, nullptr), 0);
  *Nachweis_Module_Params() = saved;
}
