// The editor's arguments in the load and check model's form (see
// edit_args_link.h).
#include "stelvo/loadstruktur/edit_args_link.h"

#include <algorithm>

namespace {

// Copies at most `capacity` entries; the count that fits.
int Copy_List(const int* from, int count, int* to, int capacity) {
  // A negative count becomes 0 and a count above the capacity is cut to it, so the value the
  // caller stores always fits its array.
  const int n = std::clamp(count, 0, capacity);
  if (from) std::copy(from, from + n, to);
  return n;
}

}  // namespace

// `from` is taken non-const because the list pointers of the view are plain int pointers into its
// arrays.
void View_Edit_Args(Einwirkung_Edit_Args* from, Einwirk_Args* to) {
  to->flags = from->flags;
  to->selected_einwirkung = from->action;
  to->selected_lastfall = from->load_case;
  // The two reserved fields carry the imperfection keys: the selected one here, the locked one in
  // reserved_2. Copy_To_Edit_Args uses the same pairing, so both must change together.
  to->selected_imperfektion = from->reserved_1;
  to->locked_einwirkung = from->action_out;
  to->locked_lastfall = from->load_case_out;
  to->locked_imperfektion = from->reserved_2;
  to->norm_count = std::clamp(from->n_columns, 0, EINWIRK_ARGS_COLUMNS);
  // An empty list is shown as a null pointer, as in a record read from a block.
  to->norms = to->norm_count ? from->columns : nullptr;
  to->mode_count = std::clamp(from->n_lc_codes, 0, EINWIRK_ARGS_CODES);
  to->modes = to->mode_count ? from->lc_codes : nullptr;
  to->ordner_type_count = std::clamp(from->n_folder_codes, 0, EINWIRK_ARGS_CODES);
  to->ordner_types = to->ordner_type_count ? from->folder_codes : nullptr;
}

// The record is reset first, so slots behind the copied entries hold no leftovers of an earlier
// use. `from` must not be null.
void Copy_To_Edit_Args(const Einwirk_Args* from, Einwirkung_Edit_Args* to) {
  *to = Einwirkung_Edit_Args{};
  to->flags = from->flags;
  to->action = from->selected_einwirkung;
  to->load_case = from->selected_lastfall;
  to->reserved_1 = from->selected_imperfektion;
  to->action_out = from->locked_einwirkung;
  to->load_case_out = from->locked_lastfall;
  to->reserved_2 = from->locked_imperfektion;
  to->n_columns = Copy_List(from->norms, from->norm_count, to->columns, EINWIRK_ARGS_COLUMNS);
  to->n_lc_codes = Copy_List(from->modes, from->mode_count, to->lc_codes, EINWIRK_ARGS_CODES);
  to->n_folder_codes = Copy_List(from->ordner_types, from->ordner_type_count, to->folder_codes, EINWIRK_ARGS_CODES);
}

const Einwirkung_Edit_Args* Default_Edit_Args() {
  static const Einwirkung_Edit_Args defaults = [] {
    Einwirkung_Edit_Args a;
    Copy_To_Edit_Args(Default_Einwirk_Args(), &a);
    return a;
  }();
  return &defaults;
}

int Write_Edit_Args(FILE* stream, const Einwirkung_Edit_Args* args) {
  if (!args) return Write_EINWIRK_ARGS(stream, nullptr);
  // The view needs a record it may point into without const, so a local copy serves; it lives
  // until the writer returns.
  Einwirkung_Edit_Args copy = *args;
  Einwirk_Args view;
  View_Edit_Args(&copy, &view);
  return Write_EINWIRK_ARGS(stream, &view);
}

int Read_Edit_Args(FILE* stream, Einwirkung_Edit_Args* args) {
  Einwirk_Args* read = Read_EINWIRK_ARGS(stream);
  if (!read) return 0;
  // The lists lie in the same allocation as the record, so the copy must come before the free.
  Copy_To_Edit_Args(read, args);
  Free_Einwirk_Args(read);
  return 1;
}
