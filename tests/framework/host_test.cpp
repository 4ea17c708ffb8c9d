/*
 * Checks what a host passes on to its platform and how the error handler reports what it catches.
 * A fake phone writes down each call it receives, and the tests vary its platform, its answer and
 * whether it has a crash reporter. The hook that records throws is global and outlasts a test, so
 * each test that depends on it sets it first.
 */
#include "framework/host.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/journal.h"
#include "framework/error_handler.h"
#include "host/throw_trace.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Acts as the host and as its own crash reporter, so platform calls, analytics and error reports
// all land in one list in the order they came. Tests change the public fields between calls.
struct Phone : Host, CrashReporter {
  Platform platform() const override { return system; }
  nlohmann::json getGameInfo() override { return {}; }
  std::string deviceLanguage() const override { return "en"; }
  std::string getVersionName() const override { return "1.0"; }
  double soundDuration(std::string_view, double fallback) override { return fallback; }
  void appStatus(AppStatus) override {}
  void showToast(std::string_view) override {}

  CrashReporter* crashReporter() override { return hasReporter ? this : nullptr; }
  void setUserId(std::string_view) override {}
  void setSceneName(std::string_view) override {}
  void reportError(std::string_view message, std::string_view trace) override {
    heard.emplace_back(message);
    // Copied, because the view need not stay valid after the call.
    lastTrace = trace;
  }

  std::optional<std::string> callStaticMethod(std::string_view className, std::string_view method,
                                              std::span<const std::string> arguments) override {
    std::string call = std::string(className) + "." + std::string(method);
    for (const std::string& argument : arguments) call += " " + argument;
    heard.push_back(call);
    return answer;
  }
  void onAnalytics(std::string_view operation, std::span<const std::string>) override {
    heard.emplace_back(operation);
  }

  Platform system = Platform::android;
  bool hasReporter = true;
  // While empty it stands for a call that failed, which makes the sender use its fallback.
  std::optional<std::string> answer;
  std::vector<std::string> heard;
  std::string lastTrace;
};

TEST(Host, MessagesReachOnlyAnAndroidAppAndFallBackWhenTheyFail) {
  const std::string method = "com/quenby/kelpmoor/engine/EngineMessageManager.sendMessage";
  Phone phone;
  // Without a value the argument is left out altogether, so the call is heard as "key" alone.
  EXPECT_EQ(phone.sendMessage("key", std::nullopt, "fallback"), "fallback");
  phone.answer = "yes";
  EXPECT_EQ(phone.sendMessage("key", "value", "fallback"), "yes");
  phone.sendStatusMessage(AppStatus::ended);
  phone.system = Platform::iPad;
  // The answer is still "yes", so getting the fallback shows that no call was made; the list below
  // has no fourth entry either.
  EXPECT_EQ(phone.sendMessage("key", "value", "fallback"), "fallback");
  EXPECT_THAT(phone.heard, ElementsAre(method + " key", method + " key value", method + " gameStatus 10"));
}

TEST(Host, SilencedAnalyticsReachNoHost) {
  Phone phone;
  phone.sendAnalytics("beginPage");
  phone.silenceAnalytics();
  // Silencing takes effect on what follows and leaves alone what was already sent.
  phone.sendAnalytics("endPage");
  EXPECT_THAT(phone.heard, ElementsAre("beginPage"));
}

// Kept out of line so that it has a stack frame of its own, whose name the traces can be searched
// for.
[[gnu::noinline]] void burnTheToast() { throw std::runtime_error("burnt"); }

TEST(ErrorHandler, ReportsWithTheScenesLabelAndTheTraceOfTheThrow) {
  host::recordThrows();
  Phone phone;
  engine::Journal journal;
  std::optional<std::string> scene;
  // The label is asked for at each report, not stored, so the changes to the scene below show up
  // in the messages. No scene and a scene with an empty name get different labels.
  const ErrorHandler errors(phone, journal, [&] { return scene; });

  EXPECT_TRUE(errors.protectedCall([] {}));
  EXPECT_FALSE(errors.protectedCall(burnTheToast));
  EXPECT_THAT(phone.lastTrace, HasSubstr("burnTheToast"));
  scene = "select";
  errors.report("found");
  scene = "";
  // What is thrown need not be a std::exception. An int has no message, so only the label is
  // compared.
  EXPECT_FALSE(errors.protectedCall([] { throw 3; }));
  EXPECT_THAT(phone.heard,
              ElementsAre("[nullScene]burnt", "[select]found", testing::StartsWith("[noNameScene]")));
}

// Marks the place of the catch with a named frame. A trace taken there has lost the throwing
// function, whose frame is already unwound.
[[gnu::noinline]] bool catchTheToast(const ErrorHandler& errors) {
  return errors.protectedCall(burnTheToast);
}

// A host app that embeds the game keeps its own throws unhooked, and learns where the error was caught.
TEST(ErrorHandler, WithoutARecordOfThrowsTracesTheCatch) {
  Phone phone;
  engine::Journal journal;
  const ErrorHandler errors(phone, journal, [] { return "select"; });
  // Takes away the hook that an earlier test may have left in place.
  ErrorHandler::setThrowTrace(nullptr);
  EXPECT_FALSE(catchTheToast(errors));
  // Puts the hook back before the checks, both for the second call below and for later tests.
  host::recordThrows();
  EXPECT_THAT(phone.lastTrace, HasSubstr("catchTheToast"));
  EXPECT_THAT(phone.lastTrace, testing::Not(HasSubstr("burnTheToast")));
  EXPECT_FALSE(catchTheToast(errors));
  EXPECT_THAT(phone.lastTrace, HasSubstr("burnTheToast"));
}

TEST(ErrorHandler, WithoutAReporterOnlyLogsAndNotes) {
  host::recordThrows();
  Phone phone;
  phone.hasReporter = false;
  engine::Journal journal;
  std::string noted;
  // Gathers the names of the events, so the comparison at the end also proves that there was just
  // one.
  journal.listen([&](std::string_view event, std::string_view) { noted += event; });

  testing::internal::CaptureStderr();
  ErrorHandler(phone, journal, [] { return "select"; }).protectedCall(burnTheToast);
  const std::string log = testing::internal::GetCapturedStderr();
  // The log entry is a block closed by a rule of 40 dashes, with the message first and then the
  // trace of the throw.
  EXPECT_THAT(log, testing::ContainsRegex(" -{40}\n.*burnt\n.*burnTheToast.* -{40}\n$"));
  EXPECT_EQ(noted, "error");
}

}  // namespace
}  // namespace zq
