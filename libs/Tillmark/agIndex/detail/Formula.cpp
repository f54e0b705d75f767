/*
 * Turns formula text into a queue of postfix tokens and runs that queue against a table of nodes.
 * parseFormula chains tokenizeFormula, toReversePolish and checkFormula, each starting only if the
 * step before reported no error. evaluateFormula serves both the dry run in checkFormula and the
 * real run, so both count operands by the same code. In between, the Variable tokens must be given
 * their rasters, since parsing leaves them unset. Failures come back as an error type with a byte
 * position, or npos where no single token is to blame.
 */
#include "Tillmark/agIndex/detail/Formula.h"

#include <cmath>
#include <limits>

#include "Common/utils/StringUtils.h"

namespace quarn::agIndex::detail {
namespace {

constexpr std::size_t npos = std::string::npos;
constexpr FormulaError kNoError{ErrorType::NoError, npos};

// These are plain ASCII ranges, so the answer does not depend on the locale, and a byte of a
// multi-byte UTF-8 character fails all four tests.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDecimalMark(char c) { return c == ',' || c == '.'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool charIs(const std::string& text, std::size_t at, bool (*test)(char)) {
  // The bounds test runs first, so a caller may ask about a position past the end, as matchNumber
  // does with end + 1, and gets false.
  return at < text.size() && test(text[at]);
}

std::size_t skipDigits(const std::string& text, std::size_t at) {
  while (charIs(text, at, isDigit)) ++at;
  return at;
}

// Beyond the float range a literal is infinite, as IEEE rounding would make it.
float narrowToFloat(double value) {
  // Casting a finite double outside the float range is undefined in C++, so infinity is chosen
  // before the cast: 1e39 becomes +infinity and -1e39 becomes -infinity.
  if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), value));
  }
  return static_cast<float>(value);
}

Token operatorToken(std::string text, std::size_t position) {
  Token token;
  token.type = TokenType::Operator;
  // The unary minus shares the level of the power and both associate to the right, so neither
  // moves the other off the stack: -x^2 becomes x 2 ^ ~, that is -(x^2), and 2^-1 becomes 2 1 ~ ^.
  if (text == "^" || text == "~") {
    token.associativity = 2;
    token.precedence = 4;
  } else if (text == "*" || text == "/") {
    token.associativity = 1;
    token.precedence = 3;
  } else {
    token.associativity = 1;
    token.precedence = 2;
  }
  token.text = std::move(text);
  token.position = position;
  return token;
}

bool isOperandType(TokenType type) {
  return type == TokenType::Number || type == TokenType::Variable;
}

// An operator other than the unary minus, which alone may open an expression.
bool isInfixOperator(const Token& token) {
  return token.type == TokenType::Operator && token.text != "~";
}

// Variables carry no raster during the dry run; the shared empty one is used then, so a null
// pointer is never dereferenced here.
const Raster& rasterOf(const Token& token) {
  static const Raster kEmpty;
  return token.raster ? *token.raster : kEmpty;
}

// The node's result for the operands on top of the stack, left in the left operand's token.
FormulaError applyNode(const Function<Raster>& node, const Token& at, std::deque<Token>& values,
                       const image::Mask& reference) {
  // Catches operators in a row: a**b is reordered to a * b *, and the first * finds only one value
  // on the stack.
  if (values.size() < static_cast<std::size_t>(node.numParams)) {
    return {ErrorType::MissingOperand, at.position};
  }
  if (node.numParams == 2) {
    // The right operand was pushed last and is on top, which matters for "-", "/" and "^". The
    // left token stays in place and becomes the result, so 7 2 - turns the stack 7, 2 into 5.
    const Token right = std::move(values.back());
    values.pop_back();
    Token& left = values.back();
    const bool leftScalar = left.type == TokenType::Number;
    const bool rightScalar = right.type == TokenType::Number;
    if (!isOperandType(left.type) || !isOperandType(right.type)) {
      return {ErrorType::InvalidOperand, at.position};
    }
    if (leftScalar && rightScalar) {
      left.value = node.calculateScalarScalar(left.value, right.value);
    } else if (leftScalar) {
      // The result goes into a new raster, never into the operand's own, because other tokens of
      // the same band may share that one. The old raster is released only after the node has read
      // it.
      left.raster = std::make_shared<Raster>(
          node.calculateScalarArray(left.value, rasterOf(right), reference));
    } else if (rightScalar) {
      left.raster = std::make_shared<Raster>(
          node.calculateArrayScalar(rasterOf(left), right.value, reference));
    } else {
      left.raster = std::make_shared<Raster>(
          node.calculateArrayArray(rasterOf(left), rasterOf(right), reference));
    }
    left.type = leftScalar && rightScalar ? TokenType::Number : TokenType::Variable;
    left.text = "_";
    return kNoError;
  }
  Token& operand = values.back();
  if (!isOperandType(operand.type)) {
    return {ErrorType::InvalidOperand, at.position};
  }
  // Only a raster is reduced; a scalar operand of a reducing node goes through calculateScalar
  // below. No node of makeFunctionMap sets reduces.
  if (operand.type == TokenType::Variable && node.reduces) {
    operand.value = node.reduce(rasterOf(operand), reference);
    operand.raster.reset();
    operand.type = TokenType::Number;
  } else if (operand.type == TokenType::Variable) {
    operand.raster = std::make_shared<Raster>(node.calculateArray(rasterOf(operand), reference));
  } else {
    operand.value = node.calculateScalar(operand.value);
  }
  operand.text = "_";
  return kNoError;
}

}  // namespace

KeywordTable makeFunctionMap() {
  KeywordTable table;
  table.max_load_factor(1.0f);
  addFunction(table, Pow<Raster>("^"));
  // This keyword comes only from the tokenizer, which writes it for a "-" in operand position. A
  // "~" typed in a formula matches no token pattern and ends in InvalidCharacter.
  addFunction(table, Negation<Raster>("~"));
  addFunction(table, Multiplication<Raster>("*"));
  addFunction(table, Division<Raster>("/"));
  addFunction(table, Addition<Raster>("+"));
  addFunction(table, Substraction<Raster>("-"));
  addFunction(table, Log<Raster>("log"));
  addFunction(table, Exp<Raster>("exp"));
  addFunction(table, Sqrt<Raster>("sqrt"));
  addFunction(table, Abs<Raster>("abs"));
  addFunction(table, Max<Raster>("max"));
  addFunction(table, Min<Raster>("min"));
  return table;
}

std::size_t matchOperator(const std::string& text, std::size_t at) {
  if (at >= text.size()) return 0;
  const char c = text[at];
  return c == '^' || c == '*' || c == '/' || c == '+' || c == '-' ? 1 : 0;
}

// Greedy throughout, as the expression's quantifiers are: every part after the mantissa is
// optional, so the first path that matches is the longest one, and no part is ever given back
// except a sign of the exponent that no digit follows.
std::size_t matchNumber(const std::string& text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  // A decimal mark needs a digit on at least one side: "12," matches three bytes, ",5" two, and a
  // lone "," none.
  if (charIs(text, end, isDigit)) {
    end = skipDigits(text, end);
    if (charIs(text, end, isDecimalMark)) end = skipDigits(text, end + 1);
  } else if (charIs(text, end, isDecimalMark) && charIs(text, end + 1, isDigit)) {
    end = skipDigits(text, end + 1);
  } else {
    return 0;
  }
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    // The end moves only if a digit follows: "1.5e+x" matches three bytes, and "2exp" gives the
    // number 2 and leaves "exp" to be read as an identifier.
    if (charIs(text, exponent, isDigit)) end = skipDigits(text, exponent);
  }
  return end - at;
}

std::size_t matchIdentifier(const std::string& text, std::size_t at) {
  if (!charIs(text, at, isLetter)) return 0;
  std::size_t end = at + 1;
  while (charIs(text, end, isLetter) || charIs(text, end, isDigit)) ++end;
  return end - at;
}

std::size_t matchBracket(const std::string& text, std::size_t at) {
  if (at >= text.size()) return 0;
  const char c = text[at];
  return c == '(' || c == ')' || c == ';' ? 1 : 0;
}

FormulaError tokenizeFormula(const std::string& formula,
                             const std::vector<std::string>& functionNames,
                             std::deque<Token>& tokens) {
  tokens.clear();
  if (formula.size() > kMaxFormulaBytes) {
    return {ErrorType::FormulaTooLong, kMaxFormulaBytes};
  }
  int depth = 0;
  std::size_t at = 0;
  // Each pass either returns or advances by at least one byte, so the loop ends.
  while (at < formula.size()) {
    if (isBlank(formula[at])) {
      ++at;
      continue;
    }
    // Operators are tried before numbers because matchNumber accepts a leading sign: in "a-1" it
    // would otherwise take "-1" as a number and leave no operator after a.
    if (const std::size_t length = matchOperator(formula, at)) {
      std::string text = formula.substr(at, length);
      // True where an operand must start. A "~" is itself an Operator, so "--x" yields two of
      // them. Other operators found here are passed on for the later steps to reject.
      const bool unary = tokens.empty() || tokens.back().type == TokenType::Operator ||
                         tokens.back().type == TokenType::LeftBracket ||
                         tokens.back().type == TokenType::Separator;
      if (unary && text == "-") {
        tokens.push_back(operatorToken("~", at));
      } else if (!(unary && text == "+")) {
        tokens.push_back(operatorToken(std::move(text), at));
      }
      at += length;
    } else if (const std::size_t numberLength = matchNumber(formula, at)) {
      Token token;
      token.type = TokenType::Number;
      token.text = formula.substr(at, numberLength);
      token.position = at;
      std::string decimal = token.text;
      // The comma is a decimal mark, so "1,5" is 1.5 and "max(1,2)" has the single argument 1.2,
      // which fails the argument count; arguments are separated by ";". token.text keeps the comma
      // as written.
      for (char& c : decimal) {
        if (c == ',') c = '.';
      }
      token.value = narrowToFloat(utils::stodFixedLocale(decimal));
      tokens.push_back(std::move(token));
      at += numberLength;
    } else if (const std::size_t identifierLength = matchIdentifier(formula, at)) {
      Token token;
      token.text = formula.substr(at, identifierLength);
      token.position = at;
      bool isFunction = false;
      for (const std::string& name : functionNames) isFunction = isFunction || name == token.text;
      token.type = isFunction ? TokenType::FunctionName : TokenType::Variable;
      // Ranking above every operator makes a function leave the stack before the operator after
      // its bracket: log(x)^2 becomes x log 2 ^.
      token.precedence = isFunction ? 5 : 0;
      tokens.push_back(std::move(token));
      at += identifierLength;
    } else if (matchBracket(formula, at) != 0) {
      Token token;
      token.text = formula.substr(at, 1);
      token.position = at;
      if (token.text == "(") {
        token.type = TokenType::LeftBracket;
        if (++depth > kMaxFormulaNesting) {
          tokens.clear();
          return {ErrorType::FormulaTooDeep, at};
        }
      } else if (token.text == ")") {
        token.type = TokenType::RightBracket;
        // Held at zero so that stray closing brackets cannot buy extra depth for later opening
        // ones. toReversePolish reports the stray bracket.
        depth = depth > 0 ? depth - 1 : 0;
      } else {
        token.type = TokenType::Separator;
      }
      tokens.push_back(std::move(token));
      ++at;
    } else {
      return {ErrorType::InvalidCharacter, at};
    }
  }
  return kNoError;
}

FormulaError toReversePolish(std::deque<Token> tokens, const KeywordTable& table,
                             std::deque<Token>& postfix) {
  postfix.clear();
  if (tokens.empty()) {
    return {ErrorType::EmptyFormula, npos};
  }
  const Token& first = tokens.front();
  if (first.type == TokenType::RightBracket || first.type == TokenType::Separator ||
      isInfixOperator(first)) {
    return {ErrorType::InvalidExpressionStart, first.position};
  }
  const Token& last = tokens.back();
  // Past this check, a function name or an opening bracket always has a token after it.
  if (!isOperandType(last.type) && last.type != TokenType::RightBracket) {
    return {ErrorType::InvalidExpressionEnd, last.position};
  }
  std::deque<Token> stack;
  while (!tokens.empty()) {
    Token token = std::move(tokens.front());
    tokens.pop_front();
    // Points into the queue and is valid only until the next pop_front.
    const Token* next = tokens.empty() ? nullptr : &tokens.front();
    if ((token.type == TokenType::LeftBracket || token.type == TokenType::Separator) && next &&
        (next->type == TokenType::RightBracket || next->type == TokenType::Separator ||
         isInfixOperator(*next))) {
      return {ErrorType::InvalidExpressionStart, next->position};
    }
    switch (token.type) {
      case TokenType::Number:
      case TokenType::Variable:
        if (next && (isOperandType(next->type) || next->type == TokenType::FunctionName ||
                     next->type == TokenType::LeftBracket)) {
          return {ErrorType::MissingOperator, next->position};
        }
        postfix.push_back(std::move(token));
        break;
      case TokenType::FunctionName:
        if (next && next->type != TokenType::LeftBracket) {
          return {ErrorType::MissingBrackets, token.position};
        }
        [[fallthrough]];
      case TokenType::Operator:
        // A bracket or separator on the stack has precedence 0 and stops the moving.
        while (!stack.empty() &&
               (stack.back().precedence > token.precedence ||
                (stack.back().precedence == token.precedence && token.associativity == 1))) {
          // On equal precedence only left-associative operators move: 8-3-2 becomes 8 3 - 2 -,
          // which is 3, while 2^3^2 becomes 2 3 2 ^ ^, which is 512.
          postfix.push_back(std::move(stack.back()));
          stack.pop_back();
        }
        stack.push_back(std::move(token));
        break;
      case TokenType::LeftBracket:
        stack.push_back(std::move(token));
        break;
      case TokenType::RightBracket: {
        int separators = 0;
        for (;;) {
          if (stack.empty()) {
            return {ErrorType::UnmatchedClosingBracket, token.position};
          }
          if (stack.back().type == TokenType::Separator) {
            ++separators;
            stack.pop_back();
          } else if (stack.back().type == TokenType::LeftBracket) {
            break;
          } else {
            postfix.push_back(std::move(stack.back()));
            stack.pop_back();
          }
        }
        stack.pop_back();
        // With its bracket gone, a function lies on top of the stack. Separators plus one is the
        // argument count: max(1;2;3) has three against numParams 2. The name must be a key of the
        // table, or at() throws std::out_of_range.
        if (!stack.empty() && stack.back().type == TokenType::FunctionName &&
            separators + 1 != table.at(stack.back().text)->numParams) {
          return {ErrorType::IncorrectArgumentCount, stack.back().position};
        }
        break;
      }
      case TokenType::Separator:
        // Finishes the argument just ended. An earlier separator stays on the stack, to be counted
        // at the closing bracket.
        while (!stack.empty() && stack.back().type != TokenType::LeftBracket &&
               stack.back().type != TokenType::Separator) {
          postfix.push_back(std::move(stack.back()));
          stack.pop_back();
        }
        // No bracket is open around the separator, as in "1;2".
        if (stack.empty()) {
          return {ErrorType::UnmatchedClosingBracket, token.position};
        }
        stack.push_back(std::move(token));
        break;
    }
  }
  while (!stack.empty()) {
    // A separator still on the stack has its opening bracket somewhere below it, so the loop then
    // ends in this error and no separator gets into a successful result.
    if (stack.back().type == TokenType::LeftBracket) {
      return {ErrorType::UnmatchedOpeningBracket, stack.back().position};
    }
    postfix.push_back(std::move(stack.back()));
    stack.pop_back();
  }
  return kNoError;
}

FormulaError checkFormula(std::deque<Token> postfix, const KeywordTable& table) {
  KeywordTable empty;
  for (const auto& [keyword, node] : table) {
    // Copying numParams and reduces makes the dry run take the same branches in applyNode as the
    // real one. The queue is taken by value because evaluateFormula empties it.
    empty[keyword] =
        std::make_shared<EmptyFunction<Raster>>(node->name, node->numParams, node->reduces);
  }
  Raster result;
  return evaluateFormula(postfix, empty, image::Mask(), result);
}

FormulaError parseFormula(const std::string& formula, std::deque<Token>& postfix) {
  const KeywordTable table = makeFunctionMap();
  std::vector<std::string> functionNames;
  for (const auto& entry : table) {
    // Keeps the word functions and leaves out the one-character operator keywords. A function with
    // a one-letter name would be read as a variable.
    if (entry.first.size() >= 2) functionNames.push_back(entry.first);
  }
  std::deque<Token> tokens;
  FormulaError error = tokenizeFormula(formula, functionNames, tokens);
  if (error.first == ErrorType::NoError) {
    error = toReversePolish(std::move(tokens), table, postfix);
  }
  if (error.first == ErrorType::NoError) {
    error = checkFormula(postfix, table);
  }
  return error;
}

FormulaError evaluateFormula(std::deque<Token>& postfix, const KeywordTable& table,
                             const image::Mask& reference, Raster& result) {
  if (postfix.empty()) {
    return {ErrorType::EmptyFormula, npos};
  }
  std::deque<Token> values;
  // Tokens are moved out as they are used, so the queue is spent even when an error stops the
  // loop, and result is then untouched.
  while (!postfix.empty()) {
    Token token = std::move(postfix.front());
    postfix.pop_front();
    switch (token.type) {
      case TokenType::Number:
      case TokenType::Variable:
        values.push_back(std::move(token));
        break;
      case TokenType::LeftBracket:
      case TokenType::RightBracket:
      case TokenType::Separator:
        return {ErrorType::UnexpectedSymbol, token.position};
      case TokenType::Operator:
      case TokenType::FunctionName: {
        const FormulaError error = applyNode(*table.at(token.text), token, values, reference);
        if (error.first != ErrorType::NoError) return error;
        break;
      }
    }
  }
  // Missing operands were reported by applyNode, so what is left here is a surplus: "(1)2" is
  // reordered to 1 2 and leaves two values.
  if (values.size() != 1) {
    return {ErrorType::MissingOperand, npos};
  }
  Token& value = values.front();
  if (value.type == TokenType::Number) {
    result.setConstant(std::max<Eigen::Index>(reference.rows(), 1),
                       std::max<Eigen::Index>(reference.cols(), 1), value.value);
  } else if (value.raster.use_count() == 1) {
    // The raster is moved only when this token is its sole owner. A formula that is just a band
    // name may share it with other holders, and moving would empty theirs, so it is copied below.
    result = std::move(*value.raster);
  } else {
    result = rasterOf(value);
  }
  return kNoError;
}

}  // namespace quarn::agIndex::detail
