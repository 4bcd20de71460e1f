// The height of the number texts of vectors and numbers, on screen and in
// print files, in model length; the picture extents are measured with it.
#pragma once

namespace ui {
class VertexGridProps;
}

namespace view {

class PrinterProps;

// With a printer whose text and symbol sizes are given, its text size (mm)
// as model length: textSize x cmUnit x 0.1; otherwise the properties' own
// screen height (a share of the mean element size or raster spacing).
float symbolTextHeight(const ui::VertexGridProps& props, const PrinterProps* printer);

// The properties' screen text height mapped through the current scene's
// viewport: trunc(sqrt(dx² + dy² + 1)) pixels; 0 without a scene.
int pixelTextHeight(const ui::VertexGridProps& props);

}  // namespace view
