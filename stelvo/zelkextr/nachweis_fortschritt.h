// What a long check calculation reports while it runs, and how it learns
// that it is to stop: three bars, each with a line of text, under titles the
// calculation gives. The calculations include no screen: the program
// installs a window here (Register_Nachweis_Fortschritt_Fenster in
// stelvo/nachweise_dialoge); without one a calculation runs to its end and
// shows nothing.
#pragma once

// Every entry may be null. A calculation calls them from its own thread
// only, beginn first and ende last, also when it stops early.
struct Nachweis_Fortschritt_Hooks {
  // The titles of the three bars (the third may be null); they stay valid
  // until ende.
  void (*beginn)(const char* const titel[3]);
  void (*bereich)(int balken, float von, float bis);
  void (*stand)(int balken, float wert);
  void (*zeile)(int balken, const char* text);
  // Asked after each step: non-zero stops the calculation.
  int (*abbrechen)();
  void (*ende)();
};

// Installs the hooks; all null (the default) for none.
void Set_Nachweis_Fortschritt_Hooks(const Nachweis_Fortschritt_Hooks& hooks);
const Nachweis_Fortschritt_Hooks& Nachweis_Fortschritt();
