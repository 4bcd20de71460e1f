// The selection dialog of a check's objects: the entries of an object
// table (check_objects.h) in columns, switched on and off by a click or a
// rubber band, all at once by the buttons.
#pragma once

// The dialog "Auswahl der <kind name>"; returns the list that replaces the
// one passed in (cancel: the same list). Without objects of the kind a
// message says so and the list is released (null).
int* Edit_Object_Selection(int kind, const char* kind_name, int* list);
