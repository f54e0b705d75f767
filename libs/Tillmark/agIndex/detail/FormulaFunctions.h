#pragma once

#include <Eigen/Core>

#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Common/image/Mask.h"

// The operators and functions of the custom-index formula language: one immutable node per
// keyword, computing on scalars (float) and rasters (T, a row-major float array) in every
// combination of operands. A node holds no operand of its own, so one node serves any number of
// evaluations on any number of threads at once.
//
// No node guards its arithmetic: results follow IEEE single precision (x / 0 is +-infinity or
// NaN, log 0 is -infinity, sqrt of a negative is NaN), and the caller decides what becomes of
// non-finite values. Raster forms are one vectorised pass each, through Eigen's array functions,
// which may differ from the C library's scalar functions in the last bits. `reference` is the
// validity mask of the raster being computed; no built-in node reads it.

namespace quarn::agIndex {

// An operation a node does not provide for the kinds of operands it was given.
class NoFunctionImplemented : public std::exception {};

template <typename T>
class Function {
 public:
  // Only one-operand nodes may reduce a raster to a scalar: throws std::runtime_error
  // "Invalid function defined " + name otherwise.
  Function(std::string keyword, int operandCount, bool reducing)
      : name(std::move(keyword)), numParams(operandCount), reduces(reducing) {
    if (numParams >= 2 && reduces) {
      throw std::runtime_error("Invalid function defined " + name);
    }
  }
  virtual ~Function() = default;

  virtual float reduce(const T& operand, const image::Mask& reference) const = 0;
  virtual float calculateScalar(float operand) const = 0;
  virtual T calculateArray(const T& operand, const image::Mask& reference) const = 0;
  virtual float calculateScalarScalar(float left, float right) const = 0;
  virtual T calculateArrayArray(const T& left, const T& right,
                                const image::Mask& reference) const = 0;
  virtual T calculateScalarArray(float left, const T& right,
                                 const image::Mask& reference) const = 0;
  virtual T calculateArrayScalar(const T& left, float right,
                                 const image::Mask& reference) const = 0;

  std::string name;  // the keyword
  int numParams;
  bool reduces;  // a one-operand node that turns a raster into one scalar
};

template <typename T>
class FunctionOneParam : public Function<T> {
 public:
  explicit FunctionOneParam(std::string keyword) : Function<T>(std::move(keyword), 1, false) {}

  float reduce(const T&, const image::Mask&) const override { throw NoFunctionImplemented(); }
  float calculateScalarScalar(float, float) const override { throw NoFunctionImplemented(); }
  T calculateArrayArray(const T&, const T&, const image::Mask&) const override {
    throw NoFunctionImplemented();
  }
  T calculateScalarArray(float, const T&, const image::Mask&) const override {
    throw NoFunctionImplemented();
  }
  T calculateArrayScalar(const T&, float, const image::Mask&) const override {
    throw NoFunctionImplemented();
  }
};

template <typename T>
class FunctionTwoParams : public Function<T> {
 public:
  explicit FunctionTwoParams(std::string keyword) : Function<T>(std::move(keyword), 2, false) {}

  float reduce(const T&, const image::Mask&) const override { throw NoFunctionImplemented(); }
  float calculateScalar(float) const override { throw NoFunctionImplemented(); }
  T calculateArray(const T&, const image::Mask&) const override { throw NoFunctionImplemented(); }
};

// Stands in for a real node during validation: the same keyword and operand counts, no work.
template <typename T>
class EmptyFunction : public Function<T> {
 public:
  EmptyFunction(std::string keyword, int operandCount, bool reducing)
      : Function<T>(std::move(keyword), operandCount, reducing) {}

  float reduce(const T&, const image::Mask&) const override { return 0.0f; }
  float calculateScalar(float) const override { return 0.0f; }
  T calculateArray(const T&, const image::Mask&) const override { return T(); }
  float calculateScalarScalar(float, float) const override { return 0.0f; }
  T calculateArrayArray(const T&, const T&, const image::Mask&) const override { return T(); }
  T calculateScalarArray(float, const T&, const image::Mask&) const override { return T(); }
  T calculateArrayScalar(const T&, float, const image::Mask&) const override { return T(); }
};

namespace detail {

// A one-operand node from an operation on a float and on a raster.
template <typename T, typename Operation>
class UnaryNode : public FunctionOneParam<T> {
 public:
  using FunctionOneParam<T>::FunctionOneParam;
  float calculateScalar(float operand) const override { return Operation()(operand); }
  T calculateArray(const T& operand, const image::Mask&) const override {
    return Operation()(operand);
  }
};

// A two-operand node from an operation that takes floats and rasters in any mix.
template <typename T, typename Operation>
class BinaryNode : public FunctionTwoParams<T> {
 public:
  using FunctionTwoParams<T>::FunctionTwoParams;
  float calculateScalarScalar(float left, float right) const override {
    return Operation()(left, right);
  }
  T calculateArrayArray(const T& left, const T& right, const image::Mask&) const override {
    return Operation()(left, right);
  }
  T calculateScalarArray(float left, const T& right, const image::Mask&) const override {
    return Operation()(left, right);
  }
  T calculateArrayScalar(const T& left, float right, const image::Mask&) const override {
    return Operation()(left, right);
  }
};

// Negation and absolute value touch only the sign bit: -0 from 0, +0 from -0, NaN payloads kept.
struct Negate {
  template <typename A>
  auto operator()(const A& a) const {
    return -a;
  }
};
struct Absolute {
  float operator()(float x) const { return std::fabs(x); }
  template <typename A>
  auto operator()(const A& a) const {
    return a.abs();
  }
};
struct Logarithm {
  float operator()(float x) const { return std::log(x); }
  template <typename A>
  auto operator()(const A& a) const {
    return a.log();
  }
};
struct Exponential {
  float operator()(float x) const { return std::exp(x); }
  template <typename A>
  auto operator()(const A& a) const {
    return a.exp();
  }
};
struct SquareRoot {
  float operator()(float x) const { return std::sqrt(x); }
  template <typename A>
  auto operator()(const A& a) const {
    return a.sqrt();
  }
};

// The larger and the smaller operand, the left one when they compare neither way (NaN): Eigen's
// max and min keep their left operand then, as std::max and std::min do. A scalar left operand
// is swapped with the raster, so that max(2; x) and max(x; 2) agree.
struct Larger {
  float operator()(float l, float r) const { return l < r ? r : l; }
  template <typename A, typename B>
  auto operator()(const A& l, const B& r) const {
    if constexpr (std::is_arithmetic_v<A>) {
      return r.max(l);
    } else {
      return l.max(r);
    }
  }
};
struct Smaller {
  float operator()(float l, float r) const { return r < l ? r : l; }
  template <typename A, typename B>
  auto operator()(const A& l, const B& r) const {
    if constexpr (std::is_arithmetic_v<A>) {
      return r.min(l);
    } else {
      return l.min(r);
    }
  }
};

}  // namespace detail

// The nodes of the language, by the classes of their operations.
template <typename T>
using Negation = detail::UnaryNode<T, detail::Negate>;
template <typename T>
using Log = detail::UnaryNode<T, detail::Logarithm>;
template <typename T>
using Exp = detail::UnaryNode<T, detail::Exponential>;
template <typename T>
using Sqrt = detail::UnaryNode<T, detail::SquareRoot>;
template <typename T>
using Abs = detail::UnaryNode<T, detail::Absolute>;
template <typename T>
using Multiplication = detail::BinaryNode<T, std::multiplies<>>;
template <typename T>
using Division = detail::BinaryNode<T, std::divides<>>;
template <typename T>
using Addition = detail::BinaryNode<T, std::plus<>>;
template <typename T>
using Substraction = detail::BinaryNode<T, std::minus<>>;
template <typename T>
using Max = detail::BinaryNode<T, detail::Larger>;
template <typename T>
using Min = detail::BinaryNode<T, detail::Smaller>;

// l to the power r; a right operand of exactly 2 squares by one multiplication, except for a
// scalar base over a raster exponent, which always takes the general power.
template <typename T>
class Pow : public FunctionTwoParams<T> {
 public:
  using FunctionTwoParams<T>::FunctionTwoParams;
  float calculateScalarScalar(float l, float r) const override {
    return r == 2.0f ? l * l : std::pow(l, r);
  }
  T calculateArrayArray(const T& l, const T& r, const image::Mask&) const override {
    return l.pow(r);
  }
  T calculateScalarArray(float l, const T& r, const image::Mask&) const override {
    return Eigen::pow(l, r);
  }
  T calculateArrayScalar(const T& l, float r, const image::Mask&) const override {
    if (r == 2.0f) return l * l;
    return l.pow(r);
  }
};

}  // namespace quarn::agIndex
