# The main program, from an image folder to an orthomosaic and an elevation raster
# (MapFromImages.cpp), and its tests, which run the built program. The end-to-end checks share
# one run of the whole Brighton survey, so they are one CTest test rather than one per case.
add_executable(map_from_images MapFromImages.cpp)
target_link_libraries(map_from_images PRIVATE
  Meridane::pipeline Meridane::stitchingComposition Common::imageio Common::coordinates
  Common::utils Common::utilsTesting Velmora::ioimage GDAL::GDAL)
quarn_use_tcmalloc(map_from_images)
target_compile_definitions(map_from_images PRIVATE
  QUARN_BENCH_PEER_DIR="${CMAKE_CURRENT_SOURCE_DIR}/peers")

add_executable(map_from_images_tests
  tests/MapFromImagesInputTest.cpp
  tests/MapFromImagesEndToEndTest.cpp)
target_link_libraries(map_from_images_tests PRIVATE
  GTest::gtest_main Velmora::sys Velmora::sysTesting Common::utilsTesting GDAL::GDAL
  nlohmann_json::nlohmann_json opencv_core opencv_imgproc opencv_imgcodecs opencv_features2d
  opencv_calib3d)
add_dependencies(map_from_images_tests map_from_images)
target_compile_definitions(map_from_images_tests PRIVATE
  QUARN_MAP_FROM_IMAGES="$<TARGET_FILE:map_from_images>"
  QUARN_SHARED_DATA_DIR="${QUARN_SHARED_DATA_DIR}"
  QUARN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
gtest_discover_tests(map_from_images_tests DISCOVERY_MODE PRE_TEST
  TEST_FILTER "-MapFromImagesEndToEnd.*" PROPERTIES TIMEOUT 300)
add_test(NAME MapFromImagesEndToEnd.brighton
  COMMAND map_from_images_tests --gtest_filter=MapFromImagesEndToEnd.*)
set_tests_properties(MapFromImagesEndToEnd.brighton PROPERTIES TIMEOUT 600
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
