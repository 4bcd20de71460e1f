// Deleting the editor's current object: the current action, folder, load
// case or imperfection (in this order of precedence), or, while the page of
// the load cases without action is shown, all those load cases.
#pragma once

// Asks, removes the object and what depends on it, builds the tree anew and
// shows the page of a neighbour (or of the deleted object's action, or the
// empty page). Declining the question changes nothing.
//   action: its load cases stay without action and folder; its folders go
//           with their subfolders; the following action (else the one
//           before) becomes current.
//   folder: its subfolders and every load case in it or in them go too;
//           the following folder (else the one before, else its action).
//   load case: the following one (else the one before, else its action).
//   imperfection: the following one (else the one before).
//   load cases without action: removed without a question.
void Delete_Current_Object();

// The question before a load case goes; 1 to delete, 0 to keep. Without a
// marking callback a warning that its load pictures go with it; with a
// callback and no pictures a plain question; with pictures a small sheet
// "Warnung" naming their count, with the buttons cancel and delete.
int Ask_Delete_Lastfall();
