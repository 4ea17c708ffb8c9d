/*
 * Tests the particle baker on texts planned in memory. Good input is read back with the engine's
 * own parser, so that both sides agree on the format, and bad input must throw an error with its
 * line.
 */
#include <gmock/gmock.h>

#include "bake/particles/particle_baker.h"
#include "engine/particles/particle_description.h"

namespace bake {
namespace {

using testing::ElementsAre;

// The text is baked as a/b.particles, beside a palette with the one colour `red`.
std::vector<Job> plan(const std::string& text) {
  const Assets assets({{"library/palette.svg", "<svg><colour name='red' base='#f00' line='#800000'/></svg>"},
                       {"a/b.particles", text}});
  return particleBaker(assets).plan(*assets.find("a/b.particles"));
}

TEST(ParticleBaker, SettingsReachTheEngineAndAreInherited) {
  const std::vector<Job> jobs = plan(
      "first  # a comment\n  rate 8 for 2 angle -10..10.5 scale 0 1 gravity 0 -9 flutter relative\n"
      "  picture star a/b.png\n"
      "more/second like first colour red.line #0000ff\n");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_THAT(jobs[1].output, testing::EndsWith("img/x2/particle/more/second.plist"));
  // `second` sets nothing but a colour, so its rate, angle and pictures come from `first`. The
  // bare name `star` turns into a shared path, `a/b.png` stays as written, and `red.line` is the
  // palette's line colour, #800000.
  const auto second = engine::ParticleDescription::fromPlist(jobs[1].recipe).value();
  EXPECT_THAT(second.pictures, ElementsAre("particle/shared/star.png", "a/b.png"));
  EXPECT_THAT(second.colours, ElementsAre(engine::Color::hex(0x800000), engine::Color::hex(0xff)));
  EXPECT_THAT(second.scale, ElementsAre(0, 1));
  EXPECT_THAT(
      (std::array{second.rate, second.duration, second.angle.low, second.angle.high, second.gravity.y}),
      ElementsAre(8, 2, -10, 10.5, -9));
  EXPECT_TRUE(second.flutter);
  EXPECT_EQ(second.positioning, engine::Positioning::relative);
}

TEST(ParticleBaker, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\n  burst 1\n  sped 3", ":3: there is no setting"}, {"a\n  size 1..x", ":2: expected a number or"},
      {"a\n  colour rde", ":2: there is no colour"},         {"\na picture dot", ":2: a: it needs a burst"},
      {"a rate 1e9 picture dot", ":1: a: it has over"},      {"a like b", ":1: there is no \"b\""},
  };
  for (const auto& [text, message] : cases) {
    // The matcher calls what it is given and inspects the exception, hence the lambda around the
    // plan.
    EXPECT_THAT([text = text] { plan(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace bake
