// The hidden processing options as the shell's parser gives them: hidden
// from the help, one value each, the first value used, the NOTICE lines and
// the refusal of numbers the processing cannot use. The helper is a
// singleton, so the cases run in order and each sets what it checks.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QStringList>

#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "domain/import/helpers/CommandLineOptionsHelper.h"

namespace {

using import::helpers::CommandLineOptionsHelper;
using quarn::log::LogLevel;
using WorkFlowType = ProcessingSettings::WorkFlowType;

CommandLineOptionsHelper& helper() { return CommandLineOptionsHelper::instance(); }

// Parses the arguments with every option and runs the handlers of those given,
// as the shell does.
void parse(const QStringList& arguments) {
  // A fresh parser for each call forgets the arguments of earlier calls, while the singleton
  // helper keeps what its handlers stored.
  QCommandLineParser parser;
  const CommandLineOptionsHelper::Options options = helper().getCommandLineOptions();
  for (const auto& option : options) parser.addOption(option.first);
  // The parser takes the first entry as the program's name and skips it. A failed assertion here
  // leaves this function but not the test that called it.
  ASSERT_TRUE(parser.parse(QStringList{"quillon"} + arguments)) << parser.errorText().toStdString();
  for (const auto& option : options) {
    // The second half of each pair is the handler, which gets all values given for its option in
    // their order. Without the isSet check, values() would hand over the default of an option that
    // was not given, and the handler would overwrite the stored setting.
    if (parser.isSet(option.first)) option.second(parser.values(option.first));
  }
}

TEST(CommandLineOptionsHelper, optionsAreHiddenAndTakeOneValue) {
  QCommandLineParser parser;
  const CommandLineOptionsHelper::Options options = helper().getCommandLineOptions();
  const QStringList names = {"processing::dsm::medianRadius",
                             "processing::densification::imageScale",
                             "processing::densification::pointDensity",
                             "processing::stitching::enableOcclusionCheckForDsm",
                             "processing::stitching::fillOcclusionHoles",
                             "processing::importFolderPath",
                             "processing::workflowType"};
  // The loop pairs options and names by position, so the sizes have to agree first; the order of
  // the options is checked along with their names.
  ASSERT_EQ(options.size(), names.size());
  for (int i = 0; i < options.size(); ++i) {
    const QCommandLineOption& option = options[i].first;
    SCOPED_TRACE(names[i].toStdString());
    EXPECT_EQ(option.names(), QStringList{names[i]});
    EXPECT_EQ(option.valueName(), names[i]);
    EXPECT_TRUE(option.flags().testFlag(QCommandLineOption::HiddenFromHelp));
    parser.addOption(option);
  }
  // The indices follow the list of names: 0 is the median radius, 6 the workflow type and 1 the
  // image scale, which has no default.
  EXPECT_EQ(options[0].first.defaultValues(), QStringList{"2"});
  EXPECT_EQ(options[6].first.defaultValues(), QStringList{"fast"});
  EXPECT_TRUE(options[1].first.defaultValues().isEmpty());
  EXPECT_FALSE(parser.helpText().contains("processing::"));
}

TEST(CommandLineOptionsHelper, handlersStoreTheFirstValueAndSayWhat) {
  quarn::testing::LogCapture log;
  // The radius is given twice, so its handler receives 3 and 5 and has to store 3.
  parse({"--processing::dsm::medianRadius", "3", "--processing::dsm::medianRadius", "5",
         "--processing::densification::imageScale", "4",
         "--processing::densification::pointDensity", "6",
         "--processing::stitching::enableOcclusionCheckForDsm", "1",
         "--processing::stitching::fillOcclusionHoles", "0", "--processing::importFolderPath",
         "file:///data/flight", "--processing::workflowType", "accurate"});
  EXPECT_EQ(helper().dsmSettings().medianFilterRadius, 3);
  // The scale factor and the measurement count have no option of their own; they are read here
  // after a radius of 3 was set.
  EXPECT_EQ(helper().dsmSettings().scaleFactor, 1.0);
  EXPECT_EQ(helper().dsmSettings().measurementCount, 7);
  EXPECT_EQ(helper().densificationSettings().imageScale, 4);
  EXPECT_EQ(helper().densificationSettings().pointDensity, 6);
  EXPECT_TRUE(helper().enableOcclusionCheckForDsm());
  EXPECT_FALSE(helper().fillOcclusionHoles());
  EXPECT_EQ(helper().importFolderPath(), "file:///data/flight");
  EXPECT_EQ(helper().workflowType(), WorkFlowType::ACCURATE);
  // One line for each option, the radius included although it has two values, because a handler
  // runs once with the whole list. The lines come in the order of the option list, which parse()
  // walks.
  const std::vector<std::string> expected = {
      "CommandLineOptionsHelper: setting processing::dsm::medianRadius to 3",
      "CommandLineOptionsHelper: setting processing::densification::imageScale to 4",
      "CommandLineOptionsHelper: setting processing::densification::pointDensity to 6",
      "CommandLineOptionsHelper: setting processing::stitching::enableOcclusionCheckForDsm to 1",
      "CommandLineOptionsHelper: setting processing::stitching::fillOcclusionHoles to 0",
      "CommandLineOptionsHelper: setting processing::importFolderPath to file:///data/flight",
      "CommandLineOptionsHelper: setting processing::workflowType to accurate"};
  std::vector<std::string> notices = log.texts(LogLevel::NOTICE);
  for (std::string& line : notices) {
    // Drops whatever the log puts before the helper's name. A notice without that name would make
    // substr throw, which fails the test too.
    line = line.substr(line.find("CommandLineOptionsHelper"));
    while (!line.empty() && line.back() == '\n') line.pop_back();
  }
  EXPECT_EQ(notices, expected);
}

TEST(CommandLineOptionsHelper, onlyTheExactWordFastSelectsTheFastWorkflow) {
  struct Case {
    const char* text;
    WorkFlowType workflow;
  };
  // The one fast row stands between accurate ones, so the stored workflow has to change there and
  // back again.
  const Case cases[] = {{"Fast", WorkFlowType::ACCURATE},
                        {"fast", WorkFlowType::FAST},
                        {"accurate", WorkFlowType::ACCURATE},
                        {"FAST", WorkFlowType::ACCURATE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    parse({"--processing::workflowType", c.text});
    EXPECT_EQ(helper().workflowType(), c.workflow);
  }
}

TEST(CommandLineOptionsHelper, flagsCountTextThatIsNotANumberAsZero) {
  struct Case {
    const char* text;
    bool set;
  };
  // The text that is no number follows 7, which sets the flags, so it has to clear them and not
  // merely leave them as they were.
  const Case cases[] = {{"1", true}, {"0", false}, {"7", true}, {"yes", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    parse({"--processing::stitching::fillOcclusionHoles", c.text,
           "--processing::stitching::enableOcclusionCheckForDsm", c.text});
    EXPECT_EQ(helper().fillOcclusionHoles(), c.set);
    EXPECT_EQ(helper().enableOcclusionCheckForDsm(), c.set);
  }
}

TEST(CommandLineOptionsHelper, numbersOutOfRangeOrNotNumbersKeepTheValueWithAWarning) {
  // Puts known values into the singleton first; each refused text below must leave exactly these
  // three in place.
  parse({"--processing::dsm::medianRadius", "2", "--processing::densification::pointDensity", "2",
         "--processing::densification::imageScale", "1"});
  struct Case {
    const char* option;
    const char* text;
  };
  // Zero is refused for the density and the scale but not for the radius, whose first refused
  // number is -1. A fraction is no whole number, and 99999999999 is beyond a 32-bit int, whose
  // largest value is 2147483647.
  const Case cases[] = {{"processing::dsm::medianRadius", "-1"},
                        {"processing::dsm::medianRadius", "abc"},
                        {"processing::densification::pointDensity", "0"},
                        {"processing::densification::pointDensity", "2.5"},
                        {"processing::densification::imageScale", "0"},
                        {"processing::densification::imageScale", "99999999999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.text);
    // Made anew for each row, so the count below belongs to that row's single warning.
    quarn::testing::LogCapture log(LogLevel::WARNING);
    parse({QString("--") + c.option, c.text});
    EXPECT_EQ(helper().dsmSettings().medianFilterRadius, 2);
    EXPECT_EQ(helper().densificationSettings().pointDensity, 2);
    EXPECT_EQ(helper().densificationSettings().imageScale, 1);
    EXPECT_EQ(log.count(LogLevel::WARNING, std::string("CommandLineOptionsHelper: ") + c.option),
              1u);
  }
  // Zero differs from the stored 2, which shows that it is accepted as the smallest radius.
  parse({"--processing::dsm::medianRadius", "0"});
  EXPECT_EQ(helper().dsmSettings().medianFilterRadius, 0);
}

TEST(CommandLineOptionsHelper, aHandlerWithoutValuesDoesNothing) {
  parse({"--processing::importFolderPath", "file:///a"});
  quarn::testing::LogCapture log;
  // Calls the handlers directly, because parse() runs a handler just for an option that was given,
  // and such an option comes with a value.
  for (const auto& option : helper().getCommandLineOptions()) option.second({});
  EXPECT_EQ(helper().importFolderPath(), "file:///a");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
