/*
 * Plans the jobs of all sources, then bakes just the files that are missing or whose key has
 * changed. The ledger in the tree holds each file's key, and the cache holds results under their
 * key, so a source that changes back can reuse an old result. Planning must end before stale files
 * are removed, because only the full set of jobs tells what is stale. Threads share the state of
 * one Oven under its mutex, and faults in sources and jobs are gathered in the report instead of
 * ending the run.
 */
#include "bake/oven.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

#include "bake/lines.h"

namespace bake {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kLedgerName = ".baked";
constexpr auto kCacheLife = 30 * 24h;
constexpr auto kProgressPeriod = 2s;

/// The key of each file in the baked tree.
using Ledger = std::map<std::string, std::string>;

struct KeyedJob {
  Job job;
  std::string key;
};

/// A uniquely named folder that goes with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent) {
    // Absolute, because programs run inside the folder, where a relative path would lead
    // elsewhere. mkdtemp replaces the X signs in place, so it needs a string it can write to.
    std::string pattern = fs::absolute(parent / "scratch-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The output's ending is part of the key because `make` sees it in the bench's output. The rest of
// the path is not, so two outputs of one baker with the same recipe and ending share a cache
// entry. Of the 64 hex digits 32 are kept, which is 128 bits.
std::string keyOf(const Baker& baker, const Job& job) {
  const std::string all = fmt::format("{} {} {}\n{}", baker.ending, baker.version,
                                      fs::path(job.output).extension().string(), job.recipe);
  gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(all.data()), all.size());
  std::string key(digest, 32);
  g_free(digest);
  return key;
}

// Compares whole path components: "a/../b" is refused, "a..b" is not. An empty path, or one that
// ends in "/", has no filename and is refused too.
bool staysInTree(const fs::path& output) {
  return output.is_relative() && output.has_filename() && std::ranges::count(output, "..") == 0;
}

class Oven {
 public:
  explicit Oven(const OvenSettings& settings) : settings_(settings) {}

  Report run(const Assets& assets, const std::vector<Baker>& bakers) {
    fs::create_directories(settings_.tree);
    fs::create_directories(settings_.cache);
    readLedger();
    planAll(assets, bakers);
    // A source that failed to plan still owns its old files.
    if (report_.errors.empty()) removeStaleFiles();
    bakeChangedFiles();
    if (report_.made > 0) pruneCache();
    return finished();
  }

  /// Plans without baking: the jobs whose output `matches`.
  std::vector<Job> jobsWhere(const Assets& assets, const std::vector<Baker>& bakers,
                             const std::function<bool(const std::string&)>& matches, Report& report) {
    planAll(assets, bakers);
    std::vector<Job> found;
    for (const auto& [output, keyed] : jobs_) {
      if (matches(output)) found.push_back(keyed.job);
    }
    report = finished();
    return found;
  }

 private:
  // Each worker takes the next free index until none is left. The threads join as `workers` goes
  // out of scope, so all the work is done on return. `work` must not throw: an exception that
  // leaves a thread ends the program.
  void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) const {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(settings_.threads, 1u); ++i) {
      workers.emplace_back([&] {
        for (std::size_t index; (index = next++) < count;) work(index);
      });
    }
  }

  void reportingErrors(const Where& where, const std::function<void()>& work) {
    std::string message;
    try {
      return work();
    } catch (const Error& error) {
      message = error.what();
    } catch (const std::exception& error) {
      message = Error(where, error.what()).what();
    }
    // Locked only here: `add` may throw while it holds the mutex, and unwinding frees it before
    // this line takes it.
    const std::lock_guard lock(mutex_);
    report_.errors.push_back(message);
  }

  void planAll(const Assets& assets, const std::vector<Baker>& bakers) {
    inParallel(assets.all().size(), [&](std::size_t i) { plan(assets.all()[i], bakers); });
  }

  Report finished() {
    std::ranges::sort(report_.errors);
    // A fault in a shared source is met by all that use it.
    report_.errors.erase(std::unique(report_.errors.begin(), report_.errors.end()), report_.errors.end());
    return report_;
  }

  void plan(const Source& source, const std::vector<Baker>& bakers) {
    for (const Baker& baker : bakers) {
      if (!source.path.ends_with(baker.ending)) continue;
      reportingErrors(source.at(), [&] {
        for (Job& job : baker.plan(source)) add(baker, std::move(job));
      });
    }
  }

  void add(const Baker& baker, Job job) {
    if (!staysInTree(job.output)) throw Error(job.where, "\"" + job.output + "\" is no resource path");
    std::string key = keyOf(baker, job);
    const std::lock_guard lock(mutex_);
    // The place is claimed empty and filled only if it is new, so that a refused `job` is still
    // whole for the message.
    const auto [place, isNew] = jobs_.try_emplace(job.output);
    if (!isNew) throw Error(job.where, job.output + " is also made at " + place->second.job.where.text());
    place->second = {std::move(job), std::move(key)};
  }

  void removeStaleFiles() {
    report_.removed = std::erase_if(ledger_, [&](const auto& entry) {
      if (jobs_.contains(entry.first)) return false;
      // Removing a folder fails unless it is empty, which ends the climb.
      std::error_code notEmpty;
      // For "a/b/1.png" this removes the file, then a/b and a if they are empty, and stops at the
      // empty path, before the tree folder itself.
      fs::path path = entry.first;
      while (!path.empty() && fs::remove(settings_.tree / path, notEmpty)) path = path.parent_path();
      return true;
    });
  }

  void bakeChangedFiles() {
    // Pointers into `jobs_` stay good while baking: planning is over, and a map does not move its
    // entries.
    std::vector<const KeyedJob*> due;
    for (const auto& [output, keyed] : jobs_) {
      std::string& key = ledger_[output];
      if (key == keyed.key && fs::exists(settings_.tree / output)) {
        ++report_.unchanged;
      } else {
        // No digest equals this word, so a job that fails or is cut short is due again on the next
        // run.
        key = "due";
        due.push_back(&keyed);
      }
    }
    // Written before as well as after, so that an interrupted run leaves no file with a wrong key.
    writeLedger();
    // Long jobs first shorten the run: on two threads, costs of 1, 1 and 4 in that order end after
    // 5, but after 4 if the 4 goes first.
    std::ranges::stable_sort(due, std::greater(), [](const KeyedJob* keyed) { return keyed->job.cost; });
    inParallel(due.size(), [&](std::size_t i) {
      reportingErrors(due[i]->job.where, [&] { bake(*due[i], due.size()); });
    });
    writeLedger();
  }

  void bake(const KeyedJob& keyed, std::size_t dueCount) {
    const Job& job = keyed.job;
    const fs::path cached = settings_.cache / keyed.key;
    // Touching the entry tells whether it exists, and keeps it from being pruned.
    std::error_code missing;
    fs::last_write_time(cached, fs::file_time_type::clock::now(), missing);
    if (job.make && missing) make(job, cached);
    writeFile(settings_.tree / job.output, job.make ? readFile(cached) : job.recipe);

    const std::lock_guard lock(mutex_);
    ledger_[job.output] = keyed.key;
    ++(missing ? report_.made : report_.fromCache);
    showProgress(job, dueCount);
  }

  void make(const Job& job, const fs::path& cached) const {
    // Made inside the cache so that the rename below stays within one file system; across two it
    // would fail.
    const ScratchFolder scratch(settings_.cache);
    Workbench bench(scratch.path());
    bench.output = bench.file("result" + fs::path(job.output).extension().string());
    job.make(bench);
    if (!fs::exists(bench.output)) throw Error(job.where, "nothing was made for " + job.output);
    // Renaming is atomic: another process sees the whole entry or none.
    fs::rename(bench.output, cached);
  }

  // Must be called with the mutex held, which guards the counters, the time and the stream.
  void showProgress(const Job& job, std::size_t dueCount) {
    const auto now = std::chrono::steady_clock::now();
    if (!settings_.progress || now - lastProgress_ < kProgressPeriod) return;
    lastProgress_ = now;
    *settings_.progress << fmt::format("[{}/{}] {}", report_.made + report_.fromCache, dueCount, job.output)
                        << std::endl;
  }

  void pruneCache() const {
    const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
    for (const auto& entry : fs::directory_iterator(settings_.cache)) {
      std::error_code gone;
      // On failure last_write_time gives the earliest time there is, so `gone` must be tested as
      // well. remove_all also clears old scratch folders that a killed run left behind.
      if (entry.last_write_time(gone) < oldest && !gone) fs::remove_all(entry, gone);
    }
  }

  void readLedger() {
    const fs::path file = settings_.tree / kLedgerName;
    if (!fs::exists(file)) return;
    for (const std::string& line : split(readFile(file), "\n")) {
      const std::vector<std::string> fields = split(line, "\t");
      // Paths read here may later be removed, so they must pass the same test as new outputs.
      if (fields.size() == 2 && staysInTree(fields[1])) ledger_[fields[1]] = fields[0];
    }
  }

  void writeLedger() const {
    std::string text;
    for (const auto& [output, key] : ledger_) text += fmt::format("{}\t{}\n", key, output);
    writeFile(settings_.tree / kLedgerName, text);
  }

  const OvenSettings& settings_;
  std::mutex mutex_;  // Guards all below while threads run.
  std::map<std::string, KeyedJob> jobs_;
  Ledger ledger_;
  Report report_;
  std::chrono::steady_clock::time_point lastProgress_ = std::chrono::steady_clock::now();
};

}  // namespace

Report bakeAll(const Assets& assets, const std::vector<Baker>& bakers, const OvenSettings& settings) {
  return Oven(settings).run(assets, bakers);
}

std::vector<Job> jobsMaking(const Assets& assets, const std::vector<Baker>& bakers, std::string_view resource,
                            Report& report) {
  // The "/" makes a match begin at a whole component: "lid.png" finds "a/lid.png" but not
  // "a/solid.png".
  const std::string end = "/" + std::string(resource);
  const auto matches = [&](const std::string& output) {
    const std::string bare = fs::path("/" + output).replace_extension().string();
    return output == resource || output.ends_with(end) || bare.ends_with(end);
  };
  const OvenSettings settings;
  return Oven(settings).jobsWhere(assets, bakers, matches, report);
}

fs::path defaultCache() { return fs::path(g_get_user_cache_dir()) / "nibbleton" / "bake"; }

}  // namespace bake
