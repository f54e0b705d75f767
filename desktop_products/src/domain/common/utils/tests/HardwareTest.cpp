// The machine facts against the system's own tools and files, and the parsers
// behind them on fixture texts.

#include "domain/common/utils/Hardware.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "domain/common/utils/detail/LinuxFacts.h"
#include "testing/QtPrinters.h"

namespace hardware {
namespace {

// Runs the command through a shell, so pipes and quoting work, and strips the final newline. A
// timeout of ten seconds is recorded as a failure, but the test goes on with whatever output there
// is.
QString commandOutput(const QString& command) {
  QProcess process;
  process.start("sh", {"-c", command});
  EXPECT_TRUE(process.waitForFinished(10000));
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The expected values are read from the running machine, so the test holds no fixed numbers and
// needs the usual Linux tools and files.
TEST(Hardware, factsAgreeWithTheSystemsTools) {
  // the machine's, whatever processors this process may use
  EXPECT_EQ(logicalCPUsCount(), commandOutput("getconf _NPROCESSORS_ONLN").toInt());
  const qulonglong memTotalKb =
      commandOutput("awk '/^MemTotal:/ {print $2}' /proc/meminfo").toULongLong();
  // /proc/meminfo counts in units of 1024 bytes.
  EXPECT_EQ(totalRAMBytes(), memTotalKb * 1024);
  EXPECT_GT(availableRAMBytes(), 0u);
  EXPECT_LE(availableRAMBytes(), totalRAMBytes());
  EXPECT_EQ(osInfo(), commandOutput(". /etc/os-release && printf '%s %s' \"$NAME\" \"$VERSION_ID\""));
  // The dashes are taken out again, because the file holds the 32 digits alone.
  EXPECT_EQ(machineUuid().remove('-'), commandOutput("cat /etc/machine-id"));
  // Sorting without duplicates leaves one line per package, however many processors name it.
  EXPECT_EQ(physicalCPUsCount(),
            commandOutput("sort -u /sys/devices/system/cpu/cpu*/topology/physical_package_id | wc -l")
                .toInt());
  // Takes the first processor's line and drops the label up to the colon; empty where the file has
  // no such line.
  const QString brand =
      commandOutput("grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//'");
  EXPECT_EQ(cpuInfo(), QStringLiteral("%1, cpus=%2, threads=%3")
                           .arg(brand)
                           .arg(physicalCPUsCount())
                           .arg(logicalCPUsCount()));
  // On a processor whose brand begins with "Apple" the architecture is the brand itself, elsewhere
  // the machine name of uname.
  EXPECT_EQ(cpuArchitecture(), brand.startsWith("Apple") ? brand : commandOutput("uname -m"));
}

TEST(Hardware, osReleaseTexts) {
  struct Case {
    const char* text;
    const char* info;
  };
  // PRETTY_NAME stands first to show that it is not taken for NAME. The other texts cover a last
  // line without newline, single quotes, and missing values, which leave the joining blank in
  // place: "Arch Linux " and " ".
  const Case cases[] = {
      {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n",
       "Debian GNU/Linux 12"},
      {"NAME=Fedora\nVERSION_ID=39", "Fedora 39"},
      {"NAME='Arch Linux'\n", "Arch Linux "},
      {"", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(detail::osInfoFromOsRelease(c.text), c.info);
  }
}

TEST(Hardware, machineIdIsWrittenAsAUuidOrRefused) {
  EXPECT_EQ(detail::uuidFromMachineId("3D1219C7C4C5404AAA1F6D2A48ADFDA4\n"),
            QString("3d1219c7-c4c5-404a-aa1f-6d2a48adfda4"));
  // In turn: nothing, 31 digits, a letter beyond f, and a text that already has its dashes.
  for (const char* bad : {"", "3d1219c7c4c5404aaa1f6d2a48adfda", "3d1219c7c4c5404aaa1f6d2a48adfdag",
                          "3d1219c7-c4c5-404a-aa1f-6d2a48adfda4"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(detail::uuidFromMachineId(bad).has_value());
  }
  // 32 digits and four dashes, now from this machine's own id.
  EXPECT_EQ(machineUuid().size(), 36);
}

TEST(Hardware, languageFromTheLocaleVariablesInTheirPrecedence) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    QLocale::Language language;
  };
  // The three variables name different languages in the first rows, so the result shows which one
  // was read. "C" counts as set and wins over LANG.
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", QLocale::German},
      {"", "fr_FR.UTF-8", "ja_JP.UTF-8", QLocale::French},
      {"", "", "ja_JP.UTF-8", QLocale::Japanese},
      {"", "", "de_DE@euro", QLocale::German},
      {"", "", "zh_CN.GB18030", QLocale::Chinese},
      {"C", "", "de_DE.UTF-8", QLocale::C},
      {"", "", "", QLocale::C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
    const QString name = detail::localeName(c.lcAll, c.lcMessages, c.lang);
    // With no variable set the name is empty, which stands for the C locale.
    EXPECT_EQ(name.isEmpty() ? QLocale::C : QLocale(name).language(), c.language);
  }
}

// Counts distinct ids, not files: four processors on packages 0 and 1 give 2. A text that is no
// number makes the whole count unknown, even beside a readable one.
TEST(Hardware, packageCountsOfTheSysFiles) {
  EXPECT_EQ(detail::packageCount({"0\n", "0\n", "0\n"}), 1);
  EXPECT_EQ(detail::packageCount({"0\n", "1\n", "0\n", "1\n"}), 2);
  EXPECT_FALSE(detail::packageCount({}).has_value());
  EXPECT_FALSE(detail::packageCount({"0", "x"}).has_value());
}

// Vendor, renderer and version must all equal those of one row, character for character.
TEST(GraphicsCard, blacklistMatchesWholeRowsOnly) {
  const GraphicsCard listed("Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749");
  EXPECT_TRUE(listed.isBlacklisted());
  EXPECT_EQ(listed.toString(), "Intel Intel(R) HD Graphics 630 4.5.0 - Build 22.20.16.4749");
  EXPECT_TRUE(GraphicsCard("Intel", "Intel(R) HD Graphics P630", "4.5.0 - Build 22.20.16.4836")
                  .isBlacklisted());
  EXPECT_TRUE(GraphicsCard("Intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4836")
                  .isBlacklisted());
  // Each misses a row narrowly: by the case of a letter, by a trailing blank, or by a version that
  // is listed only with another renderer. The last two would match if the columns were checked
  // independently.
  const GraphicsCard near[] = {
      {"intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749"},
      {"Intel", "Intel(R) HD Graphics 630 ", "4.5.0 - Build 22.20.16.4749"},
      {"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4836"},
      {"Intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4749"},
  };
  for (const GraphicsCard& card : near) {
    SCOPED_TRACE(card.toString().toStdString());
    EXPECT_FALSE(card.isBlacklisted());
    EXPECT_NE(card, listed);
  }
  EXPECT_FALSE(GraphicsCard().isBlacklisted());
  // Three empty parts joined by two blanks.
  EXPECT_EQ(GraphicsCard().toString(), "  ");
}

// No test in this program creates a window, so there is no graphics card to ask about; the second
// call must agree with the first.
TEST(GraphicsCard, beforeAnyWindowItIsTheEmptyCardForGood) {
  EXPECT_EQ(GraphicsCard::current(), GraphicsCard());
  EXPECT_EQ(GraphicsCard::current(), GraphicsCard());
}

}  // namespace
}  // namespace hardware
