/*
 * Supplies the hidden start-up overrides for processing values and the singleton that holds them.
 * Each option is paired with a handler that parses its text, writes the result straight into the
 * helper's members and logs the change. Building the list changes no setting; a member changes
 * only when the caller runs a handler. Numeric texts pass one shared range check, and a rejected
 * text leaves the member as it was.
 */
#include "domain/import/helpers/CommandLineOptionsHelper.h"

#include <limits>

#include "Common/utils/Log.h"

namespace import::helpers {

namespace {

using quarn::log::LogLevel;

constexpr const char* kMedianRadius = "processing::dsm::medianRadius";
constexpr const char* kImageScale = "processing::densification::imageScale";
constexpr const char* kPointDensity = "processing::densification::pointDensity";
constexpr const char* kOcclusionCheck = "processing::stitching::enableOcclusionCheckForDsm";
constexpr const char* kFillHoles = "processing::stitching::fillOcclusionHoles";
constexpr const char* kImportFolder = "processing::importFolderPath";
constexpr const char* kWorkflow = "processing::workflowType";
// Upper bound for values stored in an int: the range check runs in 64 bits first, so the later
// narrowing cast cannot change the number.
constexpr qlonglong kMaxInt = std::numeric_limits<int>::max();
constexpr qlonglong kMaxLong = std::numeric_limits<qlonglong>::max();

// The third constructor argument is the value name, and giving one is what makes Qt treat the
// option as taking a value rather than as a bare switch. The option's own name serves for both.
QCommandLineOption hiddenOption(const char* name, const char* description,
                                const char* defaultValue) {
  QCommandLineOption option(QString::fromLatin1(name), QString::fromLatin1(description),
                            QString::fromLatin1(name), QString::fromLatin1(defaultValue));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

void logSetting(const char* name, const std::string& value) {
  QUARN_LOG(LogLevel::NOTICE) << "CommandLineOptionsHelper: setting " << name << " to " << value;
}

// The value as a whole number from `minimum` to `maximum`; empty, with a
// WARNING naming the option and the value kept, for any other text.
std::optional<qlonglong> wholeNumber(const char* name, const QString& text, qlonglong minimum,
                                     qlonglong maximum, const std::string& kept) {
  // toLongLong returns 0 for text it cannot parse or that overflows 64 bits, so the flag is needed
  // to tell a failure from a typed 0. For the radius, whose minimum is 0, "abc" would otherwise be
  // accepted as 0.
  bool parsed = false;
  const qlonglong value = text.toLongLong(&parsed);
  if (parsed && value >= minimum && value <= maximum) return value;
  QUARN_LOG(LogLevel::WARNING) << "CommandLineOptionsHelper: " << name << " \""
                               << text.toStdString() << "\" is not a whole number from " << minimum
                               << " to " << maximum << "; keeping " << kept;
  return std::nullopt;
}

// The flags' rule: a text that is not a whole number counts as 0.
bool flagValue(const QString& text) { return text.toLongLong() != 0; }

}  // namespace

CommandLineOptionsHelper& CommandLineOptionsHelper::instance() {
  // The object is deliberately reached through a pointer: no destructor runs at exit, so the this
  // captured by the handlers stays valid for as long as they exist.
  static CommandLineOptionsHelper* const helper = new CommandLineOptionsHelper;
  return *helper;
}

CommandLineOptionsHelper::Options CommandLineOptionsHelper::getCommandLineOptions() {
  // Wraps a single-text function as a list handler. The emptiness test must come first, since
  // first() requires a non-empty list; further values are ignored.
  const auto withFirstValue = [](std::function<void(const QString&)> apply) {
    return [apply = std::move(apply)](const QStringList& values) {
      if (!values.isEmpty()) apply(values.first());
    };
  };
  Options options;
  options.append({hiddenOption(kMedianRadius, "the median filter kernel radius", "2"),
                  withFirstValue([this](const QString& text) {
                    // The member is 64 bits wide, so the full range is allowed and no cast
                    // follows. With the initial radius of 2, "0" stores 0, while "-1" and "2.5"
                    // log a warning and leave 2.
                    const auto radius = wholeNumber(kMedianRadius, text, 0, kMaxLong,
                                                    std::to_string(m_dsm.medianFilterRadius));
                    if (!radius) return;
                    m_dsm.medianFilterRadius = *radius;
                    logSetting(kMedianRadius, std::to_string(*radius));
                  })});
  options.append(
      {hiddenOption(kImageScale, "Sets the highest resolution image that will be used for matching",
                    ""),
       withFirstValue([this](const QString& text) {
         // The scale is optional and starts unset, so it must be tested before it is dereferenced
         // for the warning text.
         const std::string kept = m_densification.imageScale
                                      ? std::to_string(*m_densification.imageScale)
                                      : std::string("no value");
         const auto scale = wholeNumber(kImageScale, text, 1, kMaxInt, kept);
         if (!scale) return;
         m_densification.imageScale = static_cast<int>(*scale);
         logSetting(kImageScale, std::to_string(*scale));
       })});
  options.append(
      {hiddenOption(kPointDensity,
                    "cell size in pixels we require at least a point to reproject into.", ""),
       withFirstValue([this](const QString& text) {
         const auto density = wholeNumber(kPointDensity, text, 1, kMaxInt,
                                          std::to_string(m_densification.pointDensity));
         if (!density) return;
         m_densification.pointDensity = static_cast<int>(*density);
         logSetting(kPointDensity, std::to_string(*density));
       })});
  options.append({hiddenOption(kOcclusionCheck, "Setting enableOcclusionCheckForDsm to 0/1", "0"),
                  withFirstValue([this](const QString& text) {
                    // Any non-zero number switches the check on: "1" and "-1" give true, "0" and
                    // "yes" give false. The log shows the resulting state, not the text typed.
                    m_enableOcclusionCheckForDsm = flagValue(text);
                    logSetting(kOcclusionCheck, m_enableOcclusionCheckForDsm ? "1" : "0");
                  })});
  options.append({hiddenOption(kFillHoles, "Setting fillOcclusionHoles to 0/1", "0"),
                  withFirstValue([this](const QString& text) {
                    m_fillOcclusionHoles = flagValue(text);
                    logSetting(kFillHoles, m_fillOcclusionHoles ? "1" : "0");
                  })});
  options.append({hiddenOption(kImportFolder,
                               "Setting import folder path, path should start with file:// ", ""),
                  withFirstValue([this](const QString& text) {
                    // Stored exactly as given; neither the prefix nor the existence of the path is
                    // checked here.
                    m_importFolderPath = text;
                    logSetting(kImportFolder, text.toStdString());
                  })});
  options.append(
      {hiddenOption(kWorkflow, "Setting workflowType, possible values fast/accurate", "fast"),
       withFirstValue([this](const QString& text) {
         // The match is exact and case-sensitive: only "fast" selects FAST, and every other text
         // selects ACCURATE.
         m_workflowType = text == QLatin1String("fast")
                              ? ProcessingSettings::WorkFlowType::FAST
                              : ProcessingSettings::WorkFlowType::ACCURATE;
         logSetting(kWorkflow, text.toStdString());
       })});
  return options;
}

}  // namespace import::helpers
