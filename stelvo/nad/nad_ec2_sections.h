// Which sections of the concrete-Eurocode parameters the print and the page
// show: 33 switches (0 hidden, 1 shown), chosen for the current application.
#pragma once

enum EC2_Section {
  kEC2PartialFactors = 0,
  kEC2MoreSituations = 1,
  kEC2AlphaCc = 2,
  kEC2AlphaCt = 3,
  kEC2LightweightStrength = 4,
  kEC2PlainStrength = 5,
  kEC2Cover = 6,
  kEC2Redistribution = 7,
  kEC2SlendernessLimit = 8,
  kEC2ModulusFactor = 9,
  kEC2Shear = 10,
  kEC2Torsion = 11,
  kEC2LightweightTorsion = 12,
  kEC2PlainShear = 13,
  kEC2LightweightShear = 14,
  kEC2Flanges = 15,
  kEC2Joints = 16,
  kEC2Fatigue = 17,
  kEC2CrackWidth = 18,
  kEC2Deflection = 19,
  kEC2BarSpacing = 20,
  kEC2BeamMinReinforcement = 21,
  kEC2SupportMoments = 22,
  kEC2Anchorage = 23,
  kEC2ShearReinforcementRatio = 24,
  kEC2ColumnMinReinforcement = 25,
  kEC2WallMinReinforcement = 26,
  kEC2Fire = 27,
  kEC2FireColumns = 28,
  kEC2FireBeams = 29,
  kEC2Building = 30,
  kEC2Bridges = 31,
  kEC2Imperfection = 32,
  kEC2SectionCount = 33
};

// Recomputes the switches: from the EC2 mask string of an application with
// section masks (the building part when neither building nor bridges is
// set), else by the application number; every switch when all rules are shown.
void Select_EC2_Sections();

// The switch of a section as the last selection left it (0 outside).
int EC2_Section_Shown(int section);
