/*
 * Checks how an argument list becomes a run's options, without starting a run. A helper turns a
 * list of strings into the argc and argv that the parser takes, so each case is written without
 * the program's name. The cases cover options given between and after the two folders, the
 * defaults when none is given, help beside other arguments, and lists that must end in a
 * UsageError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "map_from_images/map_from_images_lib.h"

namespace quarn::apps {
namespace {

MapFromImagesCommandLine parse(std::vector<std::string> arguments) {
  // The parser starts at argv[1], so a program name has to fill argv[0]. It goes in before the
  // pointers are taken, as an insert can move the strings.
  arguments.insert(arguments.begin(), "map_from_images");
  // Holds pointers into `arguments`, which therefore stays unchanged until the parser has
  // returned.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return parseMapFromImagesArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(MapFromImagesCommandLine, everyOptionReachesTheOptions) {
  const MapFromImagesCommandLine line =
      parse({"images", "--config", "run.ini", "out", "--camera-file", "cameras.xml", "--threads",
             "6", "--no-radiometry", "--overwrite"});
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.options.imageFolder, "images");
  EXPECT_EQ(line.options.outputFolder, "out");
  EXPECT_EQ(line.options.configFile, "run.ini");
  EXPECT_EQ(line.options.cameraFile, "cameras.xml");
  EXPECT_EQ(line.options.threads, 6u);
  EXPECT_TRUE(line.options.overwrite);
  EXPECT_FALSE(line.options.radiometry);

  const MapFromImagesOptions defaults = parse({"images", "out"}).options;
  EXPECT_TRUE(defaults.configFile.empty());
  EXPECT_TRUE(defaults.cameraFile.empty());
  EXPECT_EQ(defaults.threads, 0u);
  EXPECT_FALSE(defaults.overwrite);
  EXPECT_TRUE(defaults.radiometry);
}

TEST(MapFromImagesCommandLine, helpWinsOverEverythingElse) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"images", "out", "--help"}, {"--fast", "--help"}}) {
    SCOPED_TRACE(arguments.size());
    EXPECT_TRUE(parse(arguments).help);
  }
  // rfind with position 0 can match at the start only, so a result of 0 means the text begins with
  // this line.
  EXPECT_EQ(mapFromImagesUsage().rfind("usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER", 0), 0u);
  // the configuration key that lifts the orthomosaic's size cap
  EXPECT_NE(mapFromImagesUsage().find("[stitching]\n  max_size_mpx = "), std::string::npos);
}

TEST(MapFromImagesCommandLine, argumentsItCannotRunFromAreUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each message is looked for as a part of the error's text, so the later number cases give just
  // the tail that quotes the rejected value.
  const Case cases[] = {
      {{}, "an image folder and an output folder are needed"},
      {{"images"}, "an image folder and an output folder are needed"},
      {{"images", "out", "more"}, "too many arguments"},
      {{"images", "out", "--fast"}, "unknown option --fast"},
      {{"images", "out", "--config"}, "--config needs a file"},
      {{"images", "out", "--camera-file"}, "--camera-file needs a file"},
      {{"images", "out", "--threads"}, "--threads needs a number"},
      {{"images", "out", "--threads", "0"},
       "--threads needs a whole number of at least 1, not '0'"},
      {{"images", "out", "--threads", "-2"}, "not '-2'"},
      {{"images", "out", "--threads", "4x"}, "not '4x'"},
      {{"images", "out", "--threads", " 4"}, "not ' 4'"},
      {{"images", "out", "--threads", "99999999999999999999"}, "not '99999999999999999999'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_NE(quarn::testing::messageOf<UsageError>([&] { parse(c.arguments); }).find(c.message),
              std::string::npos);
  }
}

}  // namespace
}  // namespace quarn::apps
