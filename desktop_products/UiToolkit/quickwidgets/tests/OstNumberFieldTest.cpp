/*
 * Exercises the number field and its validator in English and German formats, where comma and
 * point swap roles. The field keeps a full-precision double beside a count of shown decimals;
 * text, stepping and limits all work on that pair, so tests compare both the value and the string.
 * The validator works on text while it is typed, trimming surplus decimals and refusing group
 * separators that the field itself can parse.
 */
#include "UiToolkit/quickwidgets/OstDoubleValidator.h"
#include "UiToolkit/quickwidgets/OstNumberField.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A field made while `locale` is the default one, as QML makes it.
std::unique_ptr<OstNumberField> fieldIn(const QLocale& locale) {
  // A default-constructed QLocale copies the current default, which is put back below so that
  // later tests do not inherit this locale.
  const QLocale previous;
  QLocale::setDefault(locale);
  auto field = std::make_unique<OstNumberField>();
  QLocale::setDefault(previous);
  return field;
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(OstNumberField, startValues) {
  const auto field = fieldIn(kEnglish);
  EXPECT_EQ(field->value(), 0.0);
  EXPECT_EQ(field->decimals(), 0);
  EXPECT_EQ(field->maxDecimals(), 9);
  EXPECT_EQ(field->stepSize(), 0.01);
  // lowest() is the most negative double; min() would be the smallest positive normal one and shut
  // out zero and all negative values.
  EXPECT_EQ(field->minValue(), std::numeric_limits<double>::lowest());
  EXPECT_EQ(field->maxValue(), std::numeric_limits<double>::max());
  EXPECT_EQ(field->valueAsString(), "0");
  EXPECT_EQ(field->locale().name(), kEnglish.name());
}

TEST(OstNumberField, decimalsOfValues) {
  struct Case {
    double value;
    int maxDecimals;
    int decimals;
    const char* english;
    const char* german;
  };
  // The count is the fewest decimals that show the value, up to the cap: 3 needs none and -0.001
  // needs three. 3.14159 capped at 2 shows 3.14, and 1/3, which never ends, stops at 9.
  const Case cases[] = {
      {1.25, 9, 2, "1.25", "1,25"},
      {3, 9, 0, "3", "3"},
      {0.1, 9, 1, "0.1", "0,1"},
      {-0.001, 9, 3, "-0.001", "-0,001"},
      {4.35, 9, 2, "4.35", "4,35"},  // 434.99999999999994 once scaled
      {3.14159, 2, 2, "3.14", "3,14"},
      {1234567.5, 9, 1, "1,234,567.5", "1.234.567,5"},
      {1.0 / 3.0, 9, 9, "0.333333333", "0,333333333"},
      {0.5, 0, 0, "1", "1"},  // rounded by QLocale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    for (const auto& [locale, shown] : {std::pair{kEnglish, c.english}, {kGerman, c.german}}) {
      const auto field = fieldIn(locale);
      field->setMaxDecimals(c.maxDecimals);
      field->setValue(c.value);
      // An exact comparison, because the cap limits only the digits shown and must not round the
      // stored value.
      EXPECT_EQ(field->value(), c.value);
      EXPECT_EQ(field->decimals(), c.decimals);
      EXPECT_EQ(field->valueAsString(), shown);
    }
  }
}

TEST(OstNumberField, settingTheValueNotifiesOnlyOnChange) {
  const auto field = fieldIn(kEnglish);
  QSignalSpy value(field.get(), &OstNumberField::valueChanged);
  QSignalSpy text(field.get(), &OstNumberField::valueAsStringChanged);
  QSignalSpy decimals(field.get(), &OstNumberField::decimalsChanged);
  field->setValue(1.25);
  field->setValue(1.25);
  field->setValue(std::nan(""));
  field->setValue(std::numeric_limits<double>::infinity());
  // Only the first call counts: the second repeats the value, and NaN and infinity are refused.
  // Decimals changed once too, from 0 to 2.
  EXPECT_EQ(value.count(), 1);
  EXPECT_EQ(text.count(), 1);
  EXPECT_EQ(decimals.count(), 1);
  field->setValue(1.25, 3);  // same value, more decimals
  EXPECT_EQ(field->valueAsString(), "1.250");
  // A change of decimals alone also emits valueChanged, although the double is still 1.25.
  EXPECT_EQ(value.count(), 2);
  field->setValue(-0.0);  // not the same double as 0
  field->setValue(0.0);
  EXPECT_EQ(value.count(), 4);
}

TEST(OstNumberField, maxDecimalsCapsTheShownDigits) {
  const auto field = fieldIn(kEnglish);
  field->setMaxDecimals(2);
  field->setValue(3.14159);
  EXPECT_EQ(field->valueAsString(), "3.14");
  EXPECT_EQ(field->value(), 3.14159);
  QSignalSpy epsilon(field.get(), &OstNumberField::decimalsChanged);
  field->setMaxDecimals(4);
  // The digits hidden by the cap of 2 come back at 4, since the text is made again from the stored
  // 3.14159.
  EXPECT_EQ(field->valueAsString(), "3.1416");
  EXPECT_GE(epsilon.count(), 1);  // minMaxEpsilon follows
  EXPECT_DOUBLE_EQ(field->minMaxEpsilon(), 1e-4);
  // A negative cap is ignored and the 4 stays.
  field->setMaxDecimals(-1);
  EXPECT_EQ(field->maxDecimals(), 4);
  // The epsilon is ten to the power of minus the cap, but a cap of 0 is treated like 1 and gives
  // 0.1.
  for (const auto& [max, epsilonValue] : {std::pair{0, 0.1}, {1, 0.1}, {2, 0.01}, {9, 1e-9}}) {
    field->setMaxDecimals(max);
    EXPECT_DOUBLE_EQ(field->minMaxEpsilon(), epsilonValue) << max;
  }
}

TEST(OstNumberField, writingTheText) {
  struct Case {
    const QLocale* locale;
    const char* text;
    double value;  // NaN: unchanged
    const char* shown;
  };
  // NaN can mark the unchanged cases because the field never takes it as a value. It has to be
  // tested with isnan, as NaN compares unequal even to itself.
  const double unchanged = std::nan("");
  // Written text sets the shown decimals as well as the value, so "2.50" gives 2.5 but is still
  // shown with two. Thirteen decimals are all kept in the value while nine are shown. In German
  // "2.50" is not a valid number, as the point separates groups of three digits, so the field
  // stays at 1.5.
  const Case cases[] = {
      {&kEnglish, "2.50", 2.5, "2.50"},
      {&kEnglish, "7", 7, "7"},
      {&kEnglish, "abc", unchanged, "1.5"},
      {&kEnglish, "", unchanged, "1.5"},
      {&kEnglish, "1,000.5", 1000.5, "1,000.5"},  // the field parses groups; its validator refuses them
      {&kEnglish, "0.1234567891234", 0.1234567891234, "0.123456789"},
      {&kGerman, "2,50", 2.5, "2,50"},
      {&kGerman, "2.50", unchanged, "1,5"},
      {&kGerman, "-3,125", -3.125, "-3,125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto field = fieldIn(*c.locale);
    // A start other than 0 tells a refused text from one that was wrongly taken as zero.
    field->setValue(1.5);
    field->setValueAsString(c.text);
    EXPECT_EQ(field->value(), std::isnan(c.value) ? 1.5 : c.value);
    EXPECT_EQ(field->valueAsString(), c.shown);
  }
}

TEST(OstNumberField, stepping) {
  struct Case {
    const char* name;
    double min, max, step, value;
    const char* text;
    bool up;
    double expected;
    const char* shown;
  };
  // A step adds to the value or takes from it, then clamps: 0.95 + 0.1 = 1.05 becomes 1, still
  // shown with the two decimals of 0.95. The text counts only if it is a number outside the
  // bounds: "12.345" gives 12.355, clamped to 10 and shown with the text's three decimals, whereas
  // "8" is passed over and 5 + 1 gives 6. With bounds 5 and 1 the result is 5, so the lower bound
  // is applied last.
  const Case cases[] = {
      {"up to the top", 0, 1, 0.1, 0.95, "", true, 1.0, "1.00"},
      {"at the top", 0, 1, 0.1, 1.0, "", true, 1.0, "1"},
      {"down past the bottom", 0, 1, 0.1, 0.05, "", false, 0.0, "0.00"},
      {"out-of-bounds text steps from the text", 0, 10, 0.01, 5, "12.345", true, 10, "10.000"},
      {"in-bounds text steps from the value", 0, 10, 1, 5, "8", true, 6, "6"},
      {"unparsable text steps from the value", 0, 10, 1, 5, "x", false, 4, "4"},
      {"a value outside comes back inside", 0, 10, 1, 20, "", true, 10, "10"},
      {"a fine step shows its decimals", 0, 10, 0.001, 2, "", true, 2.001, "2.001"},
      {"crossed bounds: the lower wins", 5, 1, 1, 0, "", true, 5, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new field for each case, so that the limits and decimals of one do not reach the next.
    const auto field = fieldIn(kEnglish);
    field->setMinValue(c.min);
    field->setMaxValue(c.max);
    field->setStepSize(c.step);
    field->setValue(c.value);
    if (c.up) {
      field->incrementValue(c.text);
    } else {
      field->decrementValue(c.text);
    }
    EXPECT_DOUBLE_EQ(field->value(), c.expected);
    EXPECT_EQ(field->valueAsString(), c.shown);
  }
}

TEST(OstNumberField, aStepThatChangesNothingShowsTheValueAgain) {
  const auto field = fieldIn(kEnglish);
  field->setMinValue(0);
  field->setMaxValue(1);
  field->setValue(1);
  QSignalSpy text(field.get(), &OstNumberField::valueAsStringChanged);
  // The value stays 1, yet the text signal must come: the input still shows "5" and would not be
  // refreshed otherwise.
  field->incrementValue("5");  // out of bounds: clamped to 1, the value already
  EXPECT_EQ(text.count(), 1);
  field->incrementValue("1");  // the shown text: nothing to refresh
  EXPECT_EQ(text.count(), 1);
  EXPECT_TRUE(field->isStringOutOfBounds("5"));
  EXPECT_TRUE(field->isStringOutOfBounds("-0.5"));
  // Text that is no number counts as out of bounds here, although stepping then starts from the
  // value.
  EXPECT_TRUE(field->isStringOutOfBounds("one"));
  EXPECT_FALSE(field->isStringOutOfBounds("0.5"));
  // The second argument is the fallback for text that cannot be parsed.
  EXPECT_EQ(field->stringToNumber("one", 7.0), 7.0);
}

TEST(OstNumberField, groupSeparatorsCanBeLeftOut) {
  const auto field = fieldIn(kGerman);
  field->setValue(12345.5);
  EXPECT_EQ(field->valueAsString(), "12.345,5");
  QSignalSpy text(field.get(), &OstNumberField::valueAsStringChanged);
  field->setOmitGroupSeparator(true);
  EXPECT_EQ(field->valueAsString(), "12345,5");
  // One signal for the switch, though value and decimals are unchanged, since the shown text
  // differs.
  EXPECT_EQ(text.count(), 1);
  field->setOmitGroupSeparator(false);
  EXPECT_EQ(field->valueAsString(), "12.345,5");
}

TEST(OstDoubleValidator, trimsDecimalsAndRefusesGroups) {
  struct Case {
    const char* locale;
    const char* input;
    QValidator::State state;
    const char* after;
  };
  // Trimming comes before judging: with two decimals "1.234" is cut to "1.23" and accepted, and
  // "2500.555" is cut even though it stays above the range. A trailing point is kept, so that
  // typing can go on. Invalid input is left as it was.
  const Case cases[] = {
      {"en_US", "1.234", QValidator::Acceptable, "1.23"},
      {"en_US", "1.23", QValidator::Acceptable, "1.23"},
      {"en_US", "1.", QValidator::Acceptable, "1."},
      {"en_US", "1,000.5", QValidator::Invalid, "1,000.5"},
      {"en_US", "1000.5", QValidator::Acceptable, "1000.5"},
      {"en_US", "abc", QValidator::Invalid, "abc"},
      {"en_US", "2500.5", QValidator::Intermediate, "2500.5"},  // above the top
      {"en_US", "2500.555", QValidator::Intermediate, "2500.55"},
      {"de_DE", "1,234", QValidator::Acceptable, "1,23"},
      {"de_DE", "1.000,5", QValidator::Invalid, "1.000,5"},
      {"de_DE", "1.5", QValidator::Invalid, "1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.input);
    OstDoubleValidator validator;
    validator.setLocaleName(c.locale);
    validator.setNotation(QDoubleValidator::StandardNotation);
    validator.setDecimals(2);
    validator.setRange(-2000, 2000, 2);
    // validate takes its text and cursor by reference and may shorten the text, so each case needs
    // its own copy.
    QString input = c.input;
    int pos = input.size();
    EXPECT_EQ(validator.validate(input, pos), c.state);
    EXPECT_EQ(input, c.after);
    // After "1.234" loses a character, a cursor left at 5 would lie beyond the end of the text.
    EXPECT_LE(pos, input.size());
    // Gets the untrimmed input, so it must reach the same verdict as validate did after trimming.
    EXPECT_EQ(validator.isAcceptableInput(c.input, 0), c.state == QValidator::Acceptable);
  }
}

TEST(OstDoubleValidator, localeNameAndFixup) {
  OstDoubleValidator validator;
  QSignalSpy changed(&validator, &OstDoubleValidator::localeNameChanged);
  validator.setLocaleName("de_DE");
  validator.setLocaleName("de_DE");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(validator.localeName(), "de_DE");
  // This option makes the locale refuse "1.000,5" instead of reading it as 1000.5.
  EXPECT_TRUE(validator.locale().numberOptions() & QLocale::RejectGroupSeparator);
  validator.setDecimals(1);
  QString text = "2,345";
  validator.fixup(text);
  // With one decimal allowed, fixup cuts "2,345" after the first digit behind the comma; it does
  // not round.
  EXPECT_EQ(text, "2,3");
  QString whole = "2";
  // Without a decimal part nothing is cut, which the false result reports.
  EXPECT_FALSE(validator.trimDecimalPart(whole));
}

}  // namespace
