/*
 * Registers the element classes and interpolates the corners' surface parameters to a point of the
 * element.
 */
#include "kestravo/feview/elements.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewTri3D, 555);
GEOMETRY_REGISTER_CLASS(FEViewQuad3D, 557);
GEOMETRY_REGISTER_CLASS(FEViewAreaTri3D, 583);
GEOMETRY_REGISTER_CLASS(FEViewAreaQuad3D, 584);
GEOMETRY_REGISTER_CLASS(FEViewTri2D, 554);
GEOMETRY_REGISTER_CLASS(FEViewQuad2D, 556);

template <>
void AreaElementOf<FEViewTri3D, 3>::surfaceParameters(const float* uv, float out[2]) const {
  // The weights add up to 1: (0, 0) gives corner 0, (1, 0) corner 1 and (0, 1) corner 2.
  const float w[3] = {1 - uv[0] - uv[1], uv[0], uv[1]};
  for (int k = 0; k < 2; ++k) out[k] = w[0] * cornerUV[0][k] + w[1] * cornerUV[1][k] + w[2] * cornerUV[2][k];
}

template <>
void AreaElementOf<FEViewQuad3D, 4>::surfaceParameters(const float* uv, float out[2]) const {
  const float u = uv[0], v = uv[1];
  // Corner 2 lies at (1, 1) and corner 3 at (0, 1); at (0.5, 0.5) the four weights are 0.25.
  const float w[4] = {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v};
  for (int k = 0; k < 2; ++k)
    out[k] = w[0] * cornerUV[0][k] + w[1] * cornerUV[1][k] + w[2] * cornerUV[2][k] + w[3] * cornerUV[3][k];
}

}  // namespace feview
