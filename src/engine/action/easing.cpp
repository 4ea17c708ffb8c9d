/*
 * Turns time into progress for the easing curves. ease() settles both ends itself, finds the
 * curve's row by its enum value and derives the "out" and "in-out" forms from the family's one
 * function, so the rows must keep the order of the enum.
 */
#include "engine/action/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

// Each family is given by its "in" curve; "out" and "in-out" are mirrored from that.
double straight(double t, double) { return t; }
double power(double t, double rate) { return std::pow(t, rate); }
double sine(double t, double) { return 1 - std::cos(t * pi / 2); }
// Stays below 0 until t passes overshoot / (overshoot + 1), about 0.63 by default; t = 0.5 gives
// about -0.09.
double back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double bounce(double t, double) {
  constexpr double kSteepness = 7.5625, kSpan = 2.75;
  // Measured back from the end, so u is 0 at t = 1. Neighbouring arcs meet at 0: at u = 1 both the
  // first and the second give 0.
  const double u = (1 - t) * kSpan;
  const auto arc = [u](double middle, double floor) {
    return 1 - (kSteepness * std::pow((u - middle) / kSpan, 2) + floor);
  };
  if (u < 1) return arc(0, 0);
  if (u < 2) return arc(1.5, 0.75);
  if (u < 2.5) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

double elastic(double t, double period) {
  if (t <= 0) return 0;
  return std::pow(2, 10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

enum class Side { in, out, both };

struct Curve {
  double (*in)(double t, double rate);
  Side side;
  double defaultRate = 0;
};

constexpr double kOvershoot = 1.70158, kPeriod = 0.3;

// In the order of `Ease`.
constexpr std::array<Curve, 16> kCurves{{
    {straight, Side::in},
    {power, Side::in, 2},
    {power, Side::out, 2},
    {power, Side::both, 2},
    {sine, Side::in},
    {sine, Side::out},
    {sine, Side::both},
    {back, Side::in, kOvershoot},
    {back, Side::out, kOvershoot},
    {back, Side::both, kOvershoot},
    {bounce, Side::in},
    {bounce, Side::out},
    {bounce, Side::both},
    {elastic, Side::in, kPeriod},
    {elastic, Side::out, kPeriod},
    {elastic, Side::both, kPeriod},
}};

}  // namespace

double ease(Ease curve, double t, std::optional<double> rate) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const Curve& row = kCurves[size_t(curve)];
  const auto in = [&](double u) { return row.in(u, rate.value_or(row.defaultRate)); };
  if (row.side == Side::in) return in(t);
  // With the power curve at rate 2, "out" at 0.25 gives 1 - 0.75 * 0.75 = 0.4375, and "in-out" at
  // 0.75 gives 1 - 0.25 / 2 = 0.875.
  if (row.side == Side::out) return 1 - in(1 - t);
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
