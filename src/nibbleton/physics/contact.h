#pragma once

#include <functional>

#include "nibbleton/physics/body.h"

namespace nibbleton {

enum class EContactType { beginContact, endContact, preSolve, postSolve };

/// Two bodies whose fixtures touch. A plain value: it may be kept.
struct Contact {
  EContactType type = EContactType::beginContact;
  Body bodyA;
  Body bodyB;
  Metres point;  ///< The first point of touch; exactly zero when there is none.

  /// The body that `body` has met; an empty handle when the contact is between two others.
  Body other(const Body& body) const { return body.is(bodyA) ? bodyB : body.is(bodyB) ? bodyA : Body{}; }

  /// In pixels. The correction puts a missing point far off the screen instead of at its corner.
  engine::Vec2 getContactWorldPoint(bool isCorrection = true) const {
    return vecToCcpRatio(isCorrection && point == Metres{} ? Metres{-1000, -1000} : point);
  }
};

/// Called inside a step, where no body or joint can be made: leave that to a later frame.
using ContactListener = std::function<void(const Contact&)>;

}  // namespace nibbleton
