// The sheet "Darstellungsoptionen" of the application catalogue
// (stelvo/nad/app_catalogue.h).
#pragma once

// The sheet; 1 after "ok", else 0.
int Edit_Display_Options();
