// General graphic-block head and end, the picture reference record and the
// picture-information file of the list writer.
#pragma once

#include <cstdio>

#include "stelvo/lists/ioliwrt.h"

struct Oli_Graf_Head {
  int flags;                       // non-zero: "-999 %d " before the mode; 0x10000 second window
  Oli_Para_Writer first_caption;   // null: "0 0 0"
  Oli_Para_Writer second_caption;
  int mode;                        // 1
  double window[4];                // 0 10 0 5
  double value;                    // 50; written in mode 3
  double second_window[4];
  void* user;
};
Oli_Graf_Head Oli_Graf_Head_Defaults();
int Oli_Write_Graf_Head(FILE* stream, const Oli_Graf_Head* head);
int Oli_Write_Graf_End(FILE* stream);

struct Oli_Picture {
  int flags;          // 0x30 the integer, 0x1 first pair, 0xE second pair, 0x1000 embed the file
  int value;          // 300
  double first[2];    // 1 1
  double second[2];   // 10 10
  double extra;       // 0
};
Oli_Picture Oli_Picture_Defaults();
int Oli_Write_Picture(FILE* stream, double x, double y, const char* path, const Oli_Picture* picture);

struct Oli_Picture_Info {
  char name[21];  // "???"
  int a, b;       // 0 0
  int c;          // 300
  double x, y;    // 0 0
};
Oli_Picture_Info Oli_Picture_Info_Defaults();
int Oli_Write_Picture_Info(FILE* stream, const Oli_Picture_Info* info);
int Oli_Read_Picture_Info(FILE* stream, Oli_Picture_Info* info);
int Oli_Query_Picture_Info(const char* path, Oli_Picture_Info* info);
