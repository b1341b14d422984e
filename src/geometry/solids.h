// The point layouts of the two solids, which the builders, the
// transformations, the hit test and the renderer all index into.
//
// Cuboid, 7 points: 1 front top left, 2 front bottom left, 3 front bottom
// right, 4 back bottom right, 5 back top right, 6 back top left (1..6 the
// silhouette), 7 front top right, where the three visible faces meet.
//
// Cylinder, 55 points: 1..19 the far half of the top ellipse from right to
// left, 20..38 the near half of the bottom ellipse from left to right (1..38
// the silhouette), 39..55 the near half of the top ellipse without its ends.
#pragma once

#include <algorithm>

#include "model/drawing.h"

namespace vz {

inline constexpr int kCuboidPoints = 7;
inline constexpr int kCuboidOutlinePoints = 6;
inline constexpr int kCuboidFrontCorner = 7;

inline constexpr int kCylinderPoints = 55;
inline constexpr int kCylinderOutlinePoints = 38;
inline constexpr int kCylinderTopLeft = 19;      // end of the top's far half
inline constexpr int kCylinderBottomFirst = 20;  // start of the bottom's near half
inline constexpr int kCylinderBottomLast = 38;
inline constexpr int kCylinderTopNearFirst = 39;
inline constexpr int kCylinderTopFront = 47;  // the top ellipse's nearest point

// A cuboid or cylinder record that holds every point of its layout; the
// solid-specific rules read those points and apply to nothing else.
inline bool IsCuboid(const Shape& s) { return s.Kind == kCuboid && PointCount(s) >= kCuboidPoints; }
inline bool IsCylinder(const Shape& s) {
  return s.Kind == kCylinder && PointCount(s) >= kCylinderPoints;
}

// How many of `points` points form the outline of a figure of this kind:
// the silhouette of a solid, every point of anything else.
inline int OutlinePoints(int kind, int points) {
  if (kind == kCuboid) return std::min(points, kCuboidOutlinePoints);
  if (kind == kCylinder) return std::min(points, kCylinderOutlinePoints);
  return points;
}

}  // namespace vz
