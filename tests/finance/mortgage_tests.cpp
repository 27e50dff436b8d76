/*
 * Exercises the payment schedule of TMortgage: how it is built, how extra payments change it, and
 * how failures are reported. Initialize fills Payments, the extra-payment calls recalculate those
 * rows, and the tests read them back by payment number. RecordingHost stands in for the user
 * interface and captures messages and repaint requests. Out-of-range numbers take two routes:
 * SetExtraPayment and SetExtraPaymentRange inform the host, SetExtraPaymentsFrom throws ListError.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "finance/errors.h"
#include "finance/mortgage.h"
#include "math_error_of.h"

namespace plenivar {
namespace {

// Keeps what the mortgage reports to its host, so that a test can tell a refused call (a message
// and a repaint) from an accepted one (a repaint only).
class RecordingHost : public MortgageHost {
 public:
  void ShowExtraPaymentMessage(const std::string& text) override { messages.push_back(text); }
  void RepaintRemoveExtraPanelIfVisible() override { ++repaints; }

  std::vector<std::string> messages;
  int repaints = 0;
};

// 100,000 at 8.75 % over 30 years, paid monthly.
class MortgageTest : public ::testing::Test {
 protected:
  void SetUp() override { mortgage.Initialize(360, 100000, 0.0875, 12); }

  // Payment numbers start at 1 and the vector at 0. at() throws for a number without a row, and
  // the reference must not be kept across Initialize, which replaces the rows.
  const TPayment& Row(int number) const { return mortgage.Payments.at(number - 1); }

  // The last payment that repays principal.
  int PayoffNumber() const {
    // Rows after the payoff stay in the schedule with zero principal, so the size of Payments does
    // not give the answer; 0 means no row repaid anything.
    int last = 0;
    for (const TPayment& p : mortgage.Payments) {
      if (p.Principal > 0) last = p.Number;
    }
    return last;
  }

  // Declared before mortgage, which is given its address: members are destroyed in reverse order,
  // so the host outlives it.
  RecordingHost host;
  TMortgage mortgage{&host};
};

// One month's interest is 100,000 x 0.0875 / 12 = 729.17 in cents; the rest of 786.70, 57.53,
// repays principal and leaves 99,942.47.
TEST_F(MortgageTest, LevelSchedule) {
  EXPECT_EQ(mortgage.NumPayments, 360);
  ASSERT_EQ(mortgage.Payments.size(), 360u);
  EXPECT_DOUBLE_EQ(mortgage.Payment, 786.70);
  const struct {
    int number;
    double principal, interest, balance;
  } rows[] = {
      {1, 57.53, 729.17, 99942.47},
      {2, 57.95, 728.75, 99884.52},
      {360, 781.00, 5.70, 0.97},  // the rounded-down payment leaves a remainder
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Row(r.number).Number, r.number);
    EXPECT_NEAR(Row(r.number).Principal, r.principal, 1e-9) << r.number;
    EXPECT_NEAR(Row(r.number).Interest, r.interest, 1e-9) << r.number;
    EXPECT_NEAR(Row(r.number).Balance, r.balance, 1e-6) << r.number;
  }
  EXPECT_NEAR(Row(360).PrincipalToDate, 100000 - 0.97, 1e-6);
  EXPECT_NEAR(Row(360).InterestToDate + Row(360).PrincipalToDate, 359 * 786.70 + 786.70, 1e-6);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Mortgage, ZeroRateSplitsThePrincipalAndCapsTheLastPayment) {
  TMortgage m;
  m.Initialize(7, 1000, 0, 12);
  EXPECT_DOUBLE_EQ(m.Payment, 142.86);  // 142.857... rounded half up to cents
  for (const TPayment& p : m.Payments) EXPECT_EQ(p.Interest, 0.0);
  // Six payments of 142.86 repay 857.16, so the seventh is cut to the remaining 142.84 and the
  // balance ends at exactly 0.
  EXPECT_NEAR(m.Payments[6].Principal, 1000 - 6 * 142.86, 1e-9);
  EXPECT_EQ(m.Payments[6].Balance, 0.0);
}

TEST_F(MortgageTest, ExtraOnFirstPaymentPaysOffAt344) {
  mortgage.SetExtraPayment(1, 1000);
  EXPECT_NEAR(Row(1).Principal, 1057.53, 1e-9);
  EXPECT_NEAR(Row(1).Balance, 98942.47, 1e-6);
  EXPECT_NEAR(Row(2).Principal + Row(2).Interest, 786.70, 1e-9);
  EXPECT_EQ(PayoffNumber(), 344);
  EXPECT_EQ(Row(344).Balance, 0.0);
  for (int n = 345; n <= 360; ++n) {
    EXPECT_EQ(Row(n).Number, n);
    EXPECT_EQ(Row(n).Interest, 0.0);
    EXPECT_EQ(Row(n).Balance, 0.0);
    EXPECT_EQ(Row(n).PrincipalToDate, Row(344).PrincipalToDate);
    EXPECT_EQ(Row(n).InterestToDate, Row(344).InterestToDate);
  }
  EXPECT_NEAR(Row(360).PrincipalToDate, 100000, 1e-6);
  EXPECT_EQ(host.repaints, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MortgageTest, PaymentNumberOutsideTheScheduleChangesNothing) {
  const std::vector<TPayment> before = mortgage.Payments;
  // 0 and 361 lie just outside 1..360. Each refused call still repaints, hence three messages and
  // three repaints.
  for (const int number : {0, 361, -1}) mortgage.SetExtraPayment(number, 1000);
  EXPECT_EQ(mortgage.Payments, before);
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0],
            "Cannot calculate results of extra payments without new figures.\n\r"
            "\n\r"
            "Please use the edit boxes and radio buttons to\n\r"
            "indicate the amount of your extra payments.");
  EXPECT_EQ(host.repaints, 3);
}

TEST_F(MortgageTest, RangeClearsTheExtraOfPaidOffRows) {
  mortgage.SetExtraPaymentRange(1, 360, 100);
  EXPECT_EQ(PayoffNumber(), 238);
  EXPECT_EQ(Row(237).ExtraPrincipal, 100.0);
  EXPECT_NEAR(Row(238).Principal, 729.46, 1e-6);
  EXPECT_EQ(Row(238).Balance, 0.0);
  // Row 238 repays the last 729.46 and loses its extra together with the empty rows behind it,
  // because its balance is below 100.
  for (int n = 238; n <= 360; ++n) EXPECT_EQ(Row(n).ExtraPrincipal, 0.0) << n;
  EXPECT_EQ(host.repaints, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Mortgage, ClearingPassKeepsTheAmountsThatIncludedTheExtra) {
  TMortgage m;
  m.Initialize(2, 1000, 0, 12);
  m.SetExtraPaymentRange(1, 1, 400);
  // Row 1 repaid 500 + 400 and left 100, below the extra: the extra reads 0,
  // the amounts are not recomputed.
  EXPECT_EQ(m.Payments[0].ExtraPrincipal, 0.0);
  EXPECT_DOUBLE_EQ(m.Payments[0].Principal, 900.0);
  EXPECT_DOUBLE_EQ(m.Payments[0].Balance, 100.0);
  EXPECT_DOUBLE_EQ(m.Payments[1].Principal, 100.0);

  m.SetExtraPaymentsFrom(1, 400);
  EXPECT_EQ(m.Payments[0].ExtraPrincipal, 0.0);
  EXPECT_DOUBLE_EQ(m.Payments[0].Principal, 900.0);
}

TEST_F(MortgageTest, RangeEndingBeforeItsStartSetsOnlyTheStart) {
  mortgage.SetExtraPaymentRange(5, 2, 100);
  for (const TPayment& p : mortgage.Payments) {
    EXPECT_EQ(p.ExtraPrincipal, p.Number == 5 ? 100.0 : 0.0) << p.Number;
  }
  // Principal also grows by about 0.43 from one row to the next, hence the tolerance of 1.0.
  EXPECT_NEAR(Row(5).Principal - Row(4).Principal, 100, 1.0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MortgageTest, RangeTouchingAnyNumberOutsideTheScheduleChangesNothing) {
  mortgage.SetExtraPayment(10, 50);
  const std::vector<TPayment> before = mortgage.Payments;
  const double payment = mortgage.Payment;
  // The accepted call above has already repainted once; the count restarts so that it matches the
  // number of refused ranges.
  host.repaints = 0;
  const struct {
    int from, to;
  } ranges[] = {{0, 10}, {-1, 5}, {350, 361}, {361, 361}, {361, 5}, {1, 1000}};
  for (const auto& r : ranges) {
    mortgage.SetExtraPaymentRange(r.from, r.to, 100);
    EXPECT_EQ(mortgage.Payments, before) << r.from << ".." << r.to;
  }
  EXPECT_EQ(mortgage.Payment, payment);
  EXPECT_EQ(host.messages.size(), std::size(ranges));
  EXPECT_EQ(host.repaints, static_cast<int>(std::size(ranges)));
}

TEST_F(MortgageTest, ExtraFromEveryPaymentMatchesTheFullRange) {
  mortgage.SetExtraPaymentsFrom(1, 100);
  const std::vector<TPayment> from_first = mortgage.Payments;
  EXPECT_EQ(host.repaints, 0);  // only the two guarded operations repaint

  mortgage.ClearExtraPayments();
  mortgage.SetExtraPaymentRange(1, 360, 100);
  EXPECT_EQ(mortgage.Payments, from_first);
}

TEST_F(MortgageTest, ExtraFromANumberOutsideTheScheduleIsAListError) {
  const std::vector<TPayment> before = mortgage.Payments;
  EXPECT_THROW(mortgage.SetExtraPaymentsFrom(0, 100), ListError);
  EXPECT_THROW(mortgage.SetExtraPaymentsFrom(361, 100), ListError);
  EXPECT_EQ(mortgage.Payments, before);
  EXPECT_TRUE(host.messages.empty());

  // Before Initialize there are no rows, so even number 1 is outside.
  TMortgage empty;
  EXPECT_THROW(empty.SetExtraPaymentsFrom(1, 100), ListError);
}

TEST_F(MortgageTest, ClearingExtrasGivesBackThePlainSchedule) {
  TMortgage plain;
  plain.Initialize(360, 100000, 0.0875, 12);
  mortgage.SetExtraPayment(1, 1000);
  mortgage.SetExtraPaymentRange(100, 200, 250);
  mortgage.ClearExtraPayments();
  EXPECT_EQ(mortgage.Payments, plain.Payments);
}

TEST_F(MortgageTest, InitializeDiscardsTheOldRowsAndExtras) {
  mortgage.SetExtraPayment(1, 1000);
  mortgage.Initialize(12, 1200, 0, 12);
  ASSERT_EQ(mortgage.Payments.size(), 12u);
  for (const TPayment& p : mortgage.Payments) EXPECT_EQ(p.ExtraPrincipal, 0.0);
  EXPECT_EQ(mortgage.Payments[11].Balance, 0.0);

  // A refused count must leave the previous schedule whole, whereas 0 is accepted below and
  // empties it.
  EXPECT_THROW(mortgage.Initialize(-1, 1000, 0.05, 12), ListError);
  EXPECT_EQ(mortgage.NumPayments, 12);
  EXPECT_EQ(mortgage.Payments.size(), 12u);

  mortgage.Initialize(0, 1000, 0.05, 12);
  EXPECT_TRUE(mortgage.Payments.empty());
  EXPECT_EQ(mortgage.Payment, 0.0);
}

// The rate is divided by the periods a year: -12 / 12 is -1, a growth factor of 0, while 0.0875 /
// 0 and 0 / 0 give the two kinds of division fault.
TEST(Mortgage, MathErrorsReachTheCaller) {
  const struct {
    const char* what;
    double principal, rate;
    int periods;
    MathErrorKind expected;
  } cases[] = {
      {"-100 % a period", 100000, -12, 12, MathErrorKind::InvalidOperation},
      {"below -100 % a period", 100000, -24, 12, MathErrorKind::InvalidOperation},
      {"no periods a year", 100000, 0.0875, 0, MathErrorKind::ZeroDivide},
      {"no periods, no rate", 100000, 0, 0, MathErrorKind::InvalidOperation},
      {"payment beyond the double range", 1e307, 12, 12, MathErrorKind::Overflow},
  };
  for (const auto& c : cases) {
    TMortgage m;
    EXPECT_EQ(MathErrorOf([&] { m.Initialize(360, c.principal, c.rate, c.periods); }), c.expected)
        << c.what;
  }
}

TEST_F(MortgageTest, RowFiguresBeyondTheDoubleRangeAreAnOverflow) {
  // The extra itself fits a double, whose limit is about 1.8e308; the figures worked out from it
  // do not.
  EXPECT_EQ(MathErrorOf([&] { mortgage.SetExtraPayment(1, -1.7e308); }), MathErrorKind::Overflow);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Mortgage, WorksWithoutAHost) {
  TMortgage m;
  m.Initialize(12, 1200, 0, 12);
  // Two refused calls and one accepted one must all cope without a host; only the last changes row
  // 1, 100 + 100 = 200.
  m.SetExtraPayment(13, 100);
  m.SetExtraPaymentRange(0, 3, 100);
  m.SetExtraPayment(1, 100);
  EXPECT_DOUBLE_EQ(m.Payments[0].Principal, 200.0);
}

TEST_F(MortgageTest, GetStringsOfTheFirstPayment) {
  std::string s[7];
  Row(1).GetStrings(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
  // The number is right-aligned in 5 characters and the amounts in 12 with two decimals. s[3] and
  // s[4] are the running totals, which equal the row's own figures on payment 1.
  EXPECT_EQ(s[0], "    1");
  EXPECT_EQ(s[1], "       57.53");
  EXPECT_EQ(s[2], "      729.17");
  EXPECT_EQ(s[3], "       57.53");
  EXPECT_EQ(s[4], "      729.17");
  EXPECT_EQ(s[5], "        0.00");
  EXPECT_EQ(s[6], "    99942.47");
}

TEST(TPayment, GetStringsWidths) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {
      {-5.5, "       -5.50"},
      {-0.001, "        0.00"},  // no minus on a figure that shows as zero
      {0.005000001, "        0.01"},
      {123456789.126, "123456789.13"},
      {1234567890.125, "1234567890.12"},  // wider than 12 when needed
      {1e20, "100000000000000"},          // cut at 15
  };
  for (const auto& c : cases) {
    TPayment p;
    p.Number = 123456;
    p.Balance = c.amount;
    std::string s[7];
    p.GetStrings(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    EXPECT_EQ(s[0], "123456");
    EXPECT_EQ(s[6], c.text) << c.amount;
  }
}

}  // namespace
}  // namespace plenivar
