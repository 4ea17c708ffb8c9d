#include "framework/transition.h"

namespace zq {

void playTransition(const Transition& transition, engine::Node& overlay, engine::Node& from,
                    engine::Node& to) {
  to.setVisible(false);
  overlay.plan(transition.time / 2, [&from, &to] {
    from.setVisible(false);
    to.setVisible(true);
  });
}

}  // namespace zq
