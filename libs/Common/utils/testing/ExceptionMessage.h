#pragma once

#include <exception>
#include <string>

#include <gtest/gtest.h>

namespace quarn::testing {

// The message of the `Error` that `call` throws; a failure of the test when it throws nothing.
// Tests compare it with a stated text, which names the error better than EXPECT_THROW can.
template <typename Error = std::exception, typename Call>
std::string messageOf(Call&& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  ADD_FAILURE() << "no exception";
  return {};
}

}  // namespace quarn::testing
