#include "nibbleton/chains/bread/breadopen/open_layer.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "names/bread.h"
#include "names/pizza.h"
#include "nibbleton/chains/bread/breadopen/rope.h"
#include "nibbleton/chains/bread/loaf.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

using namespace rig::miaobao_guge;
namespace {

constexpr Vec2 kBagStart{480, 990}, kBagDrop{0, -720};
constexpr Vec2 kLoafInBag{253.4, -34.1};
/// Where the empty bag lies in a heap, in the bag's own picture.
constexpr Vec2 kEmptyBag{76, 46};
constexpr const char* kBag = "bread/open/bag";
constexpr int kBagPictures = 5;

/// A picture that stands for a length of the rope while the bag falls.
struct SmallRope {
  PictureName image = pictures::open_rope;
  Vec2 position;
  int z = 1;
  double rotation = 0;
  double stretch = 1;
};

constexpr std::array kSmallRopes{
    SmallRope{.position = {529.9, 195.4}, .stretch = 1.05},
    SmallRope{.position = {543.6, 195.5}, .stretch = 0.97},
    SmallRope{.position = {558.7, 195.0}, .stretch = 1.03},
    SmallRope{.position = {536.4, 192.0}, .z = -1, .rotation = 8, .stretch = 1.01},
    SmallRope{.position = {552.2, 196.8}, .z = -1, .rotation = 8.5, .stretch = 1.01},
    SmallRope{.position = {567.0, 197.5}, .z = -1, .rotation = 8.5, .stretch = 1.08},
    SmallRope{.image = pictures::open_ropeb, .position = {559.8, 146.7}, .z = 2, .stretch = 1.07},
};

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  loadBag();
  loadSmallRope();
  enter();
}

void OpenLayer::loadBag() {
  bag_ = addAt<Sprite>(Rope::kBagZ, pictures::open_bag1).setPosition(screen().at(kBagStart));
  bread_ = bag_->addAt<Loaf>(-1, moves::mb_hx2);
  bread_->setAnchor({0.5, 0}).setPosition(kLoafInBag).setScale(0.95);
}

void OpenLayer::loadSmallRope() {
  for (const SmallRope& rope : kSmallRopes) {
    auto& picture = bag_->addAt<Sprite>(rope.z, rope.image).setPosition(rope.position);
    smallRope_.emplace_back(picture.setRotation(rope.rotation).setScale({1, rope.stretch}));
  }
}

void OpenLayer::enter() {
  const Action whileItSettles =
      sequence(delay(0.37), say(voice::breadInBag), delay(0.15), [this] { loadRope(); });
  bag_->line(moveBy(0.2, kBagDrop), effect(fx::land), together(thump(0.1), whileItSettles));
}

void OpenLayer::loadRope() {
  // The bag opens a picture every third frame, too fast to wait for each to be decoded.
  for (int step = 2; step <= kBagPictures; ++step) {
    openingBag_.push_back(engine().textures().find(fmt::format("{}{}.png", kBag, step)));
  }
  for (const Ref<Sprite>& picture : smallRope_) picture.remove();
  addAt<Rope>(Rope::kFrontZ, [this] { openBag(); });
}

void OpenLayer::openBag() {
  const Callback leave = [this] { plan(1, [this] { Tools::whiteEnterScene(after<"breadopen">, *this); }); };
  bag_->line(image(kBag, kBagPictures, 1.0 / 20), [this, leave] {
    puffWhereTheBagLies();
    bread_->standUp(leave);
  });
}

// The bag slips off in a fifth of a second; the dust that it raises lasts long enough to be seen.
void OpenLayer::puffWhereTheBagLies() {
  bag_->addAt<Sprite>(Rope::kFrontZ, pizza::pictures::open_smoke_1)
      .setPosition(kEmptyBag)
      .setScale(0.8)
      .line(image("pizza/open/smoke/", 5, 0.08), removeSelf());
}

}  // namespace nibbleton::bread
