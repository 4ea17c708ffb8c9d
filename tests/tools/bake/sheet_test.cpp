/*
 * Runs small sheets held in strings through the sheet reader and checks the text, paths, pixels
 * and error messages that come out. Shapes pass through draw, which wraps them in one picture,
 * then picturesOf, which adds the svg tag and a shared library, and are rasterised last. The
 * wrapping decides which line a shape stands on, so the fault checks depend on it.
 */
#include <gmock/gmock.h>

#include "bake/sheet/expression.h"
#include "bake/sheet/raster.h"
#include "bake/sheet/sheets.h"

namespace bake {
namespace {

using testing::HasSubstr;

constexpr auto kLibrary = R"(<svg>
  <colour name="red" light="#ff8080" base="#ff0000" line="#800000"/>
  <look name="lit" fill="{c}" stroke="{c}.line"/>
  <let side="10"/>
  <part id="square" c="red"><rect fill="{c}" width="{side}" height="{side}"/></part>
</svg>)";

std::vector<Picture> picturesOf(const std::string& body) {
  const Assets assets(
      {{"library/palette.svg", kLibrary}, {"a/b.svg", "<svg folder='f'>\n" + body + "</svg>"}});
  return Sheets(assets).pictures(*assets.find("a/b.svg"));
}

// The box starts at 0 0 and the scale is 1, so pixel(x, y) looks at that same point of the sheet.
Raster draw(const std::string& shapes) {
  const Picture picture = picturesOf("<picture path='p' box='0 0 40 40'>" + shapes + "</picture>").at(0);
  return Raster(picture, picture.box, 1);
}

TEST(Sheet, EvaluatesExpressions) {
  const Variables variables{{"n", "3"}, {"c", "lime"}, {"id", "07"}};
  // Subtraction groups from the left (10-3-2 is 5), a remainder of a negative number comes out
  // positive (-1%3 is 2), and id stays text, so 07 keeps its zero.
  const std::pair<const char*, const char*> cases[] = {
      {"M{1+n*2} {-(n-1)/3}", "M7 -0.667"},
      {"{10-n-2} {-1%n} {cos(90)} {-0}", "5 2 0 0"},
      {"{c.light} {id}", "lime.light 07"},
      {"{n >= 3 and c != 'lime' ? 'a' : 'b'}", "b"},
      {"{pick(n, 'x', 'y')} {mix(10, 20, .25)}", "y 12.5"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, variables), expected);
}

TEST(Sheet, MakesVariantsAndFrames) {
  std::vector<std::string> paths;
  for (const Picture& picture : picturesOf(R"(
      <for each="k: 2..1"><picture path="{c}{k}_{n}" size="{k*10} 4" each="c: x y" if="k + n < 4"/></for>
      <picture path="/top.png" box="1 2 3 4"/>)")) {
    paths.push_back(picture.path + " " + formatNumber(picture.box.x));
  }
  // With n counting c from 1, k=2 keeps x (2+1) but drops y (2+2 is not under 4), and k=1 keeps
  // both. A width of 20 puts the box's left edge at -10, and a leading slash leaves out the folder
  // f.
  EXPECT_THAT(paths, testing::ElementsAre("f/x2_1.png -10", "f/x1_1.png -5", "f/y1_2.png -5", "top.png 1"));
}

TEST(Sheet, LibraryPartsTakeParametersAndTheUsersColours) {
  const Raster raster = draw(R"(<colour name="sea" base="#00f"/>
      <use href="#square"/><use href="#square" c="sea" at="20 0" scale="2"/>)");
  EXPECT_EQ(raster.pixel(5, 5), 0xffff0000);
  EXPECT_EQ(raster.pixel(15, 5), 0u);
  EXPECT_EQ(raster.pixel(38, 18), 0xff0000ff);
}

TEST(Sheet, ShapesInsideAShapeLieUnderItsOutline) {
  const Raster raster = draw(R"(<rect class="red" x="10" y="10" width="20" height="20">
      <rect fill="#0f0" width="20" height="40"/></rect>)");
  // The green child starts at 0, but nothing of it shows left of its parent's edge at 10.
  EXPECT_EQ(raster.pixel(5, 20), 0u);
  EXPECT_EQ(raster.pixel(10, 20), 0xff800000);
  EXPECT_EQ(raster.pixel(15, 20), 0xff00ff00);
  EXPECT_EQ(raster.pixel(25, 20), 0xffff0000);
}

TEST(Sheet, MergesOutlinesAndCutsHoles) {
  const Raster raster =
      draw(R"(<merge class="red"><rect each="2" x="{5+i*15}" y="5" width="15" height="30"/></merge>
      <cut><circle cx="10" cy="30" r="3"/></cut>)");
  // i counts from 0, so the bars meet at 20, where fill shows instead of an outline.
  EXPECT_EQ(raster.pixel(20, 20), 0xffff0000);
  EXPECT_EQ(raster.pixel(3, 20), 0xff800000);
  EXPECT_EQ(raster.pixel(10, 30), 0u);
}

TEST(Sheet, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<circle class='rde'/>", "no colour or look \"rde\""},
      {"<circle fill='red.dim'/>", "no tone"},
      {"<circle r='{w}'/>", "no parameter w"},
      {"<circle r='4/2'/>", "not a number"},
      {"<circle radius='4'/>", "takes no radius"},
      {"<circel/>", "no <circel>"},
      {"<path d='M0 0q1 2 3z'/>", "q takes 4 numbers, not 3"},
      {"<use href='#none'/>", "no \"#none\""},
      {"<g id='loop'><use href='#loop'/></g>", "uses itself"},
      {"<g each='a: 1 2; b: 1'/>", "differ in length"},
      {"<g>", "mismatch"},
  };
  for (const auto& [shapes, message] : cases) {
    EXPECT_THAT(
        [shapes = shapes] { draw(std::string("\n") + shapes); },
        testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("assets/a/b.svg:3: "), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace bake
