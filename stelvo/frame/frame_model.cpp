// Tables of the wall's frame model (see frame_model.h).
#include "stelvo/frame/frame_model.h"

namespace {

Frame_Model model = {};

const Frame_Beam* Find_Beam(int id) {
  for (int i = 0; i < model.beam_count && i < FRAME_STAEBE_MAX; ++i)
    if (model.beams[i].id == id) return &model.beams[i];
  return nullptr;
}

}  // namespace

Frame_Model* Get_Frame_Model() { return &model; }

int Find_Group_Beam_At(int group, double abscissa, double* local) {
  *local = 0.0;
  if (group < 0 || group >= model.group_count || group >= FRAME_GRUPPEN_MAX) return 0;
  const Frame_Beam_Group& g = model.groups[group];
  int count = g.member_count < FRAME_GRUPPE_STAEBE ? g.member_count : FRAME_GRUPPE_STAEBE;
  if (count <= 0) return 0;
  if (abscissa < 0.0) abscissa = 0.0;
  double start = 0.0;
  int last_id = 0;
  double last_length = 0.0;
  for (int i = 0; i < count; ++i) {
    const Frame_Beam* beam = Find_Beam(g.members[i]);
    double length = beam ? beam->length : 0.0;
    if (start + length >= abscissa) {
      *local = abscissa - start;
      return g.members[i];
    }
    start += length;
    last_id = g.members[i];
    last_length = length;
  }
  // Beyond the group's end: the end of its last bar.
  *local = last_length;
  return last_id;
}
