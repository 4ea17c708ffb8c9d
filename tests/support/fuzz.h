#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/random.h"

namespace support {

/// Runs `check` on `quick` cases, or on as many as `NIBBLETON_FUZZ_CASES` says, each with a generator seeded
/// by its number, so that the number printed with a failure replays it. A case fails when it adds a failure
/// or lets an exception escape. Prints the cases and the failures.
void fuzz(int quick, const std::function<void(engine::Random& random)>& check);

/// A value from outside at its worst: of any type, with strings that climb out of folders or hold NULs or
/// broken UTF-8, numbers at and past every limit, and now and then nesting far deeper than any reader allows.
nlohmann::json hostileJson(engine::Random& random);

/// `good` with some of its values replaced, dropped, repeated or wrapped, so that most of it still reads.
nlohmann::json mutated(const nlohmann::json& good, engine::Random& random);

/// `text` with bytes changed, cut or repeated, and now and then deep nesting put in.
std::string mutatedText(std::string text, engine::Random& random);

}  // namespace support
