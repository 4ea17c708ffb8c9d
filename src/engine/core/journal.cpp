/*
 * Logs a fault before passing it to the listener, so it is recorded even when nobody listens.
 */
#include "engine/core/journal.h"

#include "engine/core/log.h"

namespace engine {

void Journal::error(std::string_view text) const {
  log::write(log::Level::error, text);
  note("error", text);
}

}  // namespace engine
