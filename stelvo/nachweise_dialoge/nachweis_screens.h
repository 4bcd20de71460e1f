// The screens of the check module's calculations (nachweis_screen_hooks.h):
// the generation's progress bar and text, the busy cursor, the key poll and
// the help viewer.
#pragma once

// Installs them; the program does so at start-up, a test program whose
// tests drive them as well.
void Register_Nachweis_Screens();
