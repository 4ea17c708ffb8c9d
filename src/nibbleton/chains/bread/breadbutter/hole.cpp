#include "nibbleton/chains/bread/breadbutter/hole.h"
#include "names/bread.h"

namespace nibbleton::bread {
namespace {

constexpr Vec2 kTraceCentre{463, 244};
constexpr Size kTraceSize{370, 420};
constexpr double kEraserSpacing = 5;
constexpr Color kLip = Color::hex(0xd98632), kGroove = Color::hex(0x74412a);

}  // namespace

void Hole::onRender() {
  trace_ = add<RenderTexture>(kTraceSize);
  trace_->setAnchor({0.5, 0.5}).setPosition(screen().at(kTraceCentre));
  trace_->stamp({.image = fmt::format("bread/butter/1{}.png", breadId_), .at = trace_->middle()});
  lip_ = add<DrawNode>();
  groove_ = add<DrawNode>();
}

void Hole::cut(Vec2 from, Vec2 to) {
  const double length = distance(from, to);
  for (double along = 0; along < length; along += kEraserSpacing) {
    const Vec2 point = trace_->toLocal(lerp(from, to, along / length));
    trace_->stamp({.image = pictures::butter_paint, .at = point, .blend = Blend::erase});
  }
  // One line, drawn again as it grows: a piece of line for each move would have a round end each, and the
  // rounds would come to thousands of corners in every frame.
  if (cutSoFar_.empty()) cutSoFar_.push_back(from);
  cutSoFar_.push_back(to);
  lip_->clear().drawPolyline(cutSoFar_, 12, kLip);
  groove_->clear().drawPolyline(cutSoFar_, 6, kGroove);
}

}  // namespace nibbleton::bread
