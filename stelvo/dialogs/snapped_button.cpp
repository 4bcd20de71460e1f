// Buttons whose faces are snapped from the screen (see snapped_button.h).
#include "stelvo/dialogs/snapped_button.h"

#include <map>
#include <utility>

#include "platform/window/sheet.h"

int Add_Snapped_Button(int x, int y, int width, int height, int activity, int id, const char* tooltip) {
  // Blank faces, one per size, only give the button its size. A button keeps
  // a pointer to its face, so the faces live as long as the program.
  static std::map<std::pair<int, int>, PS_RASTER> faces;
  const PS_RASTER& face =
      faces.try_emplace({width, height}, PS_RASTER{width, height, (width + 7) / 8, nullptr, -1}).first->second;
  const int button = Add_Single_Button_to_PS(x, y, activity, id, nullptr, &face, 0);
  Set_Comment_to_Button_PS(button, tooltip);
  Snap_Colored_Layout_of_Single_Button(button);
  return button;
}
