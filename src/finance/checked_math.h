#pragma once
// The program's floating-point rules, checked explicitly so they hold at any
// optimisation level: an invalid operation, a non-zero number divided by zero
// and an overflow throw MathError; underflow gives 0; inexact is silent.
// Formulas store each checked step through these helpers.

namespace plenivar::fp {

// Returns x; throws Overflow for an infinity and InvalidOperation for a NaN.
double Check(double x);

// a / b; b == 0 throws InvalidOperation when a is 0 or NaN, else ZeroDivide.
double Div(double a, double b);

// Natural logarithm; x <= 0 or NaN throws InvalidOperation.
double Ln(double x);

// e^x; a result beyond the double range throws Overflow, a tiny one gives 0.
double Exp(double x);

// base^exponent formed as Exp(exponent * Ln(base)), so base must be above 0.
double PowViaLn(double base, double exponent);

}  // namespace plenivar::fp
