// Plane primitives on points, vectors and lines in canvas units.
//
// Everything is computed in double precision and narrowed to float where a
// value is stored or returned, and the tolerances are compared against the
// narrowed values: callers snap clicks and fill measurement rows from these
// results, so the narrowing is behaviour. Degenerate input never raises an
// error; it yields the sentinels below or the unchanged point.
#pragma once

#include "model/drawing.h"

namespace vz {

// The program's one π (and 2π), in every angle conversion. Both agree with π
// to the precision that matters, because every result is stored as a float.
inline constexpr double kPi = 3.141592653575;
inline constexpr double kTwoPi = 6.28318530715;
// π as a stored 32-bit angle (3.1415927); a float angle compared with it
// decides as the stored values did, unlike one compared with kPi.
inline constexpr float kPiFloat = static_cast<float>(kPi);

// Lines that do not meet.
inline constexpr float kNoCrossing = 9999.0f;
// A point that is not beside a segment.
inline constexpr float kNotBeside = 999.0f;
// Segments that do not meet.
inline constexpr float kNoSegmentCrossing = 999.0f;

struct Vector2 {
  float X = 0;
  float Y = 0;
  bool operator==(const Vector2&) const = default;
};

// A·x + B·y = C, never normalised.
struct LineEq {
  float A = 0;
  float B = 0;
  float C = 0;
};

struct SegmentCrossing {
  bool Found = false;
  Vertex Point;  // (999, 999) when not found
};

// A fresh point: empty name, Mark and Aux 0.
Vertex MakePoint(double x, double y);

float Distance(const Vertex& p, const Vertex& q);
Vector2 VectorOf(const Vertex& p, const Vertex& q);
// Counter-clockwise turn from u's direction to v's, in [0, 2π); 0 for a
// (nearly) zero vector.
float AngleOf2Vec(const Vector2& u, const Vector2& v);
float DirAngle(const Vertex& p, const Vertex& q);
LineEq LineByPntDir(const Vertex& p, const Vector2& d);
LineEq LineBy2Pnt(const Vertex& a, const Vertex& b);
// (9999, 9999) for (nearly) parallel lines.
Vertex CrossOf2Line(const LineEq& l1, const LineEq& l2);
float DistToLine(const Vertex& p, const LineEq& l);
bool InSegBox(const Vertex& p, const Vertex& a, const Vertex& b);
// 999 when p is not beside the segment (see InSegBox).
float DistToSeg(const Vertex& p, const Vertex& a, const Vertex& b);
Vector2 UnitNormal(const Vector2& d);
Vertex FootOnLine(const Vertex& p, const Vertex& a, const Vertex& b);
Vertex MovePnt(const Vertex& p, const Vector2& d, float s);
Vertex MirrorPnt(const Vertex& p, const Vertex& a, const Vertex& b);
Vertex RotatePnt(const Vertex& p, const Vertex& c, float degrees);
// Turns p about c by the angle from r − c to s − c, without trigonometry.
Vertex RotateByRef(const Vertex& p, const Vertex& c, const Vertex& r, const Vertex& s);
Vertex ToLocal(const Vertex& p, const Vertex& o, float theta);
Vertex FromLocal(const Vertex& p, const Vertex& o, float theta);
SegmentCrossing CrossOf2Seg(const Vertex& a1, const Vertex& a2, const Vertex& b1, const Vertex& b2);

}  // namespace vz
