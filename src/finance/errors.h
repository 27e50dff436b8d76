#pragma once
// The error kinds of the whole program. The application-wide handler tells a
// math error from every other kind, so each layer throws one of these.
#include <stdexcept>
#include <string>

namespace plenivar {

enum class MathErrorKind { InvalidOperation, ZeroDivide, Overflow };

// A floating-point fault: 0/0, the logarithm of a number that is not positive,
// a non-zero number divided by zero, or a result outside the double range.
class MathError : public std::runtime_error {
 public:
  explicit MathError(MathErrorKind kind);
  MathErrorKind kind() const { return kind_; }

 private:
  MathErrorKind kind_;
};

// A number taken through text that is not what the reader expects
// (a whole number with a fraction, a line that is not a number).
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index outside a list, or a list asked for an impossible size.
class ListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plenivar
