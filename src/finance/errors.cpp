/*
 * Gives each MathError a fixed text chosen by its kind, which what() returns, while kind() keeps
 * the value for code that must tell the faults apart.
 */
#include "finance/errors.h"

namespace plenivar {

namespace {
const char* Describe(MathErrorKind kind) {
  switch (kind) {
    case MathErrorKind::InvalidOperation:
      return "Invalid floating point operation";
    case MathErrorKind::ZeroDivide:
      return "Floating point division by zero";
    case MathErrorKind::Overflow:
      return "Floating point overflow";
  }
  return "Floating point error";
}
}  // namespace

MathError::MathError(MathErrorKind kind) : std::runtime_error(Describe(kind)), kind_(kind) {}

}  // namespace plenivar
