/*
 * Keeps one table of INI settings and moves their values between the file, the PreferenceValues
 * cache and the controls of a form by walking it. Each row ties a section and key name to a type,
 * a default, an owner and, where there is one, a control and a cache field. ReadOwnedKeys fills
 * the cache that ShowOwnedKeys then displays; TakeOwnedKeys brings edits back into the cache
 * before WriteOwnedKeys stores them. Numbers of both types travel as double between these steps.
 * The two text rows have no cache field and are read with ReadText instead.
 */
#include "settings/ini_keys.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/choice_controls.h"
#include "platform/picture_field.h"
#include "settings/preference_controls.h"

namespace plenivar::ini {

namespace {

using State = PreferenceValues;

// Each member named as template argument yields a separate plain function, whose address can sit
// in the constexpr table. The return type follows the member, so a row built with Decimal over an
// integer member does not compile.
template <auto Member>
auto& Field(State& s) {
  return s.*Member;
}

// The same for one slot of an array member. The index is part of the function, so two rows with
// the same index on the same array would share a value.
template <auto Member, std::size_t Index>
auto& Element(State& s) {
  return (s.*Member)[Index];
}

// Builds a row with a decimal accessor and a null integer accessor. CachedValue and SetCachedValue
// choose by which of the two is set, so exactly one must be present in a numeric row.
constexpr Key Decimal(const char* section, const char* name, double defaultValue, KeyOwner owner,
                      const char* control, double& (*field)(State&), bool readAtStartUp = true) {
  // The values are matched by position, so their order has to follow the members of Key.
  return {section,       name,  KeyType::Decimal, defaultValue, owner, control,
          readAtStartUp, field, nullptr,          nullptr};
}

// The default is kept as a double, which holds every 32-bit integer exactly: 360 is stored as
// 360.0 and ReadValue turns it back into 360.
constexpr Key Integer(const char* section, const char* name, std::int32_t defaultValue,
                      KeyOwner owner, const char* control, std::int32_t& (*field)(State&),
                      bool readAtStartUp = true) {
  return {section, name,    KeyType::Integer, static_cast<double>(defaultValue),
          owner,   control, readAtStartUp,    nullptr,
          field,   nullptr};
}

// Both accessors stay null, so a text row must not reach CachedValue or SetCachedValue. Its owner,
// Installation, is given to no numeric row, which keeps it out of the loops run for the other
// owners.
constexpr Key Text(const char* section, const char* name, const char* defaultValue) {
  return {section, name,  KeyType::Text, 0,       KeyOwner::Installation,
          nullptr, false, nullptr,       nullptr, defaultValue};
}

// These section names and the key names in the table are what the file is searched by. Changing
// one makes values saved under the old name read as defaults.
constexpr const char* kGeneralValues = "GeneralValues";
constexpr const char* kRatios = "Ratios";
constexpr const char* kMQ = "MQ";
constexpr const char* kPmiValues = "PmiValues";
constexpr const char* kClosingCosts = "ClosingCosts";
constexpr const char* kEscrows = "Escrows";
constexpr const char* kUpdate = "Update";

// The owner decides which rows are read, shown, taken and written together. One section may be
// split between owners: in ClosingCosts, saving the fee panel's keys leaves OriginationPoints
// alone, because that row belongs to Nobody.
constexpr KeyOwner kDialog = KeyOwner::PreferencesDialog;
constexpr KeyOwner kFees = KeyOwner::FeePanel;
constexpr KeyOwner kEscrow = KeyOwner::EscrowPanel;
constexpr KeyOwner kNobody = KeyOwner::Nobody;
// The MQ section is written by the dialog's save and read by nothing.
constexpr bool kWrittenOnly = false;

// Counted from 0: seven decimal and integer rows from Loan to Downpayment, then DefaultCalc at 7,
// then DefaultValueSet at 8. A row inserted before it shifts this number.
constexpr std::size_t kValueSetIndex = 8;

// The array's size is deduced from its rows. Row order matters in two places: DefaultValueSet is
// found by a fixed index, and the two text rows by their distance from the end. New rows are
// easiest to add after DefaultValueSet and before the text rows.
constexpr std::array kKeys{
    Decimal(kGeneralValues, "Loan", 100000, kDialog, controls::kLoanAmount,
            &Field<&State::PrefLoanAmount>),
    Decimal(kGeneralValues, "Interest", 8.75, kDialog, controls::kInterestRate,
            &Field<&State::PrefInterestRate>),
    Integer(kGeneralValues, "Term", 360, kDialog, controls::kTermInMonths,
            &Field<&State::PrefTermInMonths>),
    Decimal(kGeneralValues, "Payment", 786.7, kDialog, controls::kMonthlyPayment,
            &Field<&State::PrefMonthlyPayment>),
    Decimal(kGeneralValues, "Federal", 22, kDialog, controls::kFederalTaxRate,
            &Field<&State::PrefFederalTaxRate>),
    Decimal(kGeneralValues, "State", 2.5, kDialog, controls::kStateTaxRate,
            &Field<&State::PrefStateTaxRate>),
    Decimal(kGeneralValues, "Downpayment", 20000, kDialog, controls::kDownpayment,
            &Field<&State::PrefDownpayment>),
    // Chosen from the Default Calculator menu, saved with the dialog's values.
    Integer(kGeneralValues, "DefaultCalc", 0, kDialog, nullptr, &Field<&State::DefaultCalc>),
    Integer(kGeneralValues, "DefaultValueSet", 1, kDialog, controls::kDefaultValueSet,
            &Field<&State::ValueSet>),

    Decimal(kRatios, "HRatio", 28, kDialog, controls::kHousingRatio, &Field<&State::HousingRatio>),
    Decimal(kRatios, "DRatio", 36, kDialog, controls::kDebtRatio, &Field<&State::DebtRatio>),

    Decimal(kMQ, "Income1", 0, kDialog, nullptr, &Element<&State::MQIniValues, 0>, kWrittenOnly),
    Decimal(kMQ, "OIncome1", 0, kDialog, nullptr, &Element<&State::MQIniValues, 1>, kWrittenOnly),
    Decimal(kMQ, "Notes1", 0, kDialog, nullptr, &Element<&State::MQIniValues, 2>, kWrittenOnly),
    Decimal(kMQ, "Auto1", 0, kDialog, nullptr, &Element<&State::MQIniValues, 3>, kWrittenOnly),
    Decimal(kMQ, "Cards1", 0, kDialog, nullptr, &Element<&State::MQIniValues, 4>, kWrittenOnly),
    Decimal(kMQ, "Income2", 0, kDialog, nullptr, &Element<&State::MQIniValues, 5>, kWrittenOnly),
    Decimal(kMQ, "OIncome2", 0, kDialog, nullptr, &Element<&State::MQIniValues, 6>, kWrittenOnly),
    Decimal(kMQ, "Notes2", 0, kDialog, nullptr, &Element<&State::MQIniValues, 7>, kWrittenOnly),
    Decimal(kMQ, "Auto2", 0, kDialog, nullptr, &Element<&State::MQIniValues, 8>, kWrittenOnly),
    Decimal(kMQ, "Cards2", 0, kDialog, nullptr, &Element<&State::MQIniValues, 9>, kWrittenOnly),
    Decimal(kMQ, "mqInterest1", 0, kDialog, nullptr, &Element<&State::MQIniRates, 0>, kWrittenOnly),
    Decimal(kMQ, "mqInterest2", 0, kDialog, nullptr, &Element<&State::MQIniRates, 1>, kWrittenOnly),
    Decimal(kMQ, "mqInterest3", 0, kDialog, nullptr, &Element<&State::MQIniRates, 2>, kWrittenOnly),
    Integer(kMQ, "mqTerm1", 0, kDialog, nullptr, &Element<&State::MQIniTerms, 0>, kWrittenOnly),
    Integer(kMQ, "mqTerm2", 0, kDialog, nullptr, &Element<&State::MQIniTerms, 1>, kWrittenOnly),
    Integer(kMQ, "mqTerm3", 0, kDialog, nullptr, &Element<&State::MQIniTerms, 2>, kWrittenOnly),

    // In the order of controls::kPmiRates.
    Decimal(kPmiValues, "Pmip308085", 0.0032, kDialog, controls::kPmiRates[0],
            &Element<&State::PmiRateTable, 0>),
    Decimal(kPmiValues, "Pmip308590", 0.0052, kDialog, controls::kPmiRates[1],
            &Element<&State::PmiRateTable, 1>),
    Decimal(kPmiValues, "Pmip309095", 0.0078, kDialog, controls::kPmiRates[2],
            &Element<&State::PmiRateTable, 2>),
    Decimal(kPmiValues, "Pmip309597", 0.0090, kDialog, controls::kPmiRates[3],
            &Element<&State::PmiRateTable, 3>),
    Decimal(kPmiValues, "Pmip158085", 0.0019, kDialog, controls::kPmiRates[4],
            &Element<&State::PmiRateTable, 4>),
    Decimal(kPmiValues, "Pmip158590", 0.0023, kDialog, controls::kPmiRates[5],
            &Element<&State::PmiRateTable, 5>),
    Decimal(kPmiValues, "Pmip159095", 0.0056, kDialog, controls::kPmiRates[6],
            &Element<&State::PmiRateTable, 6>),
    Decimal(kPmiValues, "Pmip159597", 0.0079, kDialog, controls::kPmiRates[7],
            &Element<&State::PmiRateTable, 7>),

    Decimal(kClosingCosts, "AppraisalFee", 300, kFees, "edtAF",
            &Element<&State::ClosingCostDefaults, 0>),
    Decimal(kClosingCosts, "CreditReport", 42, kFees, "edtCR",
            &Element<&State::ClosingCostDefaults, 1>),
    Decimal(kClosingCosts, "TaxServiceFee", 85, kFees, "edtTSF",
            &Element<&State::ClosingCostDefaults, 2>),
    Decimal(kClosingCosts, "LendersInspectionFee", 0, kFees, "edtLPF",
            &Element<&State::ClosingCostDefaults, 3>),
    Decimal(kClosingCosts, "TitleInsurance", 200, kFees, "edtTIF",
            &Element<&State::ClosingCostDefaults, 4>),
    Decimal(kClosingCosts, "TitleSearch", 100, kFees, "edtTS",
            &Element<&State::ClosingCostDefaults, 5>),
    Decimal(kClosingCosts, "EscrowClosingFee", 75, kFees, "edtSTT",
            &Element<&State::ClosingCostDefaults, 6>),
    Decimal(kClosingCosts, "RecordingFee", 50, kFees, "edtRF",
            &Element<&State::ClosingCostDefaults, 7>),
    Decimal(kClosingCosts, "OtherFees", 300, kFees, "edtOF",
            &Element<&State::ClosingCostDefaults, 8>),
    Decimal(kClosingCosts, "SellerPaid", 0, kFees, "edtSellerPaid",
            &Element<&State::ClosingCostDefaults, 9>),
    Decimal(kClosingCosts, "OriginationPoints", 1, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 0>),
    Decimal(kClosingCosts, "DiscountPoints", 0, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 1>),
    Decimal(kClosingCosts, "DownPaymentPercent", 20, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 2>),
    Decimal(kClosingCosts, "RealEstateTax", 800, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 3>),
    Decimal(kClosingCosts, "Insurance", 580, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 4>),
    Decimal(kClosingCosts, "AssociationFee", 0, kNobody, nullptr,
            &Element<&State::EccInputDefaults, 5>),

    // Interest days, then three month counts.
    Integer(kEscrows, "InterimInterestDays", 15, kEscrow, "edtIIDays",
            &Element<&State::EscrowMonthDefaults, 0>),
    Integer(kEscrows, "PropertyTaxMonths", 3, kEscrow, "edtPTIMonths",
            &Element<&State::EscrowMonthDefaults, 1>),
    Integer(kEscrows, "HomeownersFirstYear", 12, kEscrow, "edtHOIPMonths",
            &Element<&State::EscrowMonthDefaults, 2>),
    Integer(kEscrows, "HomeownersRenewalMonths", 2, kEscrow, "edtHOIIMonths",
            &Element<&State::EscrowMonthDefaults, 3>),

    Text(kUpdate, "HomeURL", "http://www.quellstone.example/plvr.htm"),
    Text(kUpdate, "PublicKey", "RWS66iTP74wrxvtigFqv0vmW/WHasxMVlCbWQY7Evh+VizG6jzBviKBW"),
};

// Counted from the end, so rows added earlier in the table do not disturb it. With 57 rows this is
// index 55 and the next one 56.
constexpr std::size_t kHomeURLIndex = kKeys.size() - 2;
constexpr std::size_t kPublicKeyIndex = kKeys.size() - 1;

// These checks stop the build when a row has moved and an index now points at a different key.
// They compare the name only, not the section.
static_assert(std::string_view(kKeys[kValueSetIndex].name) == "DefaultValueSet");
static_assert(std::string_view(kKeys[kHomeURLIndex].name) == "HomeURL");
static_assert(std::string_view(kKeys[kPublicKeyIndex].name) == "PublicKey");

}  // namespace

// The span refers to a table with static storage, so it and references to its rows stay valid for
// the whole run.
std::span<const Key> Keys() {
  return kKeys;
}

const Key& ValueSetKey() {
  return kKeys[kValueSetIndex];
}

const Key& UpdateHomeURLKey() {
  return kKeys[kHomeURLIndex];
}

const Key& UpdatePublicKeyKey() {
  return kKeys[kPublicKeyIndex];
}

// An absent key and one present with an empty value are treated alike: both give the default. A
// row without a text default gives an empty string, since a std::string must not be built from a
// null pointer.
std::string ReadText(const ui::IniFile& file, const Key& key) {
  const std::optional<std::string> value = file.ReadString(key.section, key.name);
  return value && !value->empty() ? *value : std::string(key.textDefault ? key.textDefault : "");
}

// Decimals are read with the regional settings, integers without them. Any type other than Decimal
// takes the integer path, so text rows belong with ReadText.
double ReadValue(const ui::IniFile& file, const Key& key, const ui::RegionalSettings& rs) {
  if (key.type == KeyType::Decimal)
    return file.ReadDecimal(key.section, key.name, key.defaultValue, rs);
  // The cast loses nothing, as integer defaults entered the table as 32-bit integers.
  return file.ReadInteger(key.section, key.name, static_cast<std::int32_t>(key.defaultValue));
}

// The counterpart of ReadValue, using the same regional settings for decimals. A fraction given
// for an integer key is cut off, not rounded: 12.9 is written as 12. Values from CachedValue are
// already whole for such keys.
void WriteValue(ui::IniFile& file, const Key& key, double value, const ui::RegionalSettings& rs) {
  if (key.type == KeyType::Decimal)
    file.WriteDecimal(key.section, key.name, value, rs);
  else
    file.WriteInteger(key.section, key.name, static_cast<std::int64_t>(value));
}

// The state is taken non-const because the accessors return writable references, though nothing is
// changed here. An integer field is widened to double without loss.
double CachedValue(const Key& key, PreferenceValues& state) {
  return key.decimalField ? key.decimalField(state) : key.integerField(state);
}

// The field's own type decides the conversion. For an integer field the fraction is dropped toward
// zero, and the value has to fit in 32 bits.
void SetCachedValue(const Key& key, PreferenceValues& state, double value) {
  if (key.decimalField)
    key.decimalField(state) = value;
  else
    key.integerField(state) = static_cast<std::int32_t>(value);
}

// Looks a row up by its control's name. The first match wins, so a control should appear in one
// row only. A name that matches nothing is a programming error and throws.
const Key& KeyShownBy(std::string_view control) {
  for (const Key& key : kKeys)
    if (key.control && control == key.control) return key;
  // Reached only after the whole table has been searched. The name goes into the message so that a
  // misspelt control can be found.
  throw std::logic_error("no INI key is shown by " + std::string(control));
}

// Everything but an Integer key gives Double, text rows included, so the answer is meaningful for
// numeric keys only.
ui::FieldType FieldTypeOf(const Key& key) {
  return key.type == KeyType::Integer ? ui::FieldType::Int16 : ui::FieldType::Double;
}

// Needs a row that has a control. A radio group is tried first and gives its item index; with any
// other control, or none found, the form is asked for a picture field of that name.
double ControlValue(const Key& key, const ui::Form& form) {
  if (auto* group = dynamic_cast<const ui::RadioGroup*>(form.Find(key.control)))
    return group->ItemIndex();
  const auto& field = form.Get<ui::PictureField>(key.control);
  return key.type == KeyType::Decimal ? field.AsFloat() : field.AsInteger();
}

// The reverse of ControlValue, with the same order of tests, so that each control is read and set
// through the same class.
void ShowInControl(const Key& key, const ui::Form& form, double value) {
  if (auto* group = dynamic_cast<ui::RadioGroup*>(form.Find(key.control))) {
    // A group shows one of two items: 0 selects the first and any other number the second. A
    // stored 5 is therefore shown as item 1, and 1 is what ControlValue reads back if the choice
    // is left alone.
    group->SetItemIndex(value != 0 ? 1 : 0);
    return;
  }
  auto& field = form.Get<ui::PictureField>(key.control);
  if (key.type == KeyType::Decimal)
    field.SetAsFloat(value);
  else
    field.SetAsInteger(static_cast<std::int32_t>(value));
}

// Overwrites the cache fields of all the owner's rows, including those with no control. A key
// missing from the file brings in its table default, so pending values in those fields are lost.
void ReadOwnedKeys(KeyOwner owner, const ui::IniFile& file, PreferenceValues& state,
                   const ui::RegionalSettings& rs) {
  for (const Key& key : kKeys)
    if (key.owner == owner) SetCachedValue(key, state, ReadValue(file, key, rs));
}

// Writes from the cache and never looks at a form, so TakeOwnedKeys has to run first for edits to
// be saved. Rows without a control are written too; that is how DefaultCalc is stored along with
// the dialog's values. The owner must have numeric rows only, as CachedValue needs an accessor.
void WriteOwnedKeys(KeyOwner owner, ui::IniFile& file, PreferenceValues& state,
                    const ui::RegionalSettings& rs) {
  for (const Key& key : kKeys)
    if (key.owner == owner) WriteValue(file, key, CachedValue(key, state), rs);
}

// Displays what the cache holds, without touching the file. Rows lacking a control are skipped,
// since there is nothing to look up on the form; the form must contain the controls named by the
// others.
void ShowOwnedKeys(KeyOwner owner, const ui::Form& form, PreferenceValues& state) {
  for (const Key& key : kKeys)
    if (key.owner == owner && key.control) ShowInControl(key, form, CachedValue(key, state));
}

// Changes the cache only; nothing reaches the file until WriteOwnedKeys. A row without a control
// keeps its cached value, so DefaultCalc, set from a menu, survives when the dialog's fields are
// taken.
void TakeOwnedKeys(KeyOwner owner, const ui::Form& form, PreferenceValues& state) {
  for (const Key& key : kKeys)
    if (key.owner == owner && key.control) SetCachedValue(key, state, ControlValue(key, form));
}

}  // namespace plenivar::ini
