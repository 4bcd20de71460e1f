// A working state of the slip-circle module built from plain vectors: layers
// (boundaries already extended to y = +-1000), structures and a water line.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "stelvo/wall/lamellen.h"

// Tests describe layers, structures and lines as plain vectors, and the module's global state
// borrows pointers into them. Input is collected first; one later call then wires the records and
// writes counts, pointers and circle into that state. Since the state outlives each test, set-up
// restores neutral values and tear-down takes the counts back.
struct Gleitkreis_Fixture : ::testing::Test {
  // Points are parallel arrays: y and z must be equally long, because the point count is read from
  // y alone.
  struct Linie {
    std::vector<double> y, z;
  };
  std::vector<Linie> grenzen, koerper_punkte;
  // Entry i pairs with grenzen[i], so both grow together in Schicht.
  std::vector<Gleitkreis_Schicht> schichten;
  std::vector<BOESCH_KOERPER> koerper;
  Linie wasser, alte;

  Gleitkreis_Zustand& z() { return Gleitkreis_Zustand_Global(); }

  // A layer with the given boundary and soil values.
  void Schicht(Linie grenze, double gamma, double gamma_w, double phi, double c) {
    grenzen.push_back(std::move(grenze));
    Gleitkreis_Schicht s{};
    s.gamma = gamma;
    s.gamma_auftrieb = gamma_w;
    s.phi = phi;
    s.c = c;
    schichten.push_back(s);
  }
  void Bauwerk(Linie umriss, double gamma) {
    koerper_punkte.push_back(std::move(umriss));
    // Count and pointers stay empty until Aufbauen fills them; a body added later must be wired by
    // hand.
    koerper.push_back(BOESCH_KOERPER{gamma, 0, nullptr, nullptr});
  }
  // Points the records at the vectors, sets the circle and sizes the buffers.
  void Aufbauen(double my, double mz, double r) {
    Gleitkreis_Zustand& s = z();
    for (size_t i = 0; i < schichten.size(); ++i) {
      schichten[i].n = static_cast<int>(grenzen[i].y.size());
      schichten[i].y = grenzen[i].y.data();
      schichten[i].z = grenzen[i].z.data();
    }
    for (size_t i = 0; i < koerper.size(); ++i) {
      koerper[i].n = static_cast<int>(koerper_punkte[i].y.size());
      koerper[i].y = koerper_punkte[i].y.data();
      koerper[i].z = koerper_punkte[i].z.data();
    }
    s.Anzahl_Schichten = static_cast<int>(schichten.size());
    s.Schichten = schichten.data();
    s.Anzahl_Baukoerper = static_cast<int>(koerper.size());
    s.Baukoerper = koerper.data();
    // An unset line has no points and so gives a count of 0.
    s.Anzahl_Wasserlinie = static_cast<int>(wasser.y.size());
    s.Wasserlinie_y = wasser.y.data();
    s.Wasserlinie_z = wasser.z.data();
    s.Alte_Gelaendeoberkante.n = static_cast<int>(alte.y.size());
    s.Alte_Gelaendeoberkante.y = alte.y.data();
    s.Alte_Gelaendeoberkante.z = alte.z.data();
    s.Mittelpunkt_y = my;
    s.Mittelpunkt_z = mz;
    s.Radius = r;
    Size_Gleitkreis_Puffer();
  }
  void SetUp() override {
    Free_Gleitkreis_Puffer();
    Gleitkreis_Zustand& s = z();
    s.Gamma_Phi = s.Gamma_c = 1.0;
    s.Mit_Porenwasserdruck = s.Mit_Alter_Gelaendeoberkante = s.Erdwiderstand_Austritt = 0;
    s.Anzahl_Potentiallinien = 0;
    s.Wasserstand_Links = s.Wasserstand_Rechts = GLEITKREIS_KEIN_NIVEAU;
    s.Hoechster_Punkt_y = 0;
    s.Mit_Auflast = s.Mit_Horizontallast = s.Mit_Momentenlast = 0;
    s.Alte_Gelaendeoberkante = Gleitkreis_Schicht{};
  }
  void TearDown() override {
    Free_Gleitkreis_Puffer();
    // The vectors die with the fixture, so zero counts keep later code from walking their freed
    // memory.
    z().Anzahl_Schichten = z().Anzahl_Baukoerper = z().Anzahl_Wasserlinie = 0;
  }
  // Waagerecht(0.5) yields the two points (-1000, 0.5) and (1000, 0.5).
  static Linie Waagerecht(double level) { return {{-1000, 1000}, {level, level}}; }
};
