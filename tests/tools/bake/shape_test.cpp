/*
 * Tests how SVG outlines become collision shapes: paths are flattened to points, concave outlines
 * are split into convex pieces, and whole shape files are baked against a small sheet. The
 * geometry tests call the outline functions directly, and the others compare the baked text or the
 * fault's message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/shape/outline.h"
#include "bake/shape/shape_baker.h"

namespace bake {
namespace {

using engine::Vec2;
using testing::HasSubstr;

// The raw string needs its `svg` delimiter because `scale(2)"` contains the characters that would
// end a plain one.
constexpr const char* kSheet = R"svg(<svg>
  <part id="track"><path id="rail" d="M0-10H200l100-100"/><g transform="scale(2)"><path id="big" d="M0 0H9"/></g></part>
  <picture path="rail/piece{n}" box="{n*50} -150 200 150" each="2"/>
</svg>)svg";

std::string baked(const std::string& text) {
  const Assets assets({{"ride/ride.svg", kSheet}, {"ride/car.shapes", "sheet ride/ride.svg\n" + text}});
  try {
    const Job job = shapeBaker(assets).plan(*assets.find("ride/car.shapes")).at(0);
    EXPECT_THAT(job.output, testing::EndsWith("img/x2/physical/car.plist"));
    return job.recipe;
  } catch (const Error& error) {
    return error.what();
  }
}

// Half the sum of cross products, positive when the ring runs counterclockwise with y up. The
// corners (0,0), (1,0), (1,1) give 0.5.
double area(const Polyline& ring) {
  double sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum / 2;
}

TEST(Shapes, PathsFollowEveryCommand) {
  const struct {
    const char* data;
    Vec2 through, end;
  } cases[] = {
      {"m10 10 10 0v5h-5z", {15, 15}, {10, 10}},
      {"M0 0C0 80 100 80 100 0s100-80 100 0", {150, -60}, {200, 0}},
      {"M0 0Q50 100 100 0T200 0", {150, -50}, {200, 0}},
      {"M0 0A50 50 0 0 1 100 0", {50, -50}, {100, 0}},
      {"M0 0a50 50 0 1050 50", {-50, 50}, {50, 50}},
      {"M0 0A2 1 90 0 0 100 0", {50, 100}, {100, 0}},
  };
  // Points stay in SVG's own direction, with y down. In `1050 50` the two arc flags are run
  // together with the number after them: 1, 0, then 50 50. The radii 2 and 1 of the last case are
  // too short to span 100, so they grow fifty-fold, and the arc turned by 90 degrees passes (50,
  // 100).
  for (const auto& [data, through, end] : cases) {
    const Polyline points = flattenPath(data, 1);
    EXPECT_TRUE(std::ranges::any_of(points, [through = through](Vec2 point) {
      return distance(point, through) < 1;
    })) << data;
    EXPECT_LT(distance(points.back(), end), 1e-4) << data;
  }
}

TEST(Shapes, AConcaveOutlineBecomesConvexPiecesOfTheSameArea) {
  for (const char* data : {"M0 0V90H30V30H60V90H90V0H45Z", "M0 0A90 90 0 0 0 180 0h-20A70 70 0 0 1 20 0Z",
                           "M0 0a60 60 0 0 0 120 0a60 60 0 0 0-120 0"}) {
    const Polyline outline = flattenPath(data, 12);
    double sum = 0;
    for (const Polyline& piece : convexPieces(outline)) {
      EXPECT_LE(piece.size(), 8u);
      for (size_t i = 0; i < piece.size(); ++i) {
        // Any three corners in a row must turn left or go straight on, which makes the piece
        // convex; the tolerance admits points on a straight edge.
        EXPECT_GT(area({piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]}), -1e-6);
      }
      sum += area(piece);
    }
    // The outline may run either way round, hence the absolute value: the first one has area
    // -6300. Gaps or overlaps between pieces would change the sum.
    EXPECT_NEAR(sum, std::abs(area(outline)), 1e-3) << data;
  }
}

TEST(Shapes, AChainIsCutFromTheSheetAndCountsFromThePicturesCorner) {
  // `between` cuts the rail by x, at 100 and 250. With y up and the corner of piece2 at (100, 0),
  // its points become (0, 10), (100, 10) and (150, 60), listed from right to left. Each end gains
  // a point 16 further along its direction: -16 on the flat side, and 16 / sqrt(2) = 11.314 in
  // both axes on the slope.
  EXPECT_THAT(baked("shape a\n picture piece2\n chain #rail between 100 250"),
              HasSubstr(">161.314 71.314 150.000 60.000 100.000 10.000 0.000 10.000 -16.000 10.000<"));
  // The centre of piece2 is (200, 75), so (0, 10) becomes (-200, -65). A `line` keeps its
  // direction and gains no end points.
  EXPECT_THAT(baked("shape a\n picture rail/piece2 centre\n line #rail between 0 50"),
              HasSubstr(">-200.000 -65.000 -150.000 -65.000<"));
}

// Shape `a` overrides the friction with 3, and `b` must be back at the file's 0.75.
TEST(Shapes, ASettingInAShapeEndsWithIt) {
  const std::string plist =
      baked("friction 0.75\nshape a\n density 1 friction 3\n circle 4\nshape b\n circle 5");
  EXPECT_THAT(plist, testing::ContainsRegex("<real>3</real>.*<key>b</key>.*<real>0.75</real>"));
}

TEST(Shapes, FaultsNameTheirLine) {
  for (const char* fault : {"polygon 0 0 9 9 9 0 0 9", "polygon 0 0 1 1 2 2", "chain #none", "chain #big",
                            "chain #rail between 400 500", "picture none", "blob 3", "circle 0", "shape a"}) {
    EXPECT_THAT(baked(std::string("shape a\n origin 0 0\n") + fault), HasSubstr("car.shapes:4: ")) << fault;
  }
}

}  // namespace
}  // namespace bake
