/*
 * Follows a launch record from the host through the shell into a package, or to a refusal with its
 * reason. A recording host supplies the record and logs what it is told, while a tiny package
 * notes when its scenes and game come and go, so one log shows the order of both. A launch sets
 * this up on a scratch disk and starts the shell; the road itself is travelled in the ticks that a
 * test waits for afterwards. Other tests read records alone, feed in random ones, relaunch by host
 * events, and count study time.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "drive/scratch_folder.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "framework/app.h"
#include "shell/launch_record.h"
#include "shell/shell.h"
#include "support/fuzz.h"

namespace shell {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Writes down what the game asks of it.
struct RecordingHost : zq::Host, zq::CrashReporter {
  zq::Platform platform() const override { return zq::Platform::android; }
  // Hands out the record as it stands now, so a test changes the field and the next launch reads
  // it.
  json getGameInfo() override { return record; }
  std::string deviceLanguage() const override { return "fr"; }
  std::string getVersionName() const override { return "1.0.0"; }
  double soundDuration(std::string_view, double fallback) override { return fallback; }
  void appStatus(zq::AppStatus status) override { note("status", std::to_string(int(status))); }
  // Toast and refusal keep the latest text and stay out of the log, so emptying the log does not
  // clear them.
  void showToast(std::string_view text) override { toast = text; }
  void launchRefused(std::string_view reason) override { refusal = reason; }
  void setCrashPackage(std::string_view id) override { note("crash package", id); }
  void onAnalytics(std::string_view operation, std::span<const std::string>) override {
    note("sent", operation);
  }
  // The host is its own crash reporter, which puts those calls into the same log and makes their
  // order testable.
  zq::CrashReporter* crashReporter() override { return this; }
  void setUserId(std::string_view id) override { note("crash user", id); }
  void setSceneName(std::string_view name) override { note("crash scene", name); }
  // An error reported at any point fails the running test, so refusals must not come this way.
  void reportError(std::string_view message, std::string_view) override { ADD_FAILURE() << message; }

  void note(std::string_view what, std::string_view value) {
    log.push_back(fmt::format("{} {}", what, value));
  }

  json record;
  std::string toast;
  std::string refusal;
  Log log;
};

/// A package with the scenes "intro" and "kitchen".
struct TestGame : zq::GameBase {
  struct Scene : zq::Scene {
    Scene(TestGame& game, std::string_view name) : zq::Scene(game, std::string(name)), owner(game) {}
    // Writes through the game, so the game must outlive its scenes.
    ~Scene() override { owner.host.note("freed", tag()); }
    void onEnterTransitionFinish() override { owner.host.note("appeared", tag()); }
    TestGame& owner;
  };

  TestGame(zq::App& app, RecordingHost& host) : GameBase(app), host(host) { host.note("started", "game"); }
  ~TestGame() override { host.note("freed", "game"); }

  std::unique_ptr<zq::Scene> makeScene(std::string_view name, const std::any& given) override {
    // The cast throws if the scene is given anything but JSON, which pins down what the shell
    // passes on.
    if (given.has_value()) params = std::any_cast<json>(given);
    // A null scene is how a package says it does not know the name.
    return name == "intro" || name == "kitchen" ? std::make_unique<Scene>(*this, name) : nullptr;
  }

  RecordingHost& host;
  json params;
};

/// The shell on a disk of its own, where "pkg" is a whole package folder and "half" lacks its src.
struct Launch {
  explicit Launch(json record) {
    engine::log::setLevel(engine::log::Level::error);
    for (const char* folder : {"pkg/res/img/x2", "pkg/src", "half/res/img/x2"}) {
      create_directories(disk.path() / folder);
    }
    // Something to lose outside the data folder, for the tests that compare the files before and
    // after.
    engine::writeFile(disk.path() / "outside.txt", "not the game's");
    // Must be in place before the shell starts, since the shell asks the host for it.
    host.record = std::move(record);
    shell.startup();
  }

  zq::Packages packages() {
    zq::Packages packages;
    packages.add(
        {"nibbleton", [this](zq::App& app, zq::Launcher&) { return std::make_unique<TestGame>(app, host); }});
    return packages;
  }

  // Rounds to whole ticks; without an argument it runs one, which is enough for a plain launch.
  void wait(engine::Seconds seconds = engine::kTick) {
    for (long ticks = std::lround(seconds / engine::kTick); ticks > 0; --ticks) app.tick();
  }
  std::string scene() { return app.director().getRunningScene()->tag(); }
  Log takeLog() { return std::exchange(host.log, {}); }
  // Switches the app's store to this section and leaves it there, so later calls to the store work
  // on it too.
  zq::Store& section(const std::string& id) {
    app.store().setModule(id);
    app.store().setCommon(false);
    return app.store();
  }
  // Lists folders as well as files, so a stray empty folder is noticed too.
  std::set<engine::Path> filesOutsideData() const {
    std::set<engine::Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(disk.path())) {
      if (!entry.path().string().starts_with(app.dataFolder().string())) files.insert(entry.path());
    }
    return files;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // shell and app go while the host can still take notes and the disk still exists.
  drive::ScratchFolder disk;
  RecordingHost host;
  zq::App app{host, {.engine = {.root = disk.path()}, .dataFolder = disk.path() / "data"}};
  Shell shell{app, packages()};
};

const json kPlain{{"ident", "nibbleton"}};

TEST(LaunchRoad, EveryRecordEntersItsSceneOrSaysWhyNot) {
  struct Case {
    const char* record;
    const char* scene = "gameplay";
    const char* reason = "";
    const char* toast = "";
    // Expected for a first launch, even for one that is refused after the clearing.
    bool clears = false;  // Whether the section of the record's id is emptied.
  };
  constexpr const char* kIncomplete = "下载资源不完整...";
  // The rows also fix the order of the checks. A bad id or an incomplete folder refuses before
  // anything is cleared, while an unknown type refuses after it. For "first", "1" and 1 count, but
  // "0", "1st" and [1] do not. Scene names are matched in lower case, and type 2 goes to the
  // package's first scene whatever scene is named.
  const Case cases[]{
      {.record = R"({"ident": "nibbleton"})", .scene = "intro"},
      {.record = R"({"ident": "nibbleton", "scene": "KiTchen", "first": "0"})", .scene = "kitchen"},
      {.record = R"({"ident": "nibbleton", "first": "1"})", .scene = "intro", .clears = true},
      {.record = R"({"ident": "nibbleton", "first": 1, "type": null})", .scene = "intro", .clears = true},
      {.record = R"({"ident": "nibbleton", "first": "1st", "params": "{broken"})", .scene = "intro"},
      {.record = R"({"ident": "nibbleton", "scene": 7, "first": [1], "language": {}, "subpkgPath": true})",
       .scene = "intro"},
      {.record =
           R"({"ident": "nibbleton", "type": 0, "subpkgPath": "pkg", "subsoundPath": "s", "scene": "kitchen"})",
       .scene = "kitchen"},
      {.record = R"({"ident": "nibbleton", "type": 2, "subpkgPath": "pkg", "scene": "kitchen"})",
       .scene = "intro"},
      {.record = R"({"ident": "nibbleton", "packageType": "2"})", .scene = "intro"},

      {.record = "null", .reason = "empty"},
      {.record = "{}", .reason = "empty"},
      {.record = R"("{\"ident\": ")", .reason = "empty"},
      {.record = R"(["nibbleton"])", .reason = "empty"},
      {.record = R"({"ident": 5, "first": "1"})", .reason = "lacks an ident"},
      {.record = R"({"ident": "nibbleton", "type": "1", "first": "1"})",
       .reason = "type is none",
       .clears = true},
      {.record = R"({"ident": "nibbleton", "type": 3})", .reason = "type is none"},
      {.record = R"({"ident": "nibbleton", "type": 0, "subpkgPath": "pkg", "scene": "intro"})",
       .reason = "lacks"},
      {.record = R"({"ident": "nibbleton", "type": 2})", .reason = "lacks"},
      {.record = R"({"ident": "nibbleton", "subpkgPath": "half", "first": 1})",
       .reason = "half",
       .toast = kIncomplete},
      {.record = R"({"ident": "nibbleton", "type": 2, "subpkgPath": "gone"})",
       .reason = "gone",
       .toast = kIncomplete},
      {.record = R"({"ident": "../subModules/nibbleton", "first": 1, "scene": "intro"})",
       .reason = "plain name"},
      {.record = R"({"ident": "..", "first": 1, "scene": "intro"})", .reason = "plain name"},
      {.record = R"({"ident": "nibbleton\u0000x", "first": 1, "scene": "intro"})", .reason = "plain name"},
      {.record = R"({"ident": "other", "scene": "intro"})", .reason = "no package \"other\""},
      {.record = R"({"ident": "other", "type": 2, "subpkgPath": "pkg"})",
       .reason = "no first scene",
       .toast = "请求数据不完整->name:othersubpkgPath:pkgsubsoundPath:pkg/res/i18nenterScene:"},
      {.record = R"({"ident": "nibbleton", "scene": "attic"})", .reason = "no scene \"attic\""},
      {.record = R"({"ident": "nibbleton", "scene": "gameplay"})", .reason = "no scene \"gameplay\""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.record);
    const json record = json::parse(row.record);
    // Read the careful way, because some rows are not objects or have a number as their id.
    const std::string id = record.contains("ident") && record["ident"].is_string() ? record["ident"] : "";
    Launch run(record);
    // A section of another id shows that clearing stays within the record's own.
    run.section("bystander").setBool("seen", true);
    // Still in time, because the clearing happens in the ticks below and not at startup.
    run.section(id).setBool("seen", true);
    const auto files = run.filesOutsideData();

    run.wait(0.1);

    const bool enters = *row.reason == '\0';
    EXPECT_EQ(run.scene(), row.scene);
    EXPECT_EQ(run.host.refusal.empty(), enters);
    EXPECT_THAT(run.host.refusal, HasSubstr(row.reason));
    EXPECT_EQ(run.host.toast, row.toast);
    // Entering is reported once, and a refusal not at all.
    EXPECT_EQ(std::ranges::count(run.host.log, "status 2"), enters ? 1 : 0);
    EXPECT_EQ(run.section(id).getBool("seen"), !row.clears);
    EXPECT_TRUE(run.section("bystander").getBool("seen"));
    EXPECT_EQ(run.filesOutsideData(), files);
  }
}

TEST(LaunchRoad, ReadsParamsAndTheMusicSwitchAsHostsSendThem) {
  // The record has a single key and no id, and still reads: a missing id is refused later on the
  // road.
  const auto read = [](const char* key, json value) { return *LaunchRecord::fromJson({{key, value}}); };
  const json table{{"sceneID", 5}};
  EXPECT_EQ(read("params", table).params, table);
  EXPECT_EQ(read("params", table.dump()).params, table);
  // Text that is broken or holds no object, and values of other kinds, end as an empty object, so
  // a game can look up keys without asking first.
  for (const json& bad : {json(""), json("{broken"), json("[1]"), json("7"), json(7)}) {
    EXPECT_EQ(read("params", bad).params, json::object()) << bad;
  }
  // A missing value means on, and so does "1" as text; the number 1 below means off.
  for (const json& on : {json(), json(true), json("1")}) EXPECT_TRUE(read("bgmSwitch", on).bgmSwitch) << on;
  for (const json& off : {json(false), json("0"), json(1)})
    EXPECT_FALSE(read("bgmSwitch", off).bgmSwitch) << off;
}

// So deep that any copy, comparison or dump that recurses overflows the stack.
constexpr int kTooDeep = 100'000;

// Builds from the inside out in a loop and moves each level into the next, as copying or recursing
// at this depth would overflow the stack. One level is a single empty array.
json nestedArrays(int levels) {
  json inner = json::array();
  for (int level = 1; level < levels; ++level) {
    json outer = json::array();
    outer.push_back(std::move(inner));
    inner = std::move(outer);
  }
  return inner;
}

TEST(LaunchRoad, DropsAFieldNestedTooDeepAndReadsTheRest) {
  json record{{"ident", "nibbleton"}, {"scene", "kitchen"}};
  // Three fields of different kinds are spoilt, and each must fall back to its own default while
  // the scene survives.
  for (const char* key : {"params", "title", "first"}) record[key] = nestedArrays(kTooDeep);
  const auto read = LaunchRecord::fromJson(record);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->scene, "kitchen");
  EXPECT_EQ(read->params, json::object());
  EXPECT_EQ(read->title, "");
  EXPECT_FALSE(read->first);

  // In text, as hosts send the params, only what lies too deep is left out.
  const std::string text =
      R"({"sceneID": 5, "deep": )" + std::string(kTooDeep, '[') + std::string(kTooDeep, ']') + "}";
  const json params = LaunchRecord::fromJson({{"ident", "nibbleton"}, {"params", text}})->params;
  EXPECT_EQ(params["sceneID"], 5);
  // No value here means that nothing lies beyond the allowed depth.
  EXPECT_EQ(engine::jsonBeyond(params), std::nullopt);
}

// Starting point of the mutations: with well-formed fields to begin from, a small change spoils
// one thing and lets the rest of the road be reached.
const json kFull{{"ident", "nibbleton"},
                 {"scene", "kitchen"},
                 {"type", 0},
                 {"subpkgPath", "pkg"},
                 {"subsoundPath", "s"},
                 {"first", "1"},
                 {"params", {{"sceneID", 5}, {"data", {1, 2}}}},
                 {"language", "ja"},
                 {"title", "t"},
                 {"desc", "d"},
                 {"bgmSwitch", "1"},
                 {"packageType", "2"}};

// One record in five is hostile from the ground up, the others are damaged copies of the full one.
// Objects sometimes get their params as damaged text, the form that takes the second parser.
json fuzzedRecord(engine::Random& random) {
  json record = random.chance(0.2) ? support::hostileJson(random) : support::mutated(kFull, random);
  if (record.is_object() && random.chance(0.3)) {
    record["params"] = support::mutatedText(R"({"sceneID": 5, "data": [1, 2], "formSelect": true})", random);
  }
  return record;
}

TEST(LaunchRecordFuzz, AnyRecordIsReadWithinItsRanges) {
  const auto expectWithinRanges = [](const json& record) {
    const auto read = LaunchRecord::fromJson(record);
    // Giving up on a record is a fine answer; the ranges hold for those that are read.
    if (!read) return;
    EXPECT_TRUE(read->params.is_object());
    EXPECT_EQ(engine::jsonBeyond(read->params), std::nullopt);
  };
  engine::log::setLevel(engine::log::Level::error);
  support::fuzz(500, [&](engine::Random& random) {
    const json record = fuzzedRecord(random);
    expectWithinRanges(record);
    // As the text of a command line.
    if (engine::jsonBeyond(record)) return;
    // Mutated strings may hold invalid UTF-8, on which a plain dump throws; here the bad bytes are
    // replaced.
    const std::string text = record.dump(-1, ' ', false, json::error_handler_t::replace);
    expectWithinRanges(engine::parseOutsideJson(support::mutatedText(text, random), "the record"));
  });
}

TEST(LaunchRoadFuzz, AnyRecordEntersOrIsRefusedAndNothingIsWrittenOutsideTheData) {
  support::fuzz(40, [](engine::Random& random) {
    const json record = fuzzedRecord(random);
    // The test's host copies the record, which a deep one would not survive.
    if (engine::jsonBeyond(record, {.depth = 1000})) return;
    Launch run(record);
    const auto files = run.filesOutsideData();
    run.wait(0.1);
    EXPECT_THAT(run.scene(), testing::AnyOf("intro", "kitchen", "gameplay"));
    // Checks both ways: a game scene comes without a refusal, and the waiting scene comes with
    // one.
    EXPECT_EQ(run.host.refusal.empty(), run.scene() != "gameplay") << run.host.refusal;
    EXPECT_EQ(run.filesOutsideData(), files);
  });
}

TEST(LaunchRoad, EntryPointsEverythingAtThePackageAndReportsLast) {
  Launch run({{"ident", "nibbleton"}, {"params", R"({"formSelect": true})"}});
  run.wait();
  // Must leave no "sent" in the log below: once this package is entered, the host's analytics are
  // no longer passed on.
  run.host.sendAnalytics("beginPage");

  EXPECT_THAT(run.takeLog(),
              ElementsAre("crash package nibbleton", "crash user nibbleton", "crash scene nibbleton",
                          "started game", "appeared intro", "status 2"));
  EXPECT_EQ(static_cast<TestGame*>(run.shell.modules().game())->params, json({{"formSelect", true}}));
  // The record names no language, so the device's is taken.
  EXPECT_EQ(run.app.texts().language(), "fr");
  const engine::Path folder = run.disk.path() / "res/subModules/nibbleton";
  // The package's folders come before the shared ones, so its files win, and within each the
  // translated ones come first.
  EXPECT_THAT(run.app.engine().files().searchPaths(),
              ElementsAre(folder / "res/i18n", folder / "res", "res/i18n", "res"));
  // After entry the store already points at the package's section, without being told.
  run.app.store().setBool("mine", true);
  EXPECT_TRUE(run.section("nibbleton").getBool("mine"));
}

TEST(LaunchRoad, ACourseLeavesTheHostsAnalyticsAlone) {
  // The language given here wins over the "fr" of the host.
  Launch run({{"ident", "nibbleton"}, {"packageType", "2"}, {"language", "ja"}});
  run.wait();
  run.host.sendAnalytics("beginPage");
  // It is started once for its entrance table, and again for its scene.
  EXPECT_THAT(run.takeLog(), ElementsAre("started game", "crash user nibbleton", "crash scene nibbleton",
                                         "started game", "appeared intro", "status 2", "sent beginPage"));
  EXPECT_EQ(run.app.texts().language(), "ja");
}

TEST(GameExit, ReleasesThePackageAfterItsScenesAndCanEnterItAfresh) {
  Launch run(kPlain);
  run.wait();
  run.takeLog();
  // Set by hand, to see that the exit opens a lock the game left closed.
  run.app.locks().touchLock = true;

  run.shell.countProductTime().settlementProduct([&] { run.host.note("released", "callback"); });
  // Without a record the exit has nowhere to go on to, so the road ends in the waiting scene.
  run.host.record = nullptr;
  run.shell.gameExit();
  run.wait(0.1);
  // The scene is freed before the game, because it still refers to it while it goes.
  EXPECT_THAT(run.takeLog(), ElementsAre("status 10", "released callback", "crash package parent",
                                         "freed intro", "freed game"));
  EXPECT_EQ(run.scene(), "gameplay");
  EXPECT_THAT(run.app.engine().files().searchPaths(), ElementsAre("res/i18n", "res"));
  EXPECT_FALSE(run.app.locks().touchLock);

  run.host.record = kPlain;
  run.shell.gameExit();
  run.wait(0.1);
  // The callback was used up by the first exit, so this one must not bring it again.
  EXPECT_THAT(run.takeLog(), testing::AllOf(testing::IsSupersetOf({"started game", "status 2"}),
                                            testing::Not(testing::Contains("released callback"))));
}

TEST(HostEvent, RelaunchesOnceHalfASecondLaterHoweverOftenTheRoadHasRun) {
  Launch run(kPlain);
  // Three rounds would expose listeners piling up: a second one would start the game twice.
  for (const char* scene : {"kitchen", "intro", "kitchen"}) {
    run.wait();
    run.takeLog();
    run.host.record["scene"] = scene;
    run.shell.enterGameEvent();
    // Just short of the half second, so nothing may have happened yet.
    run.wait(0.45);
    EXPECT_THAT(run.host.log, IsEmpty());
    run.wait(1);
    EXPECT_EQ(run.scene(), scene);
    EXPECT_EQ(std::ranges::count(run.host.log, "started game"), 1);
    // The old game is let go last, after the new one has taken over.
    EXPECT_EQ(run.host.log.back(), "freed game");
  }
}

TEST(HostEvent, IsNotHeardBeforeARecordHasPassedTheFolderCheck) {
  Launch run(nullptr);
  run.wait();
  run.host.record = kPlain;
  // The null record was refused before the folder check, so the event finds no listener and the
  // good record is not read.
  run.shell.enterGameEvent();
  run.wait(1);
  EXPECT_EQ(run.scene(), "gameplay");
}

TEST(HostEvent, IsHeardAfterARecordWhoseIdWasRefused) {
  // The id is bad but the folder check is passed, which is enough for the language to apply and
  // for later events to be heard.
  Launch run({{"ident", "../nibbleton"}, {"first", "1"}, {"language", "ja"}});
  run.wait();
  EXPECT_THAT(run.host.refusal, HasSubstr("plain name"));
  EXPECT_EQ(run.app.texts().language(), "ja");
  run.host.record = kPlain;
  run.shell.enterGameEvent();
  run.wait(1);
  EXPECT_EQ(run.scene(), "intro");
}

TEST(StudyTimer, CountsOnFromTheStoreAndTakesTheFirstSettlement) {
  Launch run(kPlain);
  run.wait();
  run.takeLog();
  zq::Store& store = run.app.store();
  const auto time = [](int min, int sec) { return json{{"min", min}, {"sec", sec}}; };
  store.setTable("MATH_STUDY_TIME", time(4, 54));

  zq::Launcher& timer = run.shell.countProductTime();
  timer.initTimer("sums", false);
  // Time is saved in steps of three seconds, and this half second keeps the readings below clear
  // of the moment of saving.
  run.wait(0.5);
  // From 4:54 the seconds run over into the minute: 4:57, 5:00, 5:03.
  for (const json& expected : {time(4, 57), time(5, 0), time(5, 3)}) {
    timer.initTimer("again", true);
    run.wait(3);
    EXPECT_EQ(store.getTable("MATH_STUDY_TIME"), expected);
  }

  // The first settlement stops the count without telling the host; the second one below is the one
  // reported as status 10.
  timer.settlementProduct();
  run.wait(6);
  EXPECT_EQ(store.getTable("MATH_STUDY_TIME"), time(5, 3));
  EXPECT_THAT(run.host.log, IsEmpty());
  timer.settlementProduct();
  EXPECT_THAT(run.host.log, ElementsAre("status 10"));

  // Neither a word nor 61 seconds is a usable time, so counting begins at zero and stands at 0:03
  // after one save.
  store.setTable("MATH_STUDY_TIME", {{"min", "many"}, {"sec", 61}});
  timer.initTimer("sums", false);
  run.wait(3.5);
  EXPECT_EQ(store.getTable("MATH_STUDY_TIME"), time(0, 3));
}

}  // namespace
}  // namespace shell
