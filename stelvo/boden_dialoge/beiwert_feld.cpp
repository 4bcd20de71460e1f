#include "stelvo/boden_dialoge/beiwert_feld.h"

#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

const int ACTIVE = 1;  // field state: editable
const char* const NAME = "Der Sicherheitsbeiwert";
// A typed factor beyond it is refused as it is typed, so that the page
// built after the edit (its restore link among it) sees only values kept.
const View_Value_Range RANGE = {TSB_BEIWERT_MIN, TSB_BEIWERT_MAX, NAME};

// The value each resistance field had at the last build of the record, so
// that a refused entry can take it back.
struct Accepted {
  const double* field;
  double value;
};
struct Accepted_Values {
  std::vector<Accepted> fields;
  const void* record = nullptr;  // the record they belong to
};
Accepted_Values Z;

void refuse_beyond_range(double* value, double standard) {
  Accepted* entry = nullptr;
  for (Accepted& a : Z.fields)
    if (a.field == value) entry = &a;
  if (Report_Value_Bound(NAME, *value, TSB_BEIWERT_MIN, TSB_BEIWERT_MAX, 2))
    *value = entry ? entry->value : standard;
  if (entry)
    entry->value = *value;
  else
    Z.fields.push_back({value, *value});
}

}  // namespace

void Beiwert_Felder_Fuer(const void* record) {
  if (record != Z.record) Z.fields.clear();
  Z.record = record;
}

int Sheet_Beiwert_Feld(int x, int y, double* value, double standard) {
  refuse_beyond_range(value, standard);
  const int colour = *value == standard ? BLACK_CI : Nearest_RGB_Color(255, 0, 0);
  const int width = Sheet_Coloured_Float(x, y, value, 4, 2, colour, &ACTIVE);
  Set_Last_Field_Range(Sheet_Current_Area(), &RANGE);
  return width;
}
