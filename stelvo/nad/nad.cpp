#include "stelvo/nad/nad.h"

#include <cstdio>
#include <cstring>

#include "stelvo/nad/app_catalogue.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "stelvo/nad/nad_file.h"

namespace {

struct Nad_Settings {
  int ec1_load_pending = 1;
  int ec2_variant = 1;
  int fire_prestandard = 0;
  int trace = 0;
};

Nad_Settings& settings() {
  static Nad_Settings s;
  return s;
}

// Accessor shape: the application catalogue, "Deutschland" when nothing is
// chosen, and the defaults while the record is not loaded.
NAD& Prepared() {
  Read_Application_Catalogue();
  Ensure_Active_NAD_Name();
  NAD* active = Active_NAD_Record();
  if (active->number < 0) Reinit_NAD(active);
  return *active;
}

}  // namespace

NAD* Active_NAD_Record() {
  static NAD active{-1, -1, -1, {}, {}, {}, {}, {}, {}, {}, {}};
  return &active;
}

void Reinit_NAD_Blocks(NAD* record) {
  if (!record) return;
  Init_NAD_EC0(&record->ec0);
  Init_NAD_EC1(&record->ec1);
  Init_NAD_EC2_Recommended(&record->ec2);
  Init_NAD_EC3(&record->ec3);
  Init_NAD_EC5(&record->ec5);
  Init_NAD_EC6(&record->ec6);
  Init_NAD_EC9(&record->ec9);
}

void Reinit_NAD(NAD* record) {
  if (!record) return;
  // The table shapes are read once per run, into the record that keeps them.
  const bool read_tables = settings().ec1_load_pending && record == Active_NAD_Record();
  // Without the definition file the block keeps no tables, and the EC1
  // page and print show none.
  if (read_tables) (void)Read_EC1_Table_Definitions(&record->ec1);
  record->number = kNadNumberStandard;
  record->user_set = 0;
  record->header_flag = 0;
  std::snprintf(record->name, sizeof record->name, "%s", "EC-Standard");
  Reinit_NAD_Blocks(record);
  if (read_tables) settings().ec1_load_pending = 0;
}

NAD_EC0* Get_NAD_EC0() { return &Prepared().ec0; }
NAD_EC1* Get_NAD_EC1() { return &Prepared().ec1; }
NAD_EC2* Get_NAD_EC2() { return &Prepared().ec2; }
NAD_EC3* Get_NAD_EC3() { return &Prepared().ec3; }
NAD_EC5* Get_NAD_EC5() { return &Prepared().ec5; }
NAD_EC6* Get_NAD_EC6() { return &Prepared().ec6; }
NAD_EC9* Get_NAD_EC9() { return &Prepared().ec9; }
int Get_NAD_Header_Flag() { return Prepared().header_flag; }

int Load_DIN1055_EC1_Tables() { return Load_NAD_EC1(0, "DIN 1055-(4+5)", Get_NAD_EC1()); }

void Get_EC2_Defaults_Germany(NAD_EC2* block) {
  if (!block) return;
  // The German record, read once for the run.
  static struct {
    NAD record;
    bool loaded;
  } germany;
  if (!germany.loaded) {
    Init_NAD_EC2_Recommended(block);
    Reinit_NAD(&germany.record);
    // Marked whatever the load gives, so the file is read at most once; of
    // a damaged file nothing is taken.
    int whole = 1;
    if (!Load_NAD_File(0, "Deutschland", &germany.record, &whole) || !whole) Reinit_NAD(&germany.record);
    germany.loaded = true;
  }
  Copy_NAD_EC2(block, &germany.record.ec2);
}

int Set_NAD_EC2_Variant(int value) { return settings().ec2_variant = value; }
int Get_NAD_EC2_Variant() { return settings().ec2_variant; }
int Set_Fire_Prestandard_Switch(int value) { return settings().fire_prestandard = value; }
int Get_Fire_Prestandard_Switch() { return settings().fire_prestandard; }
void Set_NAD_Trace(int on) { settings().trace = on; }
int NAD_Trace_On() { return settings().trace; }
void NAD_Hook_Empty() {}
