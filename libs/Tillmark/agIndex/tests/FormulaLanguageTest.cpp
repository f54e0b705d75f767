/*
 * Pins down the formula language from text to raster values. tokenizeFormula splits the text,
 * parseFormula turns it into tokens in reverse Polish order, and evaluateFormula runs these with
 * the function nodes of makeFunctionMap. The small helpers parse, postfixOf and valueAt each stop
 * at a different point of that path, so a failure shows which stage is at fault. The node tests
 * call the table's entries directly with scalars and rasters, and the limit tests check how long
 * and how deeply nested a formula may be.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/detail/Formula.h"

namespace quarn::agIndex::detail {
namespace {

// As the second half of a FormulaError it means that there is no position to point at: on success,
// for an empty formula and for some missing operands.
constexpr std::size_t npos = std::string::npos;
using E = ErrorType;

// Checks syntax only. Variable names are not compared with a band list, so x or a may stand for a
// band here.
FormulaError parse(const std::string& formula) {
  std::deque<Token> postfix;
  return parseFormula(formula, postfix);
}

std::string postfixOf(const std::string& formula) {
  std::deque<Token> postfix;
  // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in functions
  // that return void.
  EXPECT_EQ(parseFormula(formula, postfix).first, E::NoError) << formula;
  std::string text;
  for (const Token& token : postfix) text += (text.empty() ? "" : " ") + token.text;
  return text;
}

// The formula's value with every variable a one-element raster holding `x`.
float valueAt(const std::string& formula, float x) {
  std::deque<Token> postfix;
  EXPECT_EQ(parseFormula(formula, postfix).first, E::NoError) << formula;
  // One raster is shared by the variables, so in x--x both operands are the same value.
  const auto raster = std::make_shared<Raster>(Raster::Constant(1, 1, x));
  // The parser gives a variable only its name; its raster has to be attached before
  // evaluateFormula runs.
  for (Token& token : postfix) {
    if (token.type == TokenType::Variable) token.raster = raster;
  }
  Raster result;
  const image::Mask reference = image::Mask::Constant(1, 1, true);
  EXPECT_EQ(evaluateFormula(postfix, makeFunctionMap(), reference, result).first, E::NoError);
  // A result of the wrong size becomes NaN, which equals no number, so the caller's EXPECT_EQ
  // fails instead of reading outside the raster.
  return result.size() == 1 ? result(0, 0) : std::numeric_limits<float>::quiet_NaN();
}

// Comparing with == cannot tell 0 from -0, so sign checks compare the bits. Copying them with
// memcpy avoids reading a float through a pointer of another type.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Positions are byte offsets from 0 and usually point at the start of the offending token. For a
// wrong argument count that is the function's name, for an unclosed call its bracket: max(a)
// reports 0, max(a;b reports 3.
TEST(FormulaLanguage, errorKindsAndPositions) {
  struct Case {
    std::string formula;
    FormulaError expected;
  };
  // Some results are easy to misjudge. A comma is a decimal sign, so 1,5,3 is the number 1,5
  // followed by ,3 at position 3. Names are case-sensitive, so LOG is a variable and its bracket
  // at 3 lacks an operator. A semicolon outside a function call counts as an unmatched closing
  // bracket. 2(3) is a missing operator at 1, but (a)2 is a missing operand without a position. A
  // lone + is a sign that leaves nothing behind, hence an empty formula.
  const Case cases[] = {
      {"", {E::EmptyFormula, npos}},
      {" \t\r\n", {E::EmptyFormula, npos}},
      {"+", {E::EmptyFormula, npos}},
      {"x # y", {E::InvalidCharacter, 2}},
      {".", {E::InvalidCharacter, 0}},
      {"x = 1", {E::InvalidCharacter, 2}},
      {"\xc3\xa9t\xc3\xa9", {E::InvalidCharacter, 0}},
      {"* x", {E::InvalidExpressionStart, 0}},
      {")x", {E::InvalidExpressionStart, 0}},
      {";x", {E::InvalidExpressionStart, 0}},
      {"( * x)", {E::InvalidExpressionStart, 2}},
      {"max(;a)", {E::InvalidExpressionStart, 4}},
      {"max()", {E::InvalidExpressionStart, 4}},
      {"x+", {E::InvalidExpressionEnd, 1}},
      {"x * (", {E::InvalidExpressionEnd, 4}},
      {"log", {E::InvalidExpressionEnd, 0}},
      {"2x", {E::MissingOperator, 1}},
      {"x y", {E::MissingOperator, 2}},
      {"2(3)", {E::MissingOperator, 1}},
      {"x log(y)", {E::MissingOperator, 2}},
      {"1,5,3", {E::MissingOperator, 3}},
      {"1e", {E::MissingOperator, 1}},
      {"LOG(x)", {E::MissingOperator, 3}},
      {"log x", {E::MissingBrackets, 0}},
      {"log+1", {E::MissingBrackets, 0}},
      {"x)", {E::UnmatchedClosingBracket, 1}},
      {"a;b", {E::UnmatchedClosingBracket, 1}},
      {" x )", {E::UnmatchedClosingBracket, 3}},
      {"(x", {E::UnmatchedOpeningBracket, 0}},
      {"max(a;b", {E::UnmatchedOpeningBracket, 3}},
      {"log(a;b)", {E::IncorrectArgumentCount, 0}},
      {"max(a)", {E::IncorrectArgumentCount, 0}},
      {"max(a;b;c)", {E::IncorrectArgumentCount, 0}},
      {"x + * y", {E::MissingOperand, 2}},
      {"(a;b)", {E::MissingOperand, npos}},
      {"(a)2", {E::MissingOperand, npos}},
      {"log(x)y", {E::MissingOperand, npos}},
      {"-x", {E::NoError, npos}},
      {"2 * -x", {E::NoError, npos}},
      {"max(-a;+b)", {E::NoError, npos}},
      {"x--y", {E::NoError, npos}},
      {"logx", {E::NoError, npos}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(parse(c.formula), c.expected);
  }
}

TEST(FormulaLanguage, validationNamesTheFirstUnknownVariable) {
  const std::vector<std::string> names{"blue", "green", "red", "rededge", "nir"};
  struct Case {
    std::string formula;
    FormulaError expected;
  };
  // Names must match in case, so NIR is unknown although nir is listed. In the third formula swir
  // starts at byte 15, and the known names before it are passed over.
  const Case cases[] = {
      {"(nir-red)/(nir+red)", {E::NoError, npos}},
      {"NIR-red", {E::VariableNotAvailable, 0}},
      {"(nir-red)/(nir+swir)", {E::VariableNotAvailable, 15}},
      // A syntax error wins over an unknown variable.
      {"(swir-red", {E::UnmatchedOpeningBracket, 0}},
      {"2 * 3", {E::NoError, npos}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(validateInputForCustomIndex(names, c.formula), c.expected);
  }
}

TEST(FormulaLanguage, reversePolishForms) {
  struct Case {
    std::string formula;
    std::string postfix;
  };
  // A minus used as a sign becomes ~, which keeps it apart from subtraction; a plus used as a sign
  // disappears. The sign binds more loosely than a power, so -x^2 negates the square, but it is
  // applied before the product in -2 * 3. Brackets and semicolons only steer the order and leave
  // no token.
  const Case cases[] = {
      {"(nir-red)/(nir+red)", "nir red - nir red + /"},
      {"a-b-c", "a b - c -"},
      {"a^b^c", "a b c ^ ^"},
      {"-x^2", "x 2 ^ ~"},
      {"2^-x", "2 x ~ ^"},
      {"-2 * 3", "2 ~ 3 *"},
      {"sqrt(x)^2", "x sqrt 2 ^"},
      {"max(a+b;c)", "a b + c max"},
      {"+x", "x"},
      {"x * +y", "x y *"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(postfixOf(c.formula), c.postfix);
  }
}

TEST(FormulaLanguage, precedenceAndGrouping) {
  // Powers group from the right: 2^(3^2) is 2^9 = 512, where grouping from the left would give 64.
  EXPECT_EQ(valueAt("2^3^2", 0.0f), 512.0f);
  // Division groups from the left: (8/2)/2 is 2, where 8/(2/2) would be 8.
  EXPECT_EQ(valueAt("8/2/2", 0.0f), 2.0f);
  EXPECT_EQ(valueAt("2^-1", 0.0f), 0.5f);
  EXPECT_EQ(valueAt("-x^2", 3.0f), -9.0f);
  // The second minus is a sign, so this is 3 - (-3) = 6.
  EXPECT_EQ(valueAt("x--x", 3.0f), 6.0f);
  EXPECT_EQ(valueAt("1 + 2 * x ^ 2", 3.0f), 19.0f);
}

TEST(FormulaLanguage, numberForms) {
  struct Case {
    std::string text;
    float value;
  };
  // Comma and point are equal as decimal signs, and digits may be absent on one side of them. 1e39
  // is above the largest float, about 3.4e38, and becomes infinity instead of an error.
  const Case cases[] = {{"0,5", 0.5f},    {"0.5", 0.5f},
                        {",5", 0.5f},     {".5", 0.5f},
                        {"5.", 5.0f},     {"5,", 5.0f},
                        {"1e3", 1000.0f}, {"1E+3", 1000.0f},
                        {"25e-1", 2.5f},  {"1e39", std::numeric_limits<float>::infinity()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::deque<Token> postfix;
    ASSERT_EQ(parseFormula(c.text, postfix).first, E::NoError);
    // Must be fatal, since the lines below read postfix[0].
    ASSERT_EQ(postfix.size(), 1u);
    EXPECT_EQ(postfix[0].type, TokenType::Number);
    EXPECT_EQ(postfix[0].value, c.value);
  }
  // A constant fills the reference's size, or one element without one.
  std::deque<Token> postfix;
  ASSERT_EQ(parseFormula("3", postfix).first, E::NoError);
  Raster result;
  ASSERT_EQ(
      evaluateFormula(postfix, makeFunctionMap(), image::Mask::Constant(2, 3, true), result).first,
      E::NoError);
  EXPECT_TRUE((result == Raster::Constant(2, 3, 3.0f)).all());
  ASSERT_EQ(parseFormula("3", postfix).first, E::NoError);
  // With an empty mask as reference there is no size to fill, so the constant stays a single
  // element.
  ASSERT_EQ(evaluateFormula(postfix, makeFunctionMap(), image::Mask(), result).first, E::NoError);
  EXPECT_EQ(result.size(), 1);
}

TEST(FormulaLanguage, tokensKeepTheirPositionsAcrossBlanks) {
  std::deque<Token> tokens;
  // The tab is byte 0, so nir starts at 1, the minus follows the line break at 5 and the number
  // starts at 7. Blanks make no token but still count in positions.
  ASSERT_EQ(tokenizeFormula("\tnir\n- 2,5", {"log"}, tokens).first, E::NoError);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].position, 1u);
  EXPECT_EQ(tokens[1].position, 5u);
  EXPECT_EQ(tokens[1].associativity, 1);
  EXPECT_EQ(tokens[1].precedence, 2);
  EXPECT_EQ(tokens[2].position, 7u);
  // The text stays as the user wrote it, comma included.
  EXPECT_EQ(tokens[2].text, "2,5");
}

TEST(FormulaLanguage, keyWords) {
  // The list is in byte order, which puts the semicolon between / and ^. The ~ of the sign is not
  // listed, although the function table has an entry for it.
  EXPECT_EQ(getKeyWords(), (std::vector<std::string>{"(", ")", "*", "+", "-", "/", ";", "^", "abs",
                                                     "exp", "log", "max", "min", "sqrt"}));
}

TEST(FormulaLanguage, keywordTable) {
  const KeywordTable first = makeFunctionMap();
  const KeywordTable second = makeFunctionMap();
  // The 14 key words without both brackets and the semicolon are 11 functions and operators; ~
  // makes 12.
  EXPECT_EQ(first.size(), 12u);
  EXPECT_EQ(first.at("~")->numParams, 1);
  EXPECT_EQ(first.at("-")->numParams, 2);
  // The concrete type is checked because a name and a parameter count would not reveal a wrong
  // operation behind a keyword.
  EXPECT_NE(dynamic_cast<const Negation<Raster>*>(first.at("~").get()), nullptr);
  EXPECT_NE(dynamic_cast<const Substraction<Raster>*>(first.at("-").get()), nullptr);
  for (const auto& [keyword, node] : first) {
    SCOPED_TRACE(keyword);
    EXPECT_EQ(node->name, keyword);
    EXPECT_FALSE(node->reduces);
    // Each call builds its own nodes, so two tables never share one.
    EXPECT_NE(node.get(), second.at(keyword).get());
    EXPECT_EQ(node->numParams, second.at(keyword)->numParams);
  }
  KeywordTable table = makeFunctionMap();
  // Adding under a keyword that exists replaces its node: the size stays 12 and max now leads to a
  // Min.
  addFunction(table, Min<Raster>("max"));
  EXPECT_EQ(table.size(), 12u);
  EXPECT_NE(dynamic_cast<const Min<Raster>*>(table.at("max").get()), nullptr);
}

// The nodes themselves let infinities through; it is calculateCustomIndex on an image that turns
// them into NaN. Scalars and rasters take different methods, so several cases are checked both
// ways.
TEST(FormulaNodes, nonFiniteResultsFollowIeee) {
  const float inf = std::numeric_limits<float>::infinity();
  const KeywordTable table = makeFunctionMap();
  const image::Mask none;
  const Raster x = (Raster(1, 3) << 2.0f, -2.0f, 0.0f).finished();
  const Raster divided = table.at("/")->calculateArrayScalar(x, 0.0f, none);
  EXPECT_EQ(divided(0), inf);
  EXPECT_EQ(divided(1), -inf);
  EXPECT_TRUE(std::isnan(divided(2)));
  EXPECT_TRUE(std::isnan(table.at("/")->calculateScalarScalar(0.0f, 0.0f)));
  EXPECT_EQ(table.at("log")->calculateScalar(0.0f), -inf);
  EXPECT_EQ(table.at("log")->calculateArray(Raster::Constant(1, 1, 0.0f), none)(0), -inf);
  EXPECT_TRUE(std::isnan(table.at("log")->calculateScalar(-1.0f)));
  EXPECT_TRUE(std::isnan(table.at("sqrt")->calculateArray(Raster::Constant(1, 1, -1.0f), none)(0)));
  // e^100 is about 2.7e43, beyond the range of a float, so it overflows to infinity.
  EXPECT_EQ(table.at("exp")->calculateScalar(100.0f), inf);
  EXPECT_EQ(table.at("exp")->calculateArray(Raster::Constant(1, 1, 100.0f), none)(0), inf);
  EXPECT_EQ(table.at("^")->calculateScalarScalar(2.0f, 2.0f), 4.0f);
  EXPECT_EQ(table.at("^")->calculateScalarScalar(0.0f, -1.0f), inf);
  // The sign bit alone: -0 from 0, +0 from -0, +infinity from -infinity.
  EXPECT_EQ(bitsOf(table.at("~")->calculateScalar(0.0f)), bitsOf(-0.0f));
  EXPECT_EQ(bitsOf(table.at("~")->calculateArray(Raster::Constant(1, 1, 0.0f), none)(0)),
            bitsOf(-0.0f));
  EXPECT_EQ(bitsOf(table.at("abs")->calculateScalar(-0.0f)), bitsOf(0.0f));
  EXPECT_EQ(table.at("abs")->calculateArray(Raster::Constant(1, 1, -inf), none)(0), inf);
  EXPECT_EQ(table.at("+")->calculateArrayArray(Raster(), Raster(), none).size(), 0);
}

TEST(FormulaNodes, maxAndMinKeepTheLeftOperandBesideNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const KeywordTable table = makeFunctionMap();
  const image::Mask none;
  // Column 0 has NaN on the left, column 1 has it on the right, and column 2 has two plain
  // numbers.
  const Raster x = (Raster(1, 3) << nan, 1.0f, 3.0f).finished();
  const Raster y = (Raster(1, 3) << 1.0f, nan, 2.0f).finished();
  for (const char* keyword : {"max", "min"}) {
    SCOPED_TRACE(keyword);
    const Function<Raster>& node = *table.at(keyword);
    const Raster both = node.calculateArrayArray(x, y, none);
    // The result is NaN only if the left operand is: column 0 stays NaN, while column 1 keeps the
    // 1 from the left. Swapping the operands would therefore change results.
    EXPECT_TRUE(std::isnan(both(0)));
    EXPECT_EQ(both(1), 1.0f);
    EXPECT_EQ(both(2), std::string(keyword) == "max" ? 3.0f : 2.0f);
    // max(2; x) and max(x; 2) are one raster, NaN included.
    const Raster scalarLeft = node.calculateScalarArray(2.0f, x, none);
    const Raster scalarRight = node.calculateArrayScalar(x, 2.0f, none);
    // Beside a scalar the raster decides, on whichever side it is written: max(2; NaN) is NaN
    // here, although two scalars follow the left operand in the checks below.
    EXPECT_TRUE(std::isnan(scalarLeft(0)) && std::isnan(scalarRight(0)));
    // Leaves out column 0, because NaN is not equal to itself.
    EXPECT_TRUE((scalarLeft.rightCols(2) == scalarRight.rightCols(2)).all());
    EXPECT_TRUE(std::isnan(node.calculateScalarScalar(nan, 1.0f)));
    EXPECT_EQ(node.calculateScalarScalar(1.0f, nan), 1.0f);
  }
}

TEST(FormulaNodes, squaresTakeTheShortcutOnlyForAnExponentOfTwo) {
  const KeywordTable table = makeFunctionMap();
  const image::Mask none;
  const Raster x = (Raster(1, 2) << 1.1f, -3.7f).finished();
  // Compared without a tolerance: an exponent of 2 must give exactly x * x, down to the last bit,
  // and also for a negative base.
  EXPECT_TRUE((table.at("^")->calculateArrayScalar(x, 2.0f, none) == x * x).all());
  EXPECT_EQ(table.at("^")->calculateScalarScalar(-3.7f, 2.0f), -3.7f * -3.7f);
}

TEST(FormulaNodes, emptyAndMissingOperations) {
  const EmptyFunction<Raster> empty("log", 1, true);
  const image::Mask none;
  const Raster x = Raster::Constant(2, 2, 5.0f);
  // An empty function does answer calls, with 0 for a single value and a raster without elements
  // for an array.
  EXPECT_EQ(empty.reduce(x, none), 0.0f);
  EXPECT_EQ(empty.calculateScalar(3.0f), 0.0f);
  EXPECT_EQ(empty.calculateScalarScalar(3.0f, 4.0f), 0.0f);
  EXPECT_EQ(empty.calculateArray(x, none).size(), 0);
  EXPECT_EQ(empty.calculateArrayArray(x, x, none).size(), 0);
  EXPECT_EQ(empty.calculateScalarArray(1.0f, x, none).size(), 0);
  EXPECT_EQ(empty.calculateArrayScalar(x, 1.0f, none).size(), 0);
  // With the same last argument one parameter was accepted above, but two make the constructor
  // throw, and the message ends with the keyword.
  EXPECT_EQ(testing::messageOf<std::runtime_error>([] { EmptyFunction<Raster>("max", 2, true); }),
            "Invalid function defined max");
  const KeywordTable table = makeFunctionMap();
  // A node supports only the operand counts it is meant for. Calling another form throws instead
  // of returning a value, so a wrong call cannot pass as a result.
  EXPECT_THROW(table.at("+")->calculateScalar(1.0f), NoFunctionImplemented);
  EXPECT_THROW(table.at("log")->reduce(x, none), NoFunctionImplemented);
  EXPECT_THROW(table.at("log")->calculateScalarScalar(1.0f, 2.0f), NoFunctionImplemented);
  EXPECT_THROW(table.at("max")->calculateArray(x, none), NoFunctionImplemented);
}

// Formulas are the user's text: beyond the bounds they are refused with a position, long before
// any stack or memory runs short.
TEST(FormulaLimits, lengthAndNestingAreBounded) {
  struct Case {
    std::string name;
    std::string formula;
    FormulaError expected;
  };
  // The loop ends with one to four bytes left below the limit, so the blanks added in the first
  // two cases never get a negative count.
  std::string sum = "nir";
  while (sum.size() < kMaxFormulaBytes - 4) sum += "+nir";
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '(') + "x" +
           std::string(static_cast<std::size_t>(depth), ')');
  };
  std::string functions;
  // Each abs( takes four bytes, so the bracket of the 65th call is at 4 * 64 + 3 = 259, the
  // position expected below.
  for (int i = 0; i < 65; ++i) functions += "abs(";
  functions += "x" + std::string(65, ')');
  // Length is judged before nesting: 10,000 brackets on each side make 20,001 bytes and are
  // reported as too long, not too deep. Blanks at the end count as length. Depth is what is open
  // at one time, so two groups of 64 side by side pass, while the 65th open bracket is refused at
  // its own position, 64.
  const Case cases[] = {
      {"at the limit", sum + std::string(kMaxFormulaBytes - sum.size(), ' '), {E::NoError, npos}},
      {"one byte past",
       sum + std::string(kMaxFormulaBytes - sum.size() + 1, ' '),
       {E::FormulaTooLong, kMaxFormulaBytes}},
      {"100,000 characters", std::string(100000, 'a'), {E::FormulaTooLong, kMaxFormulaBytes}},
      {"identifier of 30,000", std::string(30000, 'x'), {E::FormulaTooLong, kMaxFormulaBytes}},
      {"brackets 10,000 deep", nested(10000), {E::FormulaTooLong, kMaxFormulaBytes}},
      {"brackets 64 deep", nested(64), {E::NoError, npos}},
      {"brackets 65 deep", nested(65), {E::FormulaTooDeep, 64}},
      {"functions 65 deep", functions, {E::FormulaTooDeep, 4 * 64 + 3}},
      {"64 deep twice", nested(64) + "+" + nested(64), {E::NoError, npos}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse(c.formula), c.expected);
    // Validation has to report the same limits. The sums and nested formulas use only nir and x,
    // so no unknown name gets in the way, and for the overlong names the length error comes first.
    EXPECT_EQ(validateInputForCustomIndex(std::vector<std::string>{"nir", "x"}, c.formula),
              c.expected);
  }
}

// A worker with the 512 KB stack of secondary threads on macOS parses the worst formulas.
TEST(FormulaLimits, worstFormulasParseOnASmallStack) {
  struct Work {
    std::vector<FormulaError> results;
  } work;
  // The lambda captures nothing, because only then does it convert to the plain function pointer
  // pthread_create takes. The results travel through the void pointer instead.
  const auto run = [](void* argument) -> void* {
    auto& results = static_cast<Work*>(argument)->results;
    results.push_back(parse(std::string(100000, '(')));
    results.push_back(parse(std::string(4000, '9')));
    // 64 brackets on each side of a 3900-letter name combine the deepest allowed nesting with a
    // long token, in 4028 bytes.
    results.push_back(parse(std::string(64, '(') + std::string(3900, 'x') + std::string(64, ')')));
    // Since ^ groups from the right, the first power of the chain cannot be applied until the last
    // operand is read, so the pending operators pile up.
    std::string chain = "x";
    while (chain.size() + 2 <= kMaxFormulaBytes) chain += "^x";
    results.push_back(parse(chain));
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The POSIX call is needed because std::thread offers no way to choose a stack size.
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 512 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  // Read only after the join, so the worker has finished writing and no lock is needed. Only the
  // run of 100,000 brackets is refused; the other three fit the limits and must parse.
  EXPECT_EQ(work.results, (std::vector<FormulaError>{{E::FormulaTooLong, kMaxFormulaBytes},
                                                     {E::NoError, npos},
                                                     {E::NoError, npos},
                                                     {E::NoError, npos}}));
}

}  // namespace
}  // namespace quarn::agIndex::detail
