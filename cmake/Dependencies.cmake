# Third-party libraries, found once for the whole tree. The Debian packages
# that provide them are listed in debian-packages.txt.
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS system filesystem)
find_package(GDAL 3.6 CONFIG REQUIRED)
find_package(PROJ 9 CONFIG REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Concurrent Gui Network Test Positioning DBus Qml Quick QuickTest QuickControls2)
# SVG pictures drawn into images off the GUI thread (QSvgRenderer).
find_package(Qt5Svg 5.15 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TCMALLOC REQUIRED IMPORTED_TARGET libtcmalloc)
# The settings protector's cipher and digest; the desktop keyring for its key.
pkg_check_modules(BOTAN2 REQUIRED IMPORTED_TARGET botan-2)
find_package(Qt5Keychain REQUIRED)
# libb64 ships no CMake package configuration: the protector's Base64 decoder.
find_path(B64_INCLUDE_DIR b64/cdecode.h REQUIRED)
find_library(B64_LIBRARY b64 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# A reference k-d tree for tests and benchmarks of the project's own.
find_package(nanoflann 1.4 REQUIRED)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
# The loader and Vulkan-Hpp; glslc compiles the GPU programs at build time.
find_package(Vulkan 1.3 REQUIRED COMPONENTS glslc)
find_program(SPIRV_VAL spirv-val REQUIRED)
find_package(Ceres 2.1 REQUIRED)
find_package(OpenCV 4.6 REQUIRED COMPONENTS core imgproc imgcodecs calib3d features2d flann aruco)
find_package(OpenMP REQUIRED)
find_package(exiv2 CONFIG REQUIRED)
find_package(TIFF REQUIRED)
find_package(JPEG REQUIRED)
find_package(libjpeg-turbo CONFIG REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)
find_package(opengv REQUIRED)
# libnova ships no CMake package configuration.
find_path(NOVA_INCLUDE_DIR libnova/libnova.h REQUIRED)
find_library(NOVA_LIBRARY nova REQUIRED)
# The tile relay's requests to the basemap hosts.
find_package(CURL 7.85 REQUIRED)
