// The key that ended the last short edit of a field.
#include "platform/window/sheet.h"

int LAST_SHEET_EDIT_KEY = 0;
