// Which annex parts and sections the running program shows.
//
// Each program of the desktop describes this in a definition file
// APP<nnnn>.DEF in its directory under EXEC: "#NADS" n (n > 0 the mask of the
// Eurocode parts used, n < 0 ten words follow, one per part 0..9, whose
// characters switch the part's sections; 0 or none: the file is ignored),
// "#NAME" and "#SERVICE" or "#GROUP" with texts between 0xAE and 0xAF. The
// catalogue is read once and matched with the desktop's application number;
// a program not in it shows everything.
#pragma once

struct App_Catalogue_Entry {
  char* name;      // upper case
  char* service;
  char* part[10];  // section switches of part k, or null
  int block_mask;  // bit k: Eurocode part k used
  int application_number;
  int word_list;   // 1 when the parts came as words
};

constexpr int kAppCatalogueMax = 300;
constexpr int kAppMaskAll = 623;  // EC0, EC1, EC2, EC3, EC5, EC6, EC9

void Read_Application_Catalogue();
int Get_Current_Application();
int Is_NAD_Part_Shown(int part, int position);
int Get_App_NADS_Flag();

// State for the annex pages and for tests.
int App_Catalogue_Count();
const App_Catalogue_Entry* App_Catalogue_At(int index);
int App_Block_Mask();
int Show_All_NAD_Rules();
// Forgets the catalogue (the next accessor reads it again).
void Reset_Application_Catalogue();
