// Which sections of the steel, timber, masonry and aluminium parameters the
// pages and prints show: a few switches per Eurocode (0 hidden, 1 shown),
// recomputed for the current application at the start of every page build
// and every print.
#pragma once

enum EC3_Section {
  kEC3PartialFactors = 0,
  kEC3Fracture = 1,       // the gamma_M2 rows
  kEC3OneSituation = 2,   // 6.1(1) without the situation words; bolts note; connections
  kEC3Connections = 3,
  kEC3Accidental = 4,
  kEC3LateralTorsional = 5,
  kEC3PlateBuckling = 6,
  kEC3Fatigue = 7,
  kEC3CraneRunways = 8,
  kEC3Fire = 9,
  kEC3SectionCount = 10
};

enum EC5_Section {
  kEC5AllPrograms = 0,  // the line over the page and the buckling factor
  kEC5MaterialFactors = 1,
  kEC5Modification = 2,
  kEC5Deformation = 3,
  kEC5DeflectionLimits = 4,
  kEC5CrackFactor = 5,
  kEC5ThirdDeflection = 6,
  kEC5ClauseTable = 7,
  kEC5Torsion = 8,
  kEC5SectionCount = 9
};

enum EC6_Section { kEC6PartialFactors = 0, kEC6MoreSituations = 1, kEC6SectionCount = 2 };

enum EC9_Section { kEC9PartialFactors = 0, kEC9Fracture = 1, kEC9Connections = 2, kEC9SectionCount = 3 };

// From the mask string of an application with section masks, else by the
// application number (Get_Current_Application); EC3 and EC5 show every
// section while all rules are shown.
void Select_EC3_Sections();
void Select_EC5_Sections();
void Select_EC6_Sections();
void Select_EC9_Sections();

// The switch as the last selection left it (0 outside the range).
int EC3_Section_Shown(int section);
int EC5_Section_Shown(int section);
int EC6_Section_Shown(int section);
int EC9_Section_Shown(int section);
