# add_module_test(<target> <test sources>... [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# Builds <target>_tests on GoogleTest, linked with <target>, and registers
# every test case with CTest, with the given environment and time limit
# (120 s unless given). QUARN_SHARED_DATA_DIR
# names the team's read-only sample files, QUARN_TEST_DATA_DIR the fixtures
# made from them (testdata/).
function(add_module_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(test_target ${target}_tests)
  add_executable(${test_target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${test_target} PRIVATE ${target} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${test_target} PRIVATE
    QUARN_SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data"
    QUARN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
  gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()

include(GoogleTest)
