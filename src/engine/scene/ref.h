#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Shared by a node and the handles to it.
struct Lifeline {
  bool alive = true;
};

[[noreturn]] void throwDeadNode();

/// A weak handle to a node: it turns empty the moment the node is removed. Reaching through an empty
/// handle throws, which the error handler reports; test it first where the node may have gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& node) : node_(&node), lifeline_(node.lifeline()) {}
  Ref(T* node) : Ref(node ? Ref(*node) : Ref()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_ && lifeline_->alive ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throwDeadNode();
    return *node_;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

  /// Removes the node, if it is still there.
  void remove() const {
    if (T* node = get()) node->removeFromParent();
  }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const Lifeline> lifeline_;
};

/// `call` while `node` is there, and nothing once it has gone (an answer is then the default one): for a
/// callback that reaches a node which something else keeps, such as a sibling's action.
template <class T, class Call>
auto weakly(T& node, Call call) {
  return [node = Ref<T>(node), call = std::move(call)](auto&&... arguments) mutable {
    using Answer = decltype(call(std::forward<decltype(arguments)>(arguments)...));
    if (node) return call(std::forward<decltype(arguments)>(arguments)...);
    if constexpr (!std::is_void_v<Answer>) return Answer{};
  };
}

}  // namespace engine
