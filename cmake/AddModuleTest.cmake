# add_module_test(<target> <test sources>... [ENVIRONMENT <VAR=value>...])
# Builds <target>_tests on GoogleTest, linked with <target>, and registers
# every test case with CTest, with the given environment. QUARN_SHARED_DATA_DIR
# names the team's read-only sample files, QUARN_TEST_DATA_DIR the fixtures
# made from them (testdata/).
function(add_module_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(test_target ${target}_tests)
  add_executable(${test_target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${test_target} PRIVATE ${target} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${test_target} PRIVATE
    QUARN_SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data"
    QUARN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
  gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()

include(GoogleTest)
