# The team's sample files (read-only), which some tests and the benchmarks read.
set(QUARN_SHARED_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/data" CACHE PATH
  "Folder of the sample files that tests and benchmarks read")
if(NOT IS_DIRECTORY "${QUARN_SHARED_DATA_DIR}")
  message(WARNING "QUARN_SHARED_DATA_DIR is not a folder (${QUARN_SHARED_DATA_DIR}): "
    "the tests that read sample files are skipped.")
endif()

# Instrumented programs run several times slower than the normal build's (the address
# sanitizer some three times, the thread sanitizer about ten): the time limits of a sanitizer
# build's tests are the normal ones scaled by this factor.
if(QUARN_SANITIZE STREQUAL "address")
  set(quarn_timeout_factor_default 3)
elseif(QUARN_SANITIZE STREQUAL "thread")
  set(quarn_timeout_factor_default 10)
else()
  set(quarn_timeout_factor_default 1)
endif()
set(QUARN_TEST_TIMEOUT_FACTOR ${quarn_timeout_factor_default} CACHE STRING
  "Factor on the time limits of the tests registered by add_module_test, add_window_test and the fuzz programs")

# quarn_isolate_test_user_folders(<target>)
# Links the test program <target> with Desktop::isolatedUserFolders where
# QUARN_TESTS_ISOLATE_USER_FOLDERS is set. A program that Qt, the settings or
# the storage reach would otherwise write the account's own settings and caches
# (Qt Quick's file dialog keeps its sizes in the program's settings file).
function(quarn_isolate_test_user_folders target)
  if(QUARN_TESTS_ISOLATE_USER_FOLDERS)
    target_link_libraries(${target} PRIVATE Desktop::isolatedUserFolders)
  endif()
endfunction()

# quarn_test_timeout(<variable> <seconds>)
# Sets <variable> to the time limit of a test that takes at most <seconds> in the normal build.
function(quarn_test_timeout variable seconds)
  math(EXPR scaled "${seconds} * ${QUARN_TEST_TIMEOUT_FACTOR}")
  set(${variable} ${scaled} PARENT_SCOPE)
endfunction()

# add_module_test(<target> <test sources>... [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...]
#                 [FIXTURES <name>... [FIXTURE_TESTS <GoogleTest filter>]]
#                 [WHOLE_SUITES <suite>...])
# Builds <target>_tests on GoogleTest, linked with <target>, and registers
# every test case with CTest, with the given environment and time limit
# (120 s unless given; scaled by QUARN_TEST_TIMEOUT_FACTOR), each after the
# setup of the given CTest fixtures; with FIXTURE_TESTS only the cases that
# the filter selects wait for the fixtures.
# Each of WHOLE_SUITES is one CTest test named after the suite, which runs all
# its cases in one process (--gtest_filter=<suite>.*): CTest runs every other
# case in a process of its own, which would rebuild a suite's shared fixture
# (SetUpTestSuite, a static) once per case. Being long, these start before the
# short tests on a run without timings of its own (COST).
# Tests that read the sample files begin with
# QUARN_SKIP_WITHOUT_SHARED_DATA() (Velmora/sys/testing/SharedData.h);
# QUARN_TEST_DATA_DIR names the fixtures
# made from them (testdata/).
# Where QUARN_TESTS_ISOLATE_USER_FOLDERS is set (the desktop programs' folders), the program
# links Desktop::isolatedUserFolders: it runs with a home and XDG folders of its own.
function(add_module_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;FIXTURE_TESTS"
    "ENVIRONMENT;FIXTURES;WHOLE_SUITES")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  quarn_test_timeout(arg_TIMEOUT ${arg_TIMEOUT})
  if(arg_WHOLE_SUITES AND arg_FIXTURE_TESTS)
    message(FATAL_ERROR "add_module_test(${target}): WHOLE_SUITES with FIXTURE_TESTS")
  endif()
  set(test_target ${target}_tests)
  add_executable(${test_target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${test_target} PRIVATE
    ${target} GTest::gmock GTest::gtest_main Velmora::sysTesting)
  quarn_isolate_test_user_folders(${test_target})
  quarn_sanitizer_defaults(${test_target})
  target_compile_definitions(${test_target} PRIVATE
    QUARN_SHARED_DATA_DIR="${QUARN_SHARED_DATA_DIR}"
    QUARN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
  set(single_cases "")
  foreach(suite IN LISTS arg_WHOLE_SUITES)
    add_test(NAME ${suite} COMMAND ${test_target} "--gtest_filter=${suite}.*")
    # A suite name that selects no case would pass without running anything.
    set_tests_properties(${suite} PROPERTIES TIMEOUT ${arg_TIMEOUT}
      ENVIRONMENT "${arg_ENVIRONMENT}" FIXTURES_REQUIRED "${arg_FIXTURES}"
      FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from" COST 100)
    list(APPEND single_cases "${suite}.*")
  endforeach()
  if(single_cases)
    list(JOIN single_cases ":" single_cases)
    set(single_cases "-${single_cases}")
  endif()
  if(arg_FIXTURES AND arg_FIXTURE_TESTS)
    gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${arg_FIXTURE_TESTS}"
      PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}"
        FIXTURES_REQUIRED "${arg_FIXTURES}")
    gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${arg_FIXTURE_TESTS}"
      PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
  elseif(arg_FIXTURES)
    gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${single_cases}"
      PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}"
        FIXTURES_REQUIRED "${arg_FIXTURES}")
  else()
    gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${single_cases}"
      PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()

include(GoogleTest)

# add_window_test(<name> <executable target> [TIMEOUT <seconds>] [SCREEN <w>x<h>x<depth>])
# Registers a test program that opens windows as the CTest test <name>, run
# whole on a virtual X server of its own (run-on-virtual-display.sh) with a screen of the
# size given (1280x1024x24 unless given), with the time limit given (120 s
# unless given; scaled by QUARN_TEST_TIMEOUT_FACTOR). Every test that needs a display goes through
# here; the program runs in isolated user folders as add_module_test's do.
function(add_window_test name target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT;SCREEN" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  quarn_test_timeout(arg_TIMEOUT ${arg_TIMEOUT})
  if(NOT arg_SCREEN)
    set(arg_SCREEN 1280x1024x24)
  endif()
  quarn_isolate_test_user_folders(${target})
  quarn_sanitizer_defaults(${target})
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-on-virtual-display.sh ${arg_SCREEN} $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  if(QUARN_SANITIZE STREQUAL "thread")
    # Qt Quick's render thread hands its scene and grabbed images over through Qt's own locks,
    # which the thread sanitizer cannot see: render on the main thread instead. The QML
    # engine's loader thread registers exit handlers that the main thread runs and frees at
    # exit, a hand-over the sanitizer's exit bookkeeping takes for a race. The loader thread
    # also writes the compiled QML it maps for the main thread to read (item names, texts)
    # into the disk cache: compile in memory instead.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QSG_RENDER_LOOP=basic;QML_DISABLE_DISK_CACHE=1;TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/WindowTests.tsan-suppressions")
  endif()
endfunction()
