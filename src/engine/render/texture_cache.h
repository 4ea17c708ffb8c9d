#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Files;
class Journal;
class Node;

/// Hands out pictures by resource name ("jelly/lid1.png") or by absolute file. Emptying it never harms a
/// node: a picture lives for as long as something shows it.
class TextureCache {
 public:
  /// What the pictures that nothing shows may take, for a node that shows one again.
  static constexpr size_t kSpareBytes = size_t{16} << 20;

  TextureCache(const Files& files, const Journal& journal);
  ~TextureCache();

  /// Null, with an error in the journal, when the picture is missing or damaged.
  /// A name may end in "@" and the largest scale that the picture is shown at, "bone/bread/ts1_guge.png@0.5":
  /// that gives it with its sides halved as often as the display leaves it sharp.
  TexturePtr get(const std::string& name);
  /// The same without the error, for a picture that need not exist, such as a saved painting. An absolute
  /// file is read afresh each time, since it may have been painted anew, unless this engine painted it.
  TexturePtr find(const std::string& name);
  /// The size in design pixels of a resource picture, read without decoding it; none when it is missing.
  std::optional<Size> sizeOf(const std::string& name);
  /// `image` is what `file` is about to hold, and what `find` gives for it until `written` is set and nothing
  /// shows it any more.
  void keepPainting(const std::filesystem::path& file, const Image& image,
                    std::shared_ptr<const std::atomic<bool>> written);
  /// Loads in the background. `loaded` runs on the next tick however far that has got, which keeps a run
  /// replayable, and not at all once `owner` is gone.
  void loadInBackground(const std::string& name, Node& owner, std::function<void()> loaded);

  /// Display pixels to a picture's pixel at scale 1, which decides how far a picture named with its largest
  /// scale is halved. Until it is known nothing is.
  void setDisplayScale(double scale) { displayScale_ = scale; }
  /// Pictures asked for from now on are decoded in `order`, the device's, which then need not reorder them.
  void setChannelOrder(ChannelOrder order) { order_ = order; }

  void removeUnused();
  /// Once a tick: lets the pictures that have gone unused longest go, until those left take no more than
  /// `kSpareBytes`. A large picture costs more to keep than to decode again.
  void trim();
  void clear();

  /// From now on pictures are decoded in the background as soon as they are asked for, and those asked for
  /// before in the order they were. Worth it only when frames are really drawn.
  void startPrefetching();

 private:
  /// Counts itself in one of the cache's counters for as long as it lives.
  class Counted {
   public:
    explicit Counted(int& count) : count_(count) { ++count_; }
    ~Counted() { --count_; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

   private:
    int& count_;
  };

 public:
  /// While one lives, the pictures first asked for are not decoded until they are drawn or `decodeHeldBack`
  /// is called: for what a scene builds out of sight, whose pixels would otherwise wait on the CPU.
  class HoldBack : Counted {
   public:
    explicit HoldBack(TextureCache& cache) : Counted(cache.holdingBack_) {}
  };
  /// While one lives, the pictures first asked for are shown only some frames from now, and are decoded
  /// with `DecodePool::postSpare`.
  class ForLater : Counted {
   public:
    explicit ForLater(TextureCache& cache) : Counted(cache.forLater_) {}
  };
  /// Starts decoding those held back, as they come into sight. One asked for again outside a `HoldBack`
  /// starts then.
  void decodeHeldBack();

 private:
  void prefetch(const std::shared_ptr<Texture>& texture);
  /// As the cache lets go of the picture under `key`: one that was drawn small is decoded with its levels
  /// when it is asked for again, rather than have them made in the frame that first draws it so.
  void letGo(const std::string& key, const Texture& texture);

  const Files& files_;
  const Journal& journal_;
  std::vector<std::filesystem::path> searchPaths_;  // Those that the names were resolved along.
  struct Entry {
    std::shared_ptr<Texture> texture;
    long lastUsed = 0;  ///< The trim that last found it shown.
  };
  std::unordered_map<std::string, Entry> byName_;
  long trims_ = 0;
  struct Painting {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const std::atomic<bool>> written;
  };
  std::unordered_map<std::string, Painting> painted_;
  std::unique_ptr<DecodePool> pool_;
  /// Until there is a pool, in the order they were asked for: the first are what a scene shows first.
  std::vector<std::weak_ptr<Texture>> unprefetched_;
  int holdingBack_ = 0;
  int forLater_ = 0;
  double displayScale_ = 0;
  ChannelOrder order_ = ChannelOrder::rgba;
  /// In the order they were asked for, which is about the order in which they come into sight.
  std::vector<std::weak_ptr<Texture>> heldBack_;
  /// The keys of pictures let go after being drawn small, painted ones by their files.
  std::unordered_set<std::string> drawnSmall_;
};

}  // namespace engine
