#include "finance/loan_routines.h"

#include <algorithm>
#include <cmath>

#include "finance/checked_math.h"
#include "finance/errors.h"

namespace plenivar {

double LoanPayment(std::int32_t n, double amount, double period_rate) {
  if (n == 0) return 0.0;
  if (period_rate == 0.0) return fp::Div(amount, n);
  const double d = fp::PowViaLn(1.0 + period_rate, -static_cast<double>(n));
  return fp::Div(fp::Check(amount * period_rate), 1.0 - d);
}

double LoanAmount(std::int32_t n, double balloon, double annual_rate_pct, double payment) {
  if (annual_rate_pct == 0.0) return fp::Check(n * payment);
  const double i = annual_rate_pct / 1200.0;
  const double ln_q = fp::Ln(1.0 + i);
  const double d = fp::Exp(fp::Check(-static_cast<double>(n) * ln_q));
  // q^n is formed even though the result needs only q^-n: a long, dear loan
  // overflows here, and callers rely on that error.
  const double u = fp::Exp(fp::Check(n * ln_q));
  const double t = fp::Check(fp::Check(u * -payment) + fp::Check(balloon * i + payment));
  return -fp::Div(fp::Check(d * t), i);
}

namespace {

// Present value of n payments of 1 at monthly rate i > 0, and its slope.
// log1p/expm1 keep both accurate for rates close to 0.
struct Annuity {
  double value;
  double slope;
};

Annuity AnnuityAt(double n, double i) {
  const double e = std::expm1(-n * std::log1p(i));  // (1+i)^-n - 1
  const double value = -e / i;
  const double slope = (n * (1.0 + e) / (1.0 + i) - value) / i;
  return {value, slope};
}

}  // namespace

double LoanRate(std::int32_t n, double amount, double fee, double payment) {
  const double net = fp::Check((1.0 - fee) * amount);
  if (n == 0 || net == 0.0) return 0.0;
  if (fp::Check(n * payment) <= net) return 0.0;
  // With net or payment not above 0 no rate above 0 repays net: an invalid
  // operation, like the logarithm of a rate at or below -100 % a month.
  if (!(net > 0.0 && payment > 0.0)) throw MathError(MathErrorKind::InvalidOperation);

  // Solve annuity(i) = net / payment for the monthly rate i. The annuity falls
  // and is convex in i, so the root lies in (0, payment / net), and Newton from
  // the tangent at 0 climbs to it from below; bisection guards rounding noise.
  const double count = n;
  double hi = fp::Div(payment, net);
  const double target = net / payment;
  double lo = 0.0;
  double x = 2.0 * (count - target) / (count * (count + 1.0));
  if (!(x > lo && x < hi)) x = 0.5 * hi;
  constexpr double kTolerance = 1e-14;
  for (int step = 0; step < 200; ++step) {
    const Annuity a = AnnuityAt(count, x);
    const double f = a.value - target;
    if (f > 0.0) {
      lo = x;
    } else if (f < 0.0) {
      hi = x;
    } else {
      break;
    }
    double next = x - f / a.slope;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    const double tolerance = kTolerance * std::max(1.0, x);
    const bool done = std::fabs(next - x) <= tolerance || hi - lo <= tolerance;
    x = next;
    if (done) break;
  }
  return fp::Check(x * 1200.0);
}

double LoanTerm(double amount, double payment, double annual_rate_pct) {
  const double i = annual_rate_pct / 1200.0;
  if (payment == 0.0) return 0.0;
  if (i == 0.0) return fp::Div(amount, payment);
  const double x = 1.0 - fp::Div(fp::Check(i * amount), payment);
  if (!(x > 0.0)) return 0.0;
  const double years = fp::Div(fp::Ln(x), fp::Check(-fp::Ln(1.0 + i) * 12.0));
  return fp::Check(years * 12.0);
}

}  // namespace plenivar
