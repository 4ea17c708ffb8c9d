/*
 * Builds the party's set on the node it is given. buildStage runs the load functions one after
 * another, and each puts its props on explicit layers and starts whatever moves, so no state is
 * kept outside the nodes and their actions. stagePictures lists pictures for the same set, and it
 * shares kBoxes, kBulbColors, kGuests and bulbPicture with the load functions to stay in step with
 * them.
 */
#include "nibbleton/frame/happyending/stage.h"

#include "names/common.h"
#include "names/endlayer.h"
#include "names/particle.h"
#include "nibbleton/frame/happyending/props.h"
#include "nibbleton/toolkit/color_light.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::happyending {
namespace {

constexpr int kBulbs = 12;
constexpr int kBulbColors = 3;

struct Box {
  const char* name;
  engine::PictureName image;
  Vec2 foot;
  int z;
};
// Both loadBoxes and stagePictures walk this table, so a new row is drawn and has its picture
// listed at once.
constexpr std::array kBoxes{Box{"soundBoxL", endlayer::pictures::soundbox_1, {173, 265}, 10},
                            Box{"soundBoxR", endlayer::pictures::soundbox_2, {778, 264}, 10},
                            Box{"liggtBoxL", endlayer::pictures::light__1, {253, 264}, 9},
                            Box{"liggtBoxR", endlayer::pictures::light__2, {700, 264}, 9}};

// There must be at least one guest more than there are seats: five less the celebrated one still
// fill the four of kSeats.
constexpr std::array kGuests{Food::lollipop, Food::doughnut, Food::icecream, Food::pizza, Food::hamburg};
/// On the screen, not on the canvas.
constexpr std::array<Vec2, 4> kSeats{{{85, 158}, {200, 202}, {785, 203}, {904, 158}}};

constexpr Vec2 kOnItsFoot{0.5, 0};
constexpr Vec2 kHanging{0.5, 1};
constexpr int kParticleZ = 2000;

/// Names a prop and puts its `anchor` on a point of the canvas.
Sprite& put(Sprite& prop, std::string name, Vec2 place, Vec2 anchor = {0.5, 0.5}) {
  Tools::setNodeName(prop, std::move(name));
  return prop.setAnchor(anchor).setPosition(prop.screen().at(place));
}

std::string bulbPicture(int step) { return fmt::format("endlayer/light/{}.png", step % kBulbColors + 1); }

void loadSmallColorLight(Node& stage) {
  for (int i = 1; i <= kBulbs; ++i) {
    Sprite& bulb = stage.addAt<Sprite>(5, bulbPicture(i));
    put(bulb, fmt::format("smallLight_{}", i), {-75.0 + 100 * (i - 1), 235});
    // Each bulb keeps its own counter, started at its number, so neighbours differ in picture.
    // Bulb 1 opens on 2.png and after 0.2 seconds takes 3.png, which bulb 2 has just had: the
    // pattern runs leftwards and repeats every 0.6 seconds.
    bulb.every(0.2, [&bulb, step = i]() mutable { bulb.setImage(bulbPicture(++step)); });
  }
}

void loadBoxes(Node& stage) {
  for (const Box& box : kBoxes) {
    put(stage.addAt<Swayer>(box.z, box.image, Swayer::kSoundBox), box.name, box.foot, kOnItsFoot);
  }
}

void loadStageLamp(Node& stage) {
  Sprite& lamp =
      put(stage.addAt<Sprite>(9, endlayer::pictures::laserlight_1), "stageLamp", {467, 724}, kHanging);
  lamp.cycle(image("endlayer/laserlight/", 4, 10.0 / 60));
  lamp.addAt<Sprite>(-1, endlayer::pictures::laserlight_light)
      .setPosition({100, 100})
      .cycle(fadeTo(0.5, 120), fadeTo(0.5, 255));
  addParticles(stage, "particle/littlestar.plist", {stage.screen().centre().x - 10, 535}, kParticleZ);
}

void loadDroplight(Node& stage) {
  put(stage.addAt<Sprite>(20, endlayer::pictures::droplight_3), "droplightL", {774, 724}, {0.55, 1});
  put(stage.addAt<Sprite>(20, endlayer::pictures::droplight_4), "droplightR", {152, 724}, kHanging);
  put(stage.addAt<Droplight>(19, 1), "lightL", {151, 686}, {0.5, 0.85});
  put(stage.addAt<Droplight>(19, 2), "lightR", {775, 686}, {0.5, 0.85});
  put(stage.addAt<Sprite>(20, endlayer::pictures::diaphragm), "downLight", {480, 110});
  addParticles(stage, "particle/moledy.plist", stage.screen().centre(), kParticleZ);
  addParticles(stage, "particle/star.plist", {stage.screen().centre().x, 50}, kParticleZ);
}

void autoPlayColorLight(Node& stage) {
  const auto shine = [&stage](ColorLight::Hue hue) {
    // Runs when its turn comes, after shine has returned, so the hue is captured by value. Three
    // hues at 0.4 seconds each make a round of 1.2 seconds.
    const auto add = [&stage, hue] { stage.addAt<ColorLight>(20, stage.screen().at({480, 112}), hue); };
    return sequence(fn(add), delay(0.4));
  };
  stage.cycle(shine(ColorLight::Hue::red), shine(ColorLight::Hue::blue), shine(ColorLight::Hue::yellow));
}

void loadFigure(Node& stage) {
  const auto add = [&stage](PictureName image, Vec2 position) {
    stage.addAt<Swayer>(1000, image, Swayer::kFigure).setAnchor(kOnItsFoot).setPosition(position);
  };
  add(endlayer::pictures::figure_1, {50, -45});
  add(endlayer::pictures::figure_2, stage.screen().at({905, -56}));
}

void loadAudience(Node& stage, std::optional<Food> celebrated) {
  std::vector guests(kGuests.begin(), kGuests.end());
  stage.random().shuffle(guests);
  // An empty optional equals no food, so then nothing is erased and the last of the five shuffled
  // guests gets no seat.
  std::erase(guests, celebrated);
  for (std::size_t seat = 0; seat < kSeats.size(); ++seat) {
    auto& guest = stage.addAt<Audience>(15, guests[seat]);
    guest.setAnchor(kOnItsFoot).setPosition(kSeats[seat]).setScale(1.2);
    guest.scaleAct();
  }
}

}  // namespace

std::vector<std::string> stagePictures() {
  std::vector<std::string> pictures{
      endlayer::pictures::bg, endlayer::pictures::diaphragm, endlayer::pictures::laserlight_1,
      endlayer::pictures::laserlight_light, endlayer::pictures::droplight_1, endlayer::pictures::droplight_2,
      endlayer::pictures::droplight_3, endlayer::pictures::droplight_4, endlayer::pictures::droplight_light_1,
      endlayer::pictures::droplight_light_2, endlayer::pictures::figure_1, endlayer::pictures::figure_2,
      // What the colour lights and the particles are drawn with.
      pictures::light, particle::pictures::shared_note, particle::pictures::shared_spark,
      particle::pictures::shared_star};
  for (const Box& box : kBoxes) pictures.push_back(box.image);
  for (int color = 0; color < kBulbColors; ++color) pictures.push_back(bulbPicture(color));
  // All five are listed, though only four get a seat, because the shuffle picks them when the
  // stage is built.
  for (const Food guest : kGuests) pictures.push_back(fmt::format("endlayer/audience/{}.png", foodId(guest)));
  return pictures;
}

// The layers decide what covers what: bulbs 5, lamp and liggtBoxes 9, sound boxes 10, audience 15,
// Droplights 19, their fittings and the ColorLights 20, figures 1000, particles 2000. The backdrop
// alone goes in without a layer of its own, and it goes in first.
void buildStage(Node& stage, std::optional<Food> celebrated) {
  Tools::setNodeName(stage.add<Backdrop>(endlayer::pictures::bg), "bg");
  loadSmallColorLight(stage);
  loadBoxes(stage);
  loadStageLamp(stage);
  loadDroplight(stage);
  autoPlayColorLight(stage);
  loadFigure(stage);
  loadAudience(stage, celebrated);
}

}  // namespace nibbleton::happyending
