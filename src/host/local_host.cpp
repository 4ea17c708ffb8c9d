/*
 * Owns the app and the shell, and holds each launch record until the shell fetches it through
 * `getGameInfo`. The state goes from running to ending when the app reports its end, and to ended
 * when `tick` runs the game exit; a new launch sets it back to running.
 */
#include "host/local_host.h"

#include <nlohmann/json.hpp>

#include "engine/audio/mp3_length.h"
#include "engine/core/log.h"
#include "framework/app.h"
#include "host/throw_trace.h"
#include "host/version.h"
#include "nibbleton/package.h"
#include "shell/shell.h"

namespace host {

LocalHost::LocalHost(const Config& config)
    : platform_(config.platform),
      record_(std::make_unique<nlohmann::json>()),
      app_(std::make_unique<zq::App>(
          *this, zq::App::Config{
                     .engine = {.root = config.resourceRoot, .pixels = config.pixels, .seed = config.seed},
                     .dataFolder = config.dataFolder})) {
  recordThrows();
  for (const zq::Package& package : config.packages) packages_.add(package);
  packages_.add(nibbleton::package());
}

LocalHost::~LocalHost() { shutDown(); }

void LocalHost::shutDown() {
  // The shell was built on a reference to the app, so it goes first. A second call finds both
  // pointers null and does nothing, which lets a derived destructor call this before the base one
  // does.
  shell_.reset();
  app_.reset();
}

void LocalHost::launch(nlohmann::json record) {
  *record_ = std::move(record);
  refusal_.clear();
  state_ = State::running;
  // The shell reads a later record after this returns, so `refusal_` is still empty here whatever
  // comes of it.
  if (shell_) return shell_->enterGameEvent();

  shell_ = std::make_unique<shell::Shell>(*app_, packages_);
  app_->errors().protectedCall([this] { shell_->startup(); });
  app_->director().update();
  const zq::Scene* scene = app_->director().getRunningScene();
  // A reason that `launchRefused` gave during startup is kept; this one fills in when there was
  // none.
  if (refusal_.empty() && (!scene || scene->tag() == "gameplay")) refusal_ = "no package was entered";
}

void LocalHost::tick() {
  app_->tick();
  // `appStatus` just marks the end, so the exit waits until the app's step is over.
  if (state_ != State::ending) return;
  // This is set before the exit runs, because `launchRefused` checks it to stay quiet when the
  // shell then finds no record.
  state_ = State::ended;
  app_->errors().protectedCall([this] { shell_->gameExit(); });
  app_->director().update();
}

void LocalHost::pressBack() { app_->director().pressBack(); }

engine::Engine& LocalHost::engine() const { return app_->engine(); }

// The record is left null, so a second call gets nothing to enter.
nlohmann::json LocalHost::getGameInfo() { return std::exchange(*record_, nullptr); }

std::string LocalHost::getVersionName() const { return kVersion; }

double LocalHost::soundDuration(std::string_view path, double fallback) {
  const auto file = engine().files().find(path);
  // The fallback serves both for a missing file and for one whose length cannot be read.
  return file ? engine::mp3Length(*file).value_or(fallback) : fallback;
}

void LocalHost::appStatus(zq::AppStatus status) {
  engine().journal().note("status", std::to_string(int(status)));
  if (status == zq::AppStatus::ended) state_ = State::ending;
}

void LocalHost::launchRefused(std::string_view reason) {
  // After the game exit the shell finds no record, which is as it should be.
  if (hasEnded()) return;
  engine::log::warning("nothing entered: {}", reason);
  refusal_ = reason;
}

void LocalHost::showToast(std::string_view text) {
  engine::log::warning("toast: {}", text);
  engine().journal().note("toast", text);
}

}  // namespace host
