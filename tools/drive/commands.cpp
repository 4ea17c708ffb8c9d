/*
 * Plays a headless game from lines of text: each line is split into words, matched to a command
 * and turned into calls on the game, while the game's events are printed as they come. A film
 * command only takes its first frame and registers the rest, which a hook on the game's ticks
 * gathers while later commands let time pass. Failed commands become errors in the engine's
 * journal, and the final result is read from there.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <istream>
#include <sstream>

#include "drive/film.h"
#include "engine/render/renderer.h"

namespace drive {

const char* const kCommandHelp =
    R"(Commands, one a line on standard input (design pixels, origin bottom left):
  wait S                  let S seconds pass
  down F X Y, move F X Y  finger F comes down or moves; one frame each
  up F, cancel F          finger F lifts, or the system cancels it
  tap X Y, back           a tap; the back key
  drag X1 Y1 X2 Y2 S      a drag that takes S seconds
  play [N]                scripted players finish the running scene, or N scenes
  monkey S                S seconds of seeded taps and drags; stops when the scene changes
  shot FILE               save the screen as PNG
  film FILE S             from now on a frame every S seconds, tiled into one PNG at the end
  nodes                   list the named nodes: left, bottom, width, height
Prints "<seconds> <event> <value>" for each event, and exits with 1 after any error.)";

namespace {

using engine::Seconds;
using engine::Vec2;

// The words of one command. Reading one that is missing or malformed throws.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Blanks are skipped first, so spaces at the end of a line do not count as another argument.
  bool atEnd() { return (stream_ >> std::ws).eof(); }

  template <class T>
  T next(const char* what) {
    T value{};
    // Reading stops where the value does: "3x" read as a whole number gives 3 and leaves "x",
    // which then counts as one argument too many. A file name ends at the first blank, so it
    // cannot hold spaces.
    if (!(stream_ >> value)) throw std::invalid_argument(fmt::format("expected {}", what));
    return value;
  }
  int finger() { return next<int>("a finger's number"); }
  std::string file() { return next<std::string>("a file name"); }
  // The braces matter: they fix the order of evaluation from left to right, so x is read before y.
  Vec2 point() { return {next<double>("x"), next<double>("y")}; }
  Seconds seconds() {
    const auto value = next<Seconds>("seconds");
    if (value < 0) throw std::invalid_argument("seconds cannot be negative");
    return value;
  }

 private:
  std::istringstream stream_;
};

class Interpreter {
 public:
  Interpreter(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {
    // The game keeps this callback, which holds `this`, so it must not tick once the interpreter
    // is gone. Frames are taken after the tick so that they show its outcome.
    game_.wrapTicks([this](const engine::Callback& tick) {
      tick();
      takeDueFrames();
    });
  }

  // False when the run cannot go on.
  bool carryOut(const std::string& line) {
    Words words(line);
    if (words.atEnd()) return true;
    const auto command = words.next<std::string>("a command");
    if (command.starts_with('#')) return true;
    try {
      const bool done = dispatch(command, words);
      // Checked only after the command has been carried out, so "back 5" still presses the key
      // before it fails.
      if (!words.atEnd()) throw std::invalid_argument("too many arguments");
      return done;
    } catch (const std::exception& error) {
      game_.engine().journal().error(fmt::format("\"{}\": {}", line, error.what()));
      return false;
    }
  }

  void saveFilms() {
    for (const Filming& filming : films_) save(filming.film.sheet(), filming.file);
  }

 private:
  struct Filming {
    std::string file;
    Seconds interval;
    Seconds due;
    Film film;
  };

  bool dispatch(const std::string& command, Words& words) {
    // The one command that can stop the run without throwing, by passing on the game's false.
    if (command == "play") return game_.play(words.atEnd() ? 1 : words.next<int>("a number of scenes"));
    if (command == "wait") {
      game_.wait(words.seconds());
    } else if (command == "down") {
      // Read in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed and the point could be read first.
      const int finger = words.finger();
      game_.down(finger, words.point());
    } else if (command == "move") {
      const int finger = words.finger();
      game_.move(finger, words.point());
    } else if (command == "up" || command == "cancel") {  // A cancelled touch arrives as a release.
      game_.up(words.finger());
    } else if (command == "tap") {
      game_.tap(words.point());
    } else if (command == "drag") {
      const Vec2 from = words.point(), to = words.point();
      game_.drag(from, to, words.seconds());
    } else if (command == "back") {
      game_.back();
    } else if (command == "monkey") {
      game_.monkey(words.seconds());
    } else if (command == "shot") {
      // Read before the screenshot, so that a missing name throws before a picture is taken.
      const std::string file = words.file();
      save(game_.screenshot(), file);
    } else if (command == "film") {
      startFilm(words);
    } else if (command == "nodes") {
      listNodes();
    } else {
      throw std::invalid_argument("unknown command");
    }
    return true;
  }

  void startFilm(Words& words) {
    Filming filming{.file = words.file(), .interval = words.seconds(), .due = game_.now()};
    // Without an interval `due` would never move on, and a frame would be taken every tick.
    if (filming.interval == 0) throw std::invalid_argument("the frames need some time between them");
    filming.film.add(game_.screenshot());
    // The first frame is taken at once: "film a.png 0.5" at 2 s gives frames at 2, 2.5, 3 and so
    // on.
    filming.due += filming.interval;
    films_.push_back(std::move(filming));
  }

  void takeDueFrames() {
    for (Filming& filming : films_) {
      // Half a tick of slack keeps a rounding error in the summed times from pushing a frame to
      // the next tick. `due` grows from itself and not from the present time, so delays do not add
      // up. A film gets at most one frame a tick, however short its interval.
      if (game_.now() < filming.due - engine::kTick / 2) continue;
      filming.film.add(game_.screenshot());
      filming.due += filming.interval;
    }
  }

  void save(const engine::Image& image, const std::string& file) {
    // A failed write does not stop the commands that follow, but the error makes the whole run
    // return false.
    if (!image.save(std::filesystem::absolute(file))) game_.engine().journal().error("cannot write " + file);
  }

  void listNodes() {
    game_.sceneRoot().forEachInTree([this](const engine::Node& node) {
      if (node.name().empty()) return;
      const engine::Rect box = node.worldBox();
      const char* state = !node.isShown() ? " hidden" : (node.isTouchBound() ? " touchable" : "");
      // Written straight to the output, so these lines do not enter the game's list of events.
      out_ << Event{game_.now(), "node",
                    fmt::format("{} {:.1f} {:.1f} {:.1f} {:.1f}{}", node.name(), box.x, box.y, box.width,
                                box.height, state)}
           << '\n';
    });
    out_.flush();
  }

  HeadlessGame& game_;
  std::ostream& out_;
  std::vector<Filming> films_;
};

}  // namespace

bool runCommands(Setup setup, std::istream& commands, std::ostream& out) {
  // Set before the game is built, so that events of the launch are printed too. `endl` flushes
  // each line for a reader who follows along.
  setup.onEvent = [&out](const Event& event) { out << event << std::endl; };
  HeadlessGame game(setup);
  if (!game.refusal().empty()) {
    game.engine().journal().error("nothing was entered: " + game.refusal());
    return false;
  }
  Interpreter interpreter(game, out);
  for (std::string line; std::getline(commands, line) && interpreter.carryOut(line);) continue;
  // Films are saved even when a command has failed. The order matters: pictures must be written
  // out before the errors are looked at, or a late failure would be missed.
  interpreter.saveFilms();
  game.engine().renderer().finishWriting();
  if (!setup.mix.empty() && !game.saveMix()) game.engine().journal().error("cannot write the mix");
  return game.errors().empty();
}

}  // namespace drive
