// The lookup of generator types by id.
#include "stelvo/zelkextr/lk_generator.h"

#include "stelvo/zelkextr/lk_situation.h"

namespace {

int Group_Flags_Op(const LastkollektivGruppe*, const LkGeneratorType*) { return LKGEN_GROUP_FLAGS; }

}  // namespace

const LkGeneratorType* Find_Lkgruppe_Type(int generator_id) {
  if (generator_id == LKGEN_BY_SITUATION) return Get_Situation_Generator_Table();
  if (generator_id != LKGEN_DEFAULT) return nullptr;
  // The table answers 0 for the flags; groups of the model keep one result
  // block per combination, so the record in use answers the group flags.
  static const LkGeneratorType copy = [] {
    LkGeneratorType t = *Get_Default_Generator_Table();
    t.Flags = Group_Flags_Op;
    return t;
  }();
  return &copy;
}

const LkGeneratorType* Get_Lkgruppe_Type_By_Id(int generator_id) { return Find_Lkgruppe_Type(generator_id); }
