#pragma once
// The preferences file PLVR.INI and the main window's cache of it: the start-up
// read, and the preferences dialog's save.
#include <array>
#include <cstdint>
#include <string>

#include "calculators/calculator_state.h"
#include "platform/regional_settings.h"
#include "platform/services.h"

namespace plenivar {

class TfrmPrefs;

// The file's sections and keys with their built-in defaults, which apply
// whenever the file, the section or the key is missing.
namespace ini {

template <class T>
struct Key {
  const char* name;
  T defaultValue;
};

inline constexpr const char* kGeneralValues = "GeneralValues";
inline constexpr Key<std::int32_t> kDefaultValueSet{"DefaultValueSet", 1};
inline constexpr Key<double> kLoan{"Loan", 100000};
inline constexpr Key<double> kInterest{"Interest", 8.75};
inline constexpr Key<std::int32_t> kTerm{"Term", 360};
inline constexpr Key<double> kPayment{"Payment", 786.7};
inline constexpr Key<double> kFederal{"Federal", 22};
inline constexpr Key<double> kState{"State", 2.5};
inline constexpr Key<double> kDownpayment{"Downpayment", 20000};
inline constexpr Key<std::int32_t> kDefaultCalc{"DefaultCalc", 0};

inline constexpr const char* kRatios = "Ratios";
inline constexpr Key<double> kHRatio{"HRatio", 28};
inline constexpr Key<double> kDRatio{"DRatio", 36};

// Written only by the dialog's save, read by nothing.
inline constexpr const char* kMQ = "MQ";
inline constexpr std::array<const char*, 10> kMQValueKeys{
    "Income1", "OIncome1", "Notes1", "Auto1", "Cards1",
    "Income2", "OIncome2", "Notes2", "Auto2", "Cards2"};
inline constexpr std::array<const char*, 3> kMQRateKeys{"mqInterest1", "mqInterest2",
                                                        "mqInterest3"};
inline constexpr std::array<const char*, 3> kMQTermKeys{"mqTerm1", "mqTerm2", "mqTerm3"};

// PmiRateTable: terms of 16 years or more, then shorter terms; LTV bands 80-85,
// 85-90, 90-95, 95-97.
inline constexpr const char* kPmiValues = "PmiValues";
inline constexpr std::array<Key<double>, 8> kPmiKeys{{{"Pmip308085", 0.0032},
                                                      {"Pmip308590", 0.0052},
                                                      {"Pmip309095", 0.0078},
                                                      {"Pmip309597", 0.0090},
                                                      {"Pmip158085", 0.0019},
                                                      {"Pmip158590", 0.0023},
                                                      {"Pmip159095", 0.0056},
                                                      {"Pmip159597", 0.0079}}};

// ClosingCostDefaults (the closing-cost panel's ten keys), then EccInputDefaults.
inline constexpr const char* kClosingCosts = "ClosingCosts";
inline constexpr std::array<Key<double>, 10> kClosingCostKeys{{{"AppraisalFee", 300},
                                                               {"CreditReport", 42},
                                                               {"TaxServiceFee", 85},
                                                               {"LendersInspectionFee", 0},
                                                               {"TitleInsurance", 200},
                                                               {"TitleSearch", 100},
                                                               {"EscrowClosingFee", 75},
                                                               {"RecordingFee", 50},
                                                               {"OtherFees", 300},
                                                               {"SellerPaid", 0}}};
inline constexpr std::array<Key<double>, 6> kEccInputKeys{{{"OriginationPoints", 1},
                                                           {"DiscountPoints", 0},
                                                           {"DownPaymentPercent", 20},
                                                           {"RealEstateTax", 800},
                                                           {"Insurance", 580},
                                                           {"AssociationFee", 0}}};

// EscrowMonthDefaults: days, then three month counts.
inline constexpr const char* kEscrows = "Escrows";
inline constexpr std::array<Key<std::int32_t>, 4> kEscrowKeys{{{"InterimInterestDays", 15},
                                                               {"PropertyTaxMonths", 3},
                                                               {"HomeownersFirstYear", 12},
                                                               {"HomeownersRenewalMonths", 2}}};

}  // namespace ini

// Reads every key into its cache field in file order, then sets the eight
// closing-cost lock flags. A decimal key that is no number throws ConvertError:
// the fields read before it keep their new values, the lock flags stay unset.
// A file that exists but cannot be read throws std::runtime_error.
void LoadIniDefaults(CalculatorState& state, const std::string& iniPath,
                     const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

// The start-up read that never stops start-up: a failure is shown in an error
// box with its message, and the caller goes on.
void LoadIniDefaultsAtStartUp(CalculatorState& state, const std::string& iniPath,
                              ui::Services& services,
                              const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

// Copies the dialog's fields into the cache, then writes the sections
// GeneralValues, Ratios, MQ and PmiValues, keeping the rest of the file. A
// refused write throws std::runtime_error "Unable to write to <path>" and the
// file stays as it was.
void SaveIniPreferences(const TfrmPrefs& prefs, CalculatorState& state, const std::string& iniPath,
                        const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

}  // namespace plenivar
