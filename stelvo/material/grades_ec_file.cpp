// The concrete and steel records of the newer codes in the versioned data
// files: concrete in structure version 1.2, steel in version 1. Records
// written before they carried a version line are read as version 0.
#include <cctype>
#include <cstring>

#include "stelvo/core/datafile.h"
#include "stelvo/material/grades_ec.h"

namespace {

constexpr double kConcreteVersion = 1.2;
constexpr double kSteelVersion = 1.0;

// Reads the name and opens the record's version level: a name that starts
// with a digit is the version line of a versioned record.
int Read_Name_And_Version(char (&name)[56], double program_version) {
  char text[DATA_TEXT_MAX + 1];
  long pos = Tell_Read_Pos();
  if (Read_Field(text, DATA_FIELD_TEXT, 0, 0)) return 1;
  if (std::isdigit(static_cast<unsigned char>(text[0]))) {
    if (Seek_Read_Pos(pos) != 0 || Read_Struct_Version(program_version) != 0) return 1;
    if (Read_Field(text, DATA_FIELD_TEXT, 0, 0)) return 1;
  } else if (Push_Struct_Version(0)) {
    return 1;
  }
  // The record's name slot is shorter than a field: keep what fits.
  std::memcpy(name, text, sizeof name - 1);
  name[sizeof name - 1] = 0;
  return 0;
}

}  // namespace

int Write_Concrete_EC(const Concrete_Grade_EC* record) {
  if (!record) return 1;
  const double reserved = 0;
  if (Write_Struct_Version(kConcreteVersion) || Write_Field(record->name, DATA_FIELD_TEXT) ||
      Write_Field(&record->fck, DATA_FIELD_DOUBLE) || Write_Field(&record->alpha, DATA_FIELD_DOUBLE) ||
      Write_Field(&record->eps_c2, DATA_FIELD_DOUBLE) || Write_Field(&record->eps_c2u, DATA_FIELD_DOUBLE) ||
      Write_Field(&record->n, DATA_FIELD_DOUBLE) || Write_Field(&record->lightweight, DATA_FIELD_INT) ||
      Write_Field(&record->density, DATA_FIELD_DOUBLE) || Write_Field(&reserved, DATA_FIELD_DOUBLE) ||
      Write_Field(&record->auto_E, DATA_FIELD_INT) || Write_Field(&record->Ecm, DATA_FIELD_DOUBLE) ||
      Write_Newline() == EOF)
    return 1;
  End_Struct_Write();
  return 0;
}

int Read_Concrete_EC(Concrete_Grade_EC* record) {
  if (!record || Read_Name_And_Version(record->name, kConcreteVersion)) return 1;
  if (Read_Field(&record->fck, DATA_FIELD_DOUBLE, 0, 0) || Read_Field(&record->alpha, DATA_FIELD_DOUBLE, 0, 0) ||
      Read_Field(&record->eps_c2, DATA_FIELD_DOUBLE, 0, 0) || Read_Field(&record->eps_c2u, DATA_FIELD_DOUBLE, 0, 0) ||
      Read_Field(&record->n, DATA_FIELD_DOUBLE, 0, 0) || Read_Field(&record->lightweight, DATA_FIELD_INT, 0, 0) ||
      Read_Field(&record->density, DATA_FIELD_DOUBLE, 0, 0))
    return 1;
  if (!record->lightweight) record->density = 2200;
  if (Skip_Field(DATA_FIELD_DOUBLE, 0)) return 1;
  if (Read_Field(&record->auto_E, DATA_FIELD_INT, 1.2, 1)) return 1;
  double ecm = Concrete_Ecm_1045_1(record->fck);
  if (record->lightweight) ecm *= record->density * record->density * 2.0661157024793388e-7;
  if (Read_Field(&record->Ecm, DATA_FIELD_DOUBLE, 1.1, ecm)) return 1;
  Pop_Struct_Version();
  return 0;
}

int Write_Steel_EC(const Steel_Grade_EC* record) {
  if (!record) return 1;
  const double reserved = 0;
  if (Write_Struct_Version(kSteelVersion) || Write_Field(record->name, DATA_FIELD_TEXT) ||
      Write_Field(&record->fyk, DATA_FIELD_DOUBLE) || Write_Field(&record->ftk, DATA_FIELD_DOUBLE) ||
      Write_Field(&record->eps_uk, DATA_FIELD_DOUBLE) || Write_Field(&record->Es, DATA_FIELD_DOUBLE) ||
      Write_Field(&reserved, DATA_FIELD_DOUBLE) || Write_Newline() == EOF)
    return 1;
  End_Struct_Write();
  return 0;
}

int Read_Steel_EC(Steel_Grade_EC* record) {
  if (!record || Read_Name_And_Version(record->name, kSteelVersion)) return 1;
  if (Read_Field(&record->fyk, DATA_FIELD_DOUBLE, 0, 0) || Read_Field(&record->ftk, DATA_FIELD_DOUBLE, 0, 0) ||
      Read_Field(&record->eps_uk, DATA_FIELD_DOUBLE, 0, 0) || Read_Field(&record->Es, DATA_FIELD_DOUBLE, 0, 0) ||
      Skip_Field(DATA_FIELD_DOUBLE, 0))
    return 1;
  Pop_Struct_Version();
  return 0;
}
