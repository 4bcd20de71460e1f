// The calculation descriptor as the check data's parameter record.
#include "stelvo/zelkextr/nachweis_calc_type.h"

#include <type_traits>

// The record and the descriptor share their address: the first member of a
// standard-layout struct is pointer-interconvertible with the struct.
static_assert(std::is_standard_layout<NachweisCalcType>::value, "descriptor must start with its parameter words");

const int* Nachweis_Calc_Type_Param(const NachweisCalcType* type) { return type ? &type->n_pnt : nullptr; }

const NachweisCalcType* Get_Nachweis_Calc_Type(const NachweisData* data) {
  return data && data->param ? reinterpret_cast<const NachweisCalcType*>(data->param) : nullptr;
}

int Calc_Type_Numbers_Own_Range(const NachweisCalcType* type) {
  return type && type->get_result && !type->get_result->lastkollektiv_fn;
}
