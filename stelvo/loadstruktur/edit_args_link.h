// The editor's argument record as the load and check model carries it: the
// same head of flags and six keys and the same three lists (display
// standards, load-case modes, folder types), in the model's fixed-size form.
#pragma once

#include <cstdio>

#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/zelkextr/check_module.h"

// A view of the model's record: the lists point into `from`, which must
// outlive `to`.
void View_Edit_Args(Einwirkung_Edit_Args* from, Einwirk_Args* to);
// Copies the editor's record into the model's form; lists longer than the
// model's slots are cut to them.
void Copy_To_Edit_Args(const Einwirk_Args* from, Einwirkung_Edit_Args* to);

// The model's default record (the editor's defaults) and its block writer and
// reader; the reader answers 1 and fills *args, or 0 and leaves it alone.
const Einwirkung_Edit_Args* Default_Edit_Args();
[[nodiscard]] int Write_Edit_Args(FILE* stream, const Einwirkung_Edit_Args* args);
[[nodiscard]] int Read_Edit_Args(FILE* stream, Einwirkung_Edit_Args* args);
