// The member design-option record: template, creation and copies (see
// stbem_data.h).
#include "stelvo/design/stbem_data.h"

#include "platform/desktop/qmu.h"
#include "stelvo/core/alloc.h"

namespace {

// One unit in the last place above 125: the fatigue limit the bridge
// programs have always stored.
constexpr double DSIGMA_RSK_BRUECKE = 125.00000000000001;

// The template of the running program, made on first use.
struct {
  STBEM_DATA record;
  // False at program start, as static storage is zeroed.
  bool gesetzt;
} vorlage;

// The lists expand to one test per field: a field that belongs to several pages is copied as soon
// as one of them is in the mask. section_kind and select_mask stand outside the lists and are left
// to the caller.
void Copy_Pages(const STBEM_DATA* s, STBEM_DATA* d, std::int32_t mask) {
#define STBEM_COPY(name, pages, value) \
  if ((pages) & mask) d->name = s->name;
  STBEM_OPTION_WORDS(STBEM_COPY)
  STBEM_VALUES_1(STBEM_COPY)
  STBEM_TAIL(STBEM_COPY, STBEM_COPY)
#undef STBEM_COPY
}

// Every page bit: a full copy carries all fields that belong to a page.
constexpr std::int32_t ALLE_SEITEN = -1;

}  // namespace

void Stbem_Defaults_For_Program(int program, STBEM_DATA* r) {
  r->section_kind = -1;
  r->select_mask = 0;
#define STBEM_DEFAULT(name, pages, value) r->name = value;
  STBEM_OPTION_WORDS(STBEM_DEFAULT)
  STBEM_VALUES_1(STBEM_DEFAULT)
  STBEM_TAIL(STBEM_DEFAULT, STBEM_DEFAULT)
#undef STBEM_DEFAULT
  if (program == 33 || program == 35) r->d1_fire_density = r->ec2_fire_density = 2400.0;
  // The program's own values must come after the general defaults, which would otherwise overwrite
  // them.
  if (program == 114 || program == 115) {
    r->d1_dsigma_rsk = r->ec2_dsigma_rsk = DSIGMA_RSK_BRUECKE;
    r->d1_crack_width = r->ec2_crack_width = 0.2;
    r->d1_crack_width_outer = r->ec2_crack_width_outer = 0.2;
  }
}

// The program number is asked for on the first call only; a later change of program does not alter
// the template.
const STBEM_DATA* Stbem_Template() {
  if (!vorlage.gesetzt) {
    Stbem_Defaults_For_Program(CurOb_Application_Number(), &vorlage.record);
    vorlage.gesetzt = true;
  }
  return &vorlage.record;
}

STBEM_DATA* Create_Stbem_Data() {
  auto* r = static_cast<STBEM_DATA*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(STBEM_DATA))));
  Stbem_Template();
  if (r) Copy_Stbem_Data(&vorlage.record, r, 0);
  return r;
}

STBEM_DATA* Reset_Stbem_Data(STBEM_DATA* record) {
  Stbem_Template();
  if (record) Copy_Stbem_Data(&vorlage.record, record, 0);
  return record;
}

void Free_Stbem_Data(STBEM_DATA* record) {
  if (record) QMUFree(QMU_TAG, record);
}

void Copy_Stbem_Data(STBEM_DATA* source, STBEM_DATA* destination, int selective) {
  // This writes to the source: a full copy drops its page selection, which is why source is not
  // const.
  if (!selective) source->select_mask = 0;
  if (source->select_mask == 0) {
    Clear_Stbem_Reserved(destination);
    Copy_Pages(source, destination, ALLE_SEITEN);
  } else {
    // Fields outside the chosen pages keep the destination's values, and its reserved fields are
    // not cleared beforehand as in the full copy.
    Copy_Pages(source, destination, source->select_mask);
  }
  destination->select_mask = 0;
  destination->section_kind = source->section_kind;
}

void Copy_Stbem_Data_If_Both(STBEM_DATA* source, STBEM_DATA* destination, int selective) {
  if (source && destination) Copy_Stbem_Data(source, destination, selective);
}

STBEM_DATA* Dup_Stbem_Data(STBEM_DATA* source, STBEM_DATA* destination) {
  if (!source) {
    Free_Stbem_Data(destination);
    return nullptr;
  }
  // A failed allocation leaves destination null, and null is then returned although the source
  // exists.
  if (!destination) destination = Create_Stbem_Data();
  if (destination) Copy_Stbem_Data(source, destination, 0);
  return destination;
}

STBEM_DATA* Set_Stbem_Active(STBEM_DATA* record, int value) {
  if (record) record->design = value;
  return record;
}

// Compares for equality, not by bit, so only fields marked with exactly SBP_RES are zeroed.
void Clear_Stbem_Reserved(STBEM_DATA* r) {
#define STBEM_ZERO(name, pages, value) \
  if ((pages) == SBP_RES) r->name = 0;
  STBEM_OPTION_WORDS(STBEM_ZERO)
  STBEM_VALUES_1(STBEM_ZERO)
  STBEM_TAIL(STBEM_ZERO, STBEM_ZERO)
#undef STBEM_ZERO
}
