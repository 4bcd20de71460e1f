// The shape of a type-operations record of the check model: attached data
// (check data, list parameters) is made, freed, read and written only
// through such a record.
#pragma once

#include <cstdio>

struct Check_Model_Type {
  int id;
  void* (*New)(void* owner);
  void (*Free)(void* data, const Check_Model_Type* type);
  void* (*Read)(FILE* stream, void* owner);
  int (*Write)(FILE* stream, const void* data, const Check_Model_Type* type);
};
