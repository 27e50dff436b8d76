#pragma once
#include <optional>

#include "finance/errors.h"

namespace plenivar {

// The kind of MathError that f throws, or nullopt when it returns normally.
template <typename F>
std::optional<MathErrorKind> MathErrorOf(F&& f) {
  try {
    f();
  } catch (const MathError& e) {
    return e.kind();
  }
  return std::nullopt;
}

}  // namespace plenivar
