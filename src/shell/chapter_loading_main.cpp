/*
 * Plays a timed title card: one of five small scenes, then the stage's name in tiles with its
 * spoken line, then the backgrounds slide apart. Entering the stage locks touches, hides the
 * scene's buttons and plans the scene that suits the type. Each scene leads to showWord, mostly
 * through mascotArrives, and showWord plans loadingOver. The steps are tied together by delays
 * rather than by completion signals, so changing one duration means checking those that were added
 * up from it. The destructor gives back the lock and any buttons still hidden.
 */
#include "shell/chapter_loading_main.h"

#include <fmt/core.h>

#include <array>

#include "engine/render/sprite.h"
#include "shell/shell.h"

namespace shell {
namespace {

using namespace engine;

constexpr Vec2 kCentred{0.5, 0.5};
constexpr Vec2 kStanding{0.5, 0};
constexpr double kHorizon = 230;
constexpr double kFloorHeight = 206.5;
constexpr double kPropDrop = 150;
constexpr double kBookDrop = 200;
constexpr Seconds kSecondProp = 0.2;
constexpr Seconds kMascotDrops = 0.8;
// The moment the mascot comes to rest: it starts at 0.8, falls for 0.2 and squashes for 0.2.
constexpr Seconds kWordsBegin = 1.2;
// Keeps the card up when the voice is short. The tiles and badge need about 1.14 s, so they also
// finish within it.
constexpr Seconds kShortestVoice = 2;
constexpr int kTiles = 6;

struct LearnPiece {
  Vec2 rest;
  int z = 0;
};
// The order counts twice: entry n shows picture "learn_n" and is the nth to start. learnFun also
// picks the pile, the apple and the mascot as the last three entries.
constexpr std::array<LearnPiece, 9> kLearnPieces{{{{412, 198}},
                                                  {{390, 224}},
                                                  {{394, 253}},
                                                  {{477, 198}, 1},
                                                  {{475, 224}},
                                                  {{558, 198}},
                                                  {{570, 232}},
                                                  {{490, 250}},
                                                  {{478, 225}, -1}}};

/// Each book on the floor brings a wider shadow in place of the last.
struct BookShadow {
  int book;
  const char* picture;
  double x;
};
// `book` counts pieces from 1, in rising order, since each entry's arrival removes the shadow
// before it.
constexpr std::array<BookShadow, 3> kBookShadows{
    {{1, "learn/shadow_3", 414}, {4, "learn/shadow_2", 450}, {6, "learn/shadow_1", 488}}};

struct Note {
  const char* picture;
  Vec2 start;
  Vec2 drift;
  Seconds wait;
};
constexpr std::array<Note, 3> kNotes{{{"sing/sing_4", {508, 265}, {50, 15}, 0},
                                      {"sing/sing_5", {548, 343}, {30, 50}, 0.3},
                                      {"sing/sing_6", {425, 286}, {-50, 15}, 0.6}}};

/// When piece `number` of a staggered row starts: each follows the last by `gap` over its own number.
Seconds staggered(int number, Seconds gap) {
  // With a gap of 0.4 the pieces start at 0, 0.2, 0.33 and 0.43 s, ever closer together. Numbers
  // must start at 1, where the recursion ends.
  return number == 1 ? 0 : staggered(number - 1, gap) + gap / number;
}

Action smooth(const Action& action) { return eased(Ease::sineOut, action); }
Action popUp(Seconds time) { return eased(Ease::backOut, scaleTo(time, 1)); }
Action squash() { return sequence(smooth(scaleTo(0.1, {1.1, 0.9})), smooth(scaleTo(0.1, 1))); }
Action breathe() { return forever(sequence(smooth(scaleTo(1, {1, 1.05})), smooth(scaleTo(1, 1)))); }

void spreadShadow(Node& shadow, Seconds wait) {
  shadow.line(delay(wait), show(), scaleTo(0.1, {1.1, 1}), scaleTo(0.1, 1));
}

/// Lifts a piece above its resting place, from where it appears and drops.
void nodeAction(Node& piece, Seconds wait, double height, Node* shadow = nullptr) {
  // The piece must already stand at its resting place: it is lifted by `height` here and the later
  // move brings it down by the same amount. It lands 0.25 s after `wait`, and the shadow spreads
  // at 0.4 s, during the squash.
  piece.setScale(0.5).shift({0, height});
  piece.line(delay(wait), show(), popUp(0.2), smooth(moveBy(0.05, {0, -height})), squash());
  if (shadow) spreadShadow(*shadow, wait + 0.4);
}

}  // namespace

// A type that fails the range test becomes 1, so subtracting 1 for the animation table never gives
// a negative index.
ChapterLoadingMain::ChapterLoadingMain(Shell& shell, int interludeType, Callback callBack)
    : shell_(shell),
      interludeType_(interludeType >= 1 && interludeType <= voice::stage.size() ? interludeType : 1),
      callBack_(std::move(callBack)) {}

void ChapterLoadingMain::onRender() {
  const double middle = screen().width / 2, horizon = kHorizon + screen().yOffset;
  // Stretches the floor from the bottom edge to 1% past the horizon. For a horizon of 230 the
  // scale is 230 / 206.5 * 1.01, about 1.125, which makes the floor 232.3 high and lets it overlap
  // the upper half without a gap.
  bg2_ = addAt<Sprite>(-2, "loading/bg_2.png")
             .setAnchor(kStanding)
             .setPosition({middle, 0})
             .setScale({1, horizon / kFloorHeight * 1.01});
  bg1_ = addAt<Sprite>(-2, "loading/bg_1.png").setAnchor(kStanding).setPosition({middle, horizon});
  // Holds all the pieces, so that loadingOver can slide them away in one move.
  emptyNode_ = add<Node>();
}

void ChapterLoadingMain::onEnterTransitionFinish() {
  using Self = ChapterLoadingMain;
  // Indexed by type minus 1. Types 4 and 5 share a scene and differ only in their name tile and
  // voice.
  constexpr std::array kAnimations{&Self::learnFun, &Self::singFun, &Self::workFun,
                                   &Self::playFun,  &Self::playFun, &Self::lookFun};
  zq::App& app = shell_.app();
  // holdsLock_ notes that this card took the lock. It stays set until the card is destroyed, so
  // touches remain locked while the card slides open.
  app.locks().globalTouchLock = holdsLock_ = true;
  if (app.host().platform() != zq::Platform::desktop) app.host().appStatus(zq::AppStatus::shown);
  shell_.toolsMain().flags().gioIsSkipBtn = false;
  plan(0.5, [this, animation = kAnimations[interludeType_ - 1]] { (this->*animation)(); });
  // The reference is kept so that these same buttons can be shown again. There may be none, hence
  // the tests wherever it is used.
  hiddenButtons_ = zq::sceneOf(*this).getButtonLayer();
  if (hiddenButtons_) hiddenButtons_->setVisible(false);
}

// Also for a card that is cut short, which must not leave the game without touches or buttons.
void ChapterLoadingMain::onDestructor() {
  if (holdsLock_) shell_.app().locks().globalTouchLock = false;
  if (hiddenButtons_) hiddenButtons_->setVisible(true);
}

void ChapterLoadingMain::learnFun() {
  std::vector<Node*> shadows, pieces;
  for (const BookShadow& shadow : kBookShadows) {
    shadows.push_back(&addPiece(shadow.picture, {shadow.x, 200}, -1).setAnchor(kCentred));
  }
  for (const auto& [rest, z] : kLearnPieces) {
    pieces.push_back(&addPiece(fmt::format("learn/learn_{}", pieces.size() + 1), rest, z));
  }
  const auto start = [](int piece) { return staggered(piece, 0.4); };

  run(effect(fx::books));
  // The ninth piece is the mascot, which tobbleOut brings in instead.
  for (int piece = 1; piece <= 8; ++piece) nodeAction(*pieces[piece - 1], start(piece), kBookDrop);
  for (size_t i = 0; i < shadows.size(); ++i) {
    // The same 0.4 s after the start that nodeAction uses for a shadow. Book 4 starts at 0.43, so
    // its shadow spreads at 0.83 and the first shadow is removed then.
    const Seconds lands = start(kBookShadows[i].book) + 0.4;
    spreadShadow(*shadows[i], lands);
    if (i > 0) shadows[i - 1]->line(delay(lands), removeSelf());
  }

  // The mascot comes up under the apple, which lands on the next pile.
  Node &pile = *pieces[6], &apple = *pieces[7], &mascot = *pieces[8];
  // The ninth start is about 0.73 s. The mascot waits 1 s more inside tobbleOut, and the apple
  // jumps 0.1 s after it begins to rise, long after the apple's own drop has ended.
  plan(start(9), [this, &mascot] { tobbleOut(mascot); });
  apple.line(delay(start(9) + 1.1),
             together(jumpTo(0.5, screen().centred({566, 256}), 250), rotateBy(0.5, 360)), squash());
  // 1.6 is the apple's delay of 1.1 plus its jump of 0.5, so the pile gives way just as the apple
  // lands.
  pile.line(delay(start(9) + 1.6), squash());
}

// Flattened to zero height, the mascot rises from its feet. This scene does not use mascotArrives,
// so the words are started from here, once the mascot is up.
void ChapterLoadingMain::tobbleOut(Node& mascot) {
  mascot.setScale({1, 0}).line(
      delay(1), show(), effect(fx::popOut), popUp(0.3), [this] { showWord(); }, breathe());
}

void ChapterLoadingMain::singFun() {
  Node& stageShadow = addPiece("sing/sing_9", {470, 192}, -1);
  run(effect(fx::stage));
  nodeAction(addPiece("sing/sing_2", {470, 200}), 0, kPropDrop, &stageShadow);

  line(delay(kSecondProp), effect(fx::microphone));
  nodeAction(addPiece("sing/sing_1", {543, 200}, 1), kSecondProp, kPropDrop,
             &addPiece("sing/sing_7", {480, 192}, -1));
  // At 0.6 s the microphone's shadow starts to spread and takes over from the stage's, which has
  // just finished its own spread.
  stageShadow.line(delay(kSecondProp + 0.4), removeSelf());

  mascotArrives(addPiece("sing/sing_3", {480, 226}), fx::singerLands);
  plan(kWordsBegin, [this] { showNotes(); });
}

void ChapterLoadingMain::showNotes() {
  for (const Note& note : kNotes) {
    // The fades add up to the 1 s of the move. The note is thus invisible when `place` puts it
    // back, and without that step the relative moves would carry it further away each round.
    const Action drift = together(moveBy(1, note.drift), sequence(fadeIn(0.2), delay(0.6), fadeOut(0.2)));
    addPiece(note.picture, note.start, 2)
        .setVisible(true)
        .setOpacity(0)
        .line(delay(note.wait), forever(sequence(drift, place(screen().centred(note.start)), delay(0.5))));
  }
}

void ChapterLoadingMain::workFun() {
  run(effect(fx::table));
  nodeAction(addPiece("work1/work_1", {480, 200}), 0, kPropDrop,
             &addPiece("work1/work_12", {480, 200}, -1).setAnchor(kCentred));

  // The frame and the wheel share a parent, so they appear and drop as one while the wheel alone
  // turns, once in 20 s.
  Node& ferrisWheel = emptyNode_->add<Node>().setPosition(screen().centred({410, 280})).setVisible(false);
  ferrisWheel.add<Sprite>("loading/work1/work_3.png");
  ferrisWheel.add<Sprite>("loading/work1/work_4.png")
      .setPosition({0, 13})
      .line(delay(kSecondProp), forever(rotateBy(20, 360)));
  nodeAction(ferrisWheel, kSecondProp, kPropDrop);

  mascotArrives(addPiece("work1/work_2", {500, 257}, -1), fx::makerLands);
}

void ChapterLoadingMain::playFun() {
  Node& mascotShadow = addPiece("play1/play_1", {556, 190});
  // Starts at half size; the squash in mascotArrives scales to absolute values and so brings it to
  // full size on landing.
  mascotArrives(addPiece("play1/play_2", {546, 195}).setScale(0.5), fx::playerLands, &mascotShadow);

  Node& castleShadow = addPiece("play1/play_3", {412, 190});
  run(effect(fx::sandcastle));
  nodeAction(addPiece("play1/play_4", {413, 197}), 0, kPropDrop, &castleShadow);
  nodeAction(addPiece("play1/play_5", {423, 250}, -1), kSecondProp, kPropDrop);
}

void ChapterLoadingMain::lookFun() {
  run(effect(fx::television));
  nodeAction(addPiece("look/look_1", {366, 207}), 0, kPropDrop, &addPiece("look/look_2", {363, 200}, -1));
  line(delay(kSecondProp), effect(fx::sofa));
  nodeAction(addPiece("look/look_6", {549, 207}), kSecondProp, kPropDrop,
             &addPiece("look/look_7", {552, 199}, -1));

  Node& mascot = addPiece("look/look_3", {533, 247}, 5).setScale(0.5);
  mascotArrives(mascot, fx::watcherLands, &addPiece("look/look_4", {546, 247}, 1));

  // Appears at 0.9 s, while the mascot is still falling, then makes a high hop and a lower one,
  // coming to rest at 1.7 s.
  const auto popcorn = [this](Vec2 start, Vec2 bounce, Vec2 rest) {
    addPiece("look/look_5", start, 5)
        .line(delay(0.9), show(), jumpTo(0.5, screen().centred(bounce), 30),
              jumpTo(0.3, screen().centred(rest), 15));
  };
  popcorn({524, 277}, {504, 247}, {494, 247});
  popcorn({523, 280}, {530, 240}, {538, 240});
}

void ChapterLoadingMain::mascotArrives(Node& mascot, zq::Effect sound, Node* shadow) {
  // A full screen height lifts the mascot out of view, and the same distance brings it back to
  // where its caller placed it.
  const Vec2 height{0, screen().height};
  mascot.shift(height).line(delay(kMascotDrops), effect(sound), show(), smooth(moveBy(0.2, -height)),
                            squash(), breathe());
  if (shadow) spreadShadow(*shadow, kMascotDrops + 0.2);
  plan(kWordsBegin, [this] { showWord(); });
}

void ChapterLoadingMain::showWord() {
  const auto addHidden = [this](const std::string& name, Vec2 point) -> Node& {
    return addPiece(name, point).setAnchor(kCentred).setVisible(true).setScale(0);
  };
  // The badge waits for the last tile: that one starts at about 0.44 s and needs 0.4 s to grow and
  // settle.
  addHidden("steam", {480, 100}).line(delay(staggered(kTiles, 0.3) + 0.4), effect(fx::badge), popUp(0.3));
  for (int tile = 1; tile <= kTiles; ++tile) {
    const std::string name =
        tile < kTiles ? fmt::format("normal_{}", tile) : fmt::format("stage_{}", interludeType_);
    // Tiles stand 55 apart, from x 342.5 to 617.5, which centres the row on 480. The first five
    // are the same for each type; the sixth carries the stage's own picture.
    addHidden(name, {480 - 192.5 + 55 * tile, 150})
        .line(delay(staggered(tile, 0.3)), effect(fx::word), smooth(scaleTo(0.2, 1.4)),
              smooth(scaleTo(0.2, 1)));
  }

  SoundMain& soundMain = shell_.sounds().soundMain;
  const zq::Voice name = voice::stage[interludeType_];
  soundMain.playSound(name);
  // A voice of 1.4 s still holds the card for 2 s, while one of 3.5 s holds it for 3.5 s.
  plan(std::max(soundMain.getVoiceTime(name, 3), kShortestVoice), [this] { loadingOver(); });
}

void ChapterLoadingMain::loadingOver() {
  // Emptying the reference leaves the destructor nothing to show, so it does not touch buttons
  // that the game may have hidden again since.
  if (const auto buttons = std::exchange(hiddenButtons_, {})) buttons->setVisible(true);
  shell_.sounds().soundMain.playSound(fx::open);
  const auto slide = [this](double direction) {
    return sequence(delay(0.1), smooth(moveBy(0.3, {0, direction * screen().height})));
  };
  bg1_->run(slide(1));
  bg2_->run(slide(-1));
  // This slide takes as long as the other two, 0.4 s, so the card is removed when all three are
  // done.
  emptyNode_->line(slide(-1), [this] { removeFromParent(); });
  if (callBack_) callBack_();  // Last, since it may remove the card.
}

// Pieces start hidden, so a caller has to show each one, either in its action queue or directly as
// showWord does.
Node& ChapterLoadingMain::addPiece(const std::string& name, Vec2 point, int z) {
  return emptyNode_->addAt<Sprite>(z, "loading/" + name + ".png")
      .setAnchor(kStanding)
      .setPosition(screen().centred(point))
      .setVisible(false);
}

// Wraps the sound in an action, so it plays when a queue reaches that step and not when the queue
// is built.
Action ChapterLoadingMain::effect(zq::Effect sound) {
  return [this, sound] { shell_.sounds().soundMain.playSound(sound); };
}

}  // namespace shell
