#pragma once
// The texts of the amortization grid, made straight from the schedule's rows
// without going through the schedule's own row texts.
#include <cstdint>
#include <string>

namespace plenivar {

// The amount as the schedule's two-decimal row text (TPayment::GetStrings)
// reads back as a number: rounded to cents, an exact half to the even cent.
double ScheduleCents(double amount);

// The payment number right-aligned in five characters.
void PaymentNumberText(std::int32_t number, std::string& out);

}  // namespace plenivar
