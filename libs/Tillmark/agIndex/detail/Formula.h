#pragma once

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/image/Mask.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/detail/FormulaFunctions.h"

// The formula language's machinery: the keyword table, tokens, the scan of formula text, the
// reordering into reverse Polish form with its syntax checks, and the evaluation on rasters with
// a value stack. Every step is a loop over the tokens, never a recursion, so neither long nor
// deeply nested text can exhaust a thread's stack.

namespace quarn::agIndex::detail {

using Raster = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using KeywordTable = std::unordered_map<std::string, std::shared_ptr<Function<Raster>>>;

// A shared copy of the node under its name, replacing an entry of that name.
template <typename Node>
void addFunction(KeywordTable& table, const Node& node) {
  table[node.name] = std::make_shared<Node>(node);
}

// The twelve built-in nodes under their keywords: the operators "^", "~" (unary minus), "*",
// "/", "+", "-" and the functions "log", "exp", "sqrt", "abs", "max", "min". A new table, with
// new nodes, on every call.
KeywordTable makeFunctionMap();

enum class TokenType : std::int32_t {
  Number = 0,
  Variable = 1,
  Operator = 2,
  FunctionName = 3,
  LeftBracket = 4,
  RightBracket = 5,
  Separator = 6,
};

struct Token {
  std::string text;  // as written; "~" for a unary minus, "_" once it holds a computed value
  TokenType type = TokenType::Number;
  std::int32_t associativity = 0;            // operators: 1 left, 2 right
  std::int32_t precedence = 0;               // ^ and ~ 4, * and / 3, + and - 2, functions 5
  std::size_t position = std::string::npos;  // of its first byte in the formula
  float value = 0.0f;                        // a number, or a scalar result
  // A variable's band or a raster result. Every token bound to one band shares its copy, so a
  // band named many times is held once.
  std::shared_ptr<Raster> raster;
};

// The length of the match of each token pattern at `at` in `text`, 0 for none. They match as
// the regular expressions "^\^|^\*|^/|^\+|^-", "^[+-]?([0-9]+([,.][0-9]*)?|[,.][0-9]+)
// ([eE][-+]?[0-9]+)?", "^[a-zA-Z_][a-zA-Z_0-9]*" and "^\(|^\)|^;" would, in time linear in the
// match and without recursion.
std::size_t matchOperator(const std::string& text, std::size_t at);
std::size_t matchNumber(const std::string& text, std::size_t at);
std::size_t matchIdentifier(const std::string& text, std::size_t at);
std::size_t matchBracket(const std::string& text, std::size_t at);

// The tokens of the formula: blanks (space, tab, line feed, carriage return) separate them; a
// "-" where an operand must start is the unary minus "~", a "+" there is dropped; identifiers
// equal to one of functionNames are functions. Fails with FormulaTooLong past kMaxFormulaBytes,
// FormulaTooDeep past kMaxFormulaNesting open brackets, InvalidCharacter where no token starts.
FormulaError tokenizeFormula(const std::string& formula,
                             const std::vector<std::string>& functionNames,
                             std::deque<Token>& tokens);

// The tokens in reverse Polish order (shunting-yard), separators and brackets dropped, with the
// syntax checks that need the neighbouring tokens and the brackets.
FormulaError toReversePolish(std::deque<Token> tokens, const KeywordTable& table,
                             std::deque<Token>& postfix);

// A dry run of the postfix form with nodes that compute nothing: finds operators and functions
// short of operands and formulas that leave other than one value.
FormulaError checkFormula(std::deque<Token> postfix, const KeywordTable& table);

// Tokenizes, reorders and checks with the built-in keyword table. `postfix` holds the postfix
// form once the reordering succeeded, also when the check then fails.
FormulaError parseFormula(const std::string& formula, std::deque<Token>& postfix);

// Evaluates and consumes the postfix form; variables must carry their rasters, all of the
// reference's size. Sub-expressions without variables stay scalars. On success `result` is the
// value as a raster of the reference's size (a scalar fills at least one element).
FormulaError evaluateFormula(std::deque<Token>& postfix, const KeywordTable& table,
                             const image::Mask& reference, Raster& result);

}  // namespace quarn::agIndex::detail
