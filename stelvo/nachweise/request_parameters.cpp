/*
 * Fills the variant and snow bits of an ultimate limit state query, from the list's own parameter
 * record if it has one, else from the module settings.
 */
#include "stelvo/nachweise/request_parameters.h"

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/zelkextr/factor_request.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_parameter.h"

int Apply_Nachweis_Parameter_To_Request(FactorRequest* request, const Nachweisgruppe* list) {
  if (!request || request->limit_state != 1) return 0;
  int snow = Nachweis_Module_Params()->snow;
  int variant_code = Nachweis_Module_Params()->din1055_set;
  // The record is untyped, so its id must match before the cast.
  if (list && list->params && list->param_type_id == Get_Nachweis_Param_Type_Table()->id) {
    const NachweisParameter* p = static_cast<const NachweisParameter*>(list->params);
    snow = p->snow;
    variant_code = p->para_2;
  }
  const int variant = variant_code == 2 ? 2 : variant_code == 3 ? 4 : 1;
  // With variant 9 and code 3 this gives 8 | 4 = 12.
  request->variant = (request->variant & ~7) | variant;
  request->flags = snow ? request->flags | 1 : request->flags & ~1;
  return 1;
}
