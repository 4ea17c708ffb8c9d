#pragma once

#include "nibbleton/physics/body.h"
#include "nibbleton/physics/shape_file.h"

namespace nibbleton {

/// An inline shape with its body's material; nothing for a kind that is not built.
std::optional<FixtureInfo> createShape(const ShapeInfo& shape, const BodyInfo& material);

/// Adds nothing and gives false for points that make no such shape, over which Box2D would abort.
bool addFixture(b2Body& body, const FixtureInfo& fixture);

}  // namespace nibbleton
