#pragma once

#include "bake/shape/svg_path.h"

namespace bake {

/// Cuts a closed outline, convex or not, into convex anticlockwise polygons of at most eight corners.
/// Throws std::runtime_error if it crosses itself or encloses nothing.
std::vector<Polyline> convexPieces(Polyline outline);

/// The first stretch of `line` between x = `from` and x = `to`, with one more point at either end for the
/// way the line goes on. Where the line itself ends, that point lies straight ahead.
Polyline stretchBetween(const Polyline& line, double from, double to);

}  // namespace bake
