// A default project record on the heap for the wall-analysis tests, with
// helpers that read its outline and add loads on the terrain and berms; its
// input lists are released at the end.
#pragma once

#include <cstdio>
#include <memory>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"

struct Test_Projekt {
  Test_Projekt() : p(new WSM_Projekt) { Init_Projekt(p.get()); }
  virtual ~Test_Projekt() { Free_Projekt_Listen(p.get()); }
  WSM_Projekt* operator->() { return p.get(); }
  WSM_Projekt* get() { return p.get(); }
  std::unique_ptr<WSM_Projekt> p;

  // Outline corner i with start abscissa 40 (the frame the cases use).
  double Y(int i) {
    double y[8], z[8];
    Calc_Wall_Outline(40.0, y, z, p->Geometrie);
    return y[i];
  }
  double Z(int i) {
    double y[8], z[8];
    Calc_Wall_Outline(40.0, y, z, p->Geometrie);
    return z[i];
  }
  // A load of 10 kN/m2 and 2 kN/m horizontally named "Last n", at ya from its
  // reference, of length l when laenge is set.
  WSM_Flaechenlast& Last(int ort, double ya, double l, int laenge) {
    const int n = p->Anzahl_Flaechenlasten + 1;
    Resize_Flaechenlasten(n, &p->Flaechenlasten);
    p->Anzahl_Flaechenlasten = n;
    WSM_Flaechenlast& last = p->Flaechenlasten[n - 1];
    Init_Flaechenlast(&last);
    std::snprintf(last.Name, LAST_NAME, "Last %d", n);
    last.Ort = ort;
    last.ya = ya;
    last.l = l;
    last.Laenge_gegeben = laenge;
    last.Tiefe = 0.0;
    last.q = 10.0;
    last.H = 2.0;
    return last;
  }
  void Berme(double a, double w, double r) {
    const int n = p->Anzahl_Bermen + 1;
    Resize_Bermen(n, &p->Bermen);
    p->Anzahl_Bermen = n;
    Init_Berme(&p->Bermen[n - 1]);
    p->Bermen[n - 1].Bermenbreite = a;
    p->Bermen[n - 1].Boeschungsbreite = w;
    p->Bermen[n - 1].Boeschungshoehe = r;
  }
};
