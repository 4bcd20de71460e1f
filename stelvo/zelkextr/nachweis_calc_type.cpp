// The calculation descriptor as the check data's parameter record.
#include "stelvo/zelkextr/nachweis_calc_type.h"

#include <type_traits>

// The record and the descriptor share their address: the first member of a
// standard-layout struct is pointer-interconvertible with the struct.
static_assert(std::is_standard_layout<NachweisCalcType>::value, "descriptor must start with its parameter words");

// The address of the first member is the address of the descriptor itself, which lets
// Get_Nachweis_Calc_Type cast it back.
const int* Nachweis_Calc_Type_Param(const NachweisCalcType* type) { return type ? &type->n_pnt : nullptr; }

const NachweisCalcType* Get_Nachweis_Calc_Type(const NachweisData* data) {
  // The cast holds only if the record came from Nachweis_Calc_Type_Param; any other parameter
  // record must not be read this way.
  return data && data->param ? reinterpret_cast<const NachweisCalcType*>(data->param) : nullptr;
}

int Calc_Type_Numbers_Own_Range(const NachweisCalcType* type) {
  return type && type->get_result && !type->get_result->lastkollektiv_fn;
}

Nachweis_Calc_Sizes Get_Nachweis_Calc_Sizes(const NachweisCalcType* type, int variant) {
  Nachweis_Calc_Sizes sizes{0, 0, 0, nullptr};
  if (!type) return sizes;
  sizes.n_pnt = type->n_pnt;
  // Only the default variant fills n_nw. An unknown variant, such as 2 with n_variant 2, keeps the
  // default point count but has no source and n_lf 0.
  if (variant == -1) {
    sizes.source = type->get_result;
    sizes.n_nw = type->value_ops && type->value_ops->n_nw > 0 ? type->value_ops->n_nw : 0;
  } else if (variant >= 0 && variant < type->n_variant && type->variant && type->variant[variant]) {
    sizes.n_pnt = type->variant[variant]->n_pnt;
    sizes.source = type->variant[variant]->get_result;
  }
  if (sizes.n_pnt < 0) sizes.n_pnt = 0;
  if (sizes.source && sizes.source->n_lf > 0) sizes.n_lf = sizes.source->n_lf;
  return sizes;
}

int Is_Nachweis_Point_Selected(const NachweisCalcType* type, const NachweisData* data, int point) {
  if (!type || !type->point_map) return 1;
  // The point is not range-checked, so it must lie within point_map.
  const int index = type->point_map[point];
  if (index < 0 || index >= type->n_switch || !data || !data->extra_ints) return 1;
  // Only bit 0 counts: a switch of 3 selects the point, 2 does not.
  return data->extra_ints[index] & 1;
}
