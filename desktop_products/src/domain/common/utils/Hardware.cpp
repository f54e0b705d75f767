/*
 * Answers questions about the machine from OpenGL, /sys, /etc, the environment and the velmora
 * system readers. Helpers in the unnamed namespace fetch raw text, and functions in detail turn
 * most of it into results. Some answers are kept for the life of the process (graphics card,
 * architecture, start-up locale), while memory, processor counts and the machine id are read again
 * on each call. A source that cannot be read gives an empty text, from which the public functions
 * derive their fallback.
 */
#include "domain/common/utils/Hardware.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSysInfo>

#include <cstdlib>
#include <vector>

#include "Common/utils/Log.h"
#include "Velmora/sys/System.h"
#include "domain/common/utils/detail/LinuxFacts.h"

namespace hardware {
namespace {

using quarn::log::LogLevel;

// Cards whose drivers are known to fail the map's rendering.
const std::vector<GraphicsCard>& blacklist() {
  // Built on first use and then shared. A row matches only if the version text is equal too, so
  // the same card with another driver version is not on the list.
  static const std::vector<GraphicsCard> cards = {
      {"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749"},
      {"Intel", "Intel(R) HD Graphics P630", "4.5.0 - Build 22.20.16.4836"},
      {"Intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4836"}};
  return cards;
}

QString glString(QOpenGLFunctions* gl, GLenum name) {
  // glGetString returns null on an error, for example for an unknown name; that becomes an empty
  // text.
  const GLubyte* text = gl->glGetString(name);
  return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

GraphicsCard probeCard() {
  // This empty card is what current() then keeps, so a call made too early decides the answer for
  // the whole run.
  if (QGuiApplication::allWindows().isEmpty()) return GraphicsCard();
  QUARN_LOG(LogLevel::NOTICE) << "Acquiring graphics card information start ...";
  // An OpenGL context needs a surface to become current; an offscreen one serves without showing a
  // window.
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create()) {
    QUARN_LOG(LogLevel::ERROR)
        << "Failed to acquire graphics card information (QOpenGLContext::create() returned false)";
    return GraphicsCard();
  }
  if (!context.makeCurrent(&surface)) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to acquire graphics card information "
                                  "(QOpenGLContext::makeCurrent() returned false)";
    return GraphicsCard();
  }
  QOpenGLFunctions* gl = context.functions();
  // The strings can be read only while the context is current, so they are copied into the card
  // before doneCurrent().
  const GraphicsCard card(glString(gl, GL_VENDOR), glString(gl, GL_RENDERER),
                          glString(gl, GL_VERSION));
  context.doneCurrent();
  QUARN_LOG(LogLevel::NOTICE) << "Acquired graphics card information: Vendor: "
                              << card.vendor().toStdString()
                              << " Renderer: " << card.renderer().toStdString()
                              << " Version: " << card.version().toStdString();
  return card;
}

// A file that cannot be opened and an empty file give the same empty text; callers need not tell
// them apart.
QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The locale variables as the process received them: start-up sets LC_ALL
// to "C" for the libraries' number formatting, after which the user's
// choice could no longer be read.
struct LocaleAtStart {
  // getenv returns null for an unset variable, which becomes an empty text here, the same as a
  // variable set to nothing.
  QString lcAll = QString::fromLocal8Bit(std::getenv("LC_ALL"));
  QString lcMessages = QString::fromLocal8Bit(std::getenv("LC_MESSAGES"));
  QString lang = QString::fromLocal8Bit(std::getenv("LANG"));
};

const LocaleAtStart& localeAtStart() {
  // The first call takes the snapshot and later calls return it, so changes to the environment
  // after that are not seen. The constant below makes sure that this first call comes early.
  static const LocaleAtStart locale;
  return locale;
}

// Taken while the program is loaded, before `main` runs.
[[maybe_unused]] const bool kLocaleTaken = (localeAtStart(), true);

}  // namespace

GraphicsCard::GraphicsCard(const QString& vendor, const QString& renderer, const QString& version)
    : m_vendor(vendor), m_renderer(renderer), m_version(version) {}

GraphicsCard GraphicsCard::current() {
  // The initialiser runs once even if several threads call at the same time; the others wait for
  // the probe to end.
  static const GraphicsCard card = probeCard();
  return card;
}

bool GraphicsCard::operator==(const GraphicsCard& other) const {
  return m_vendor == other.m_vendor && m_renderer == other.m_renderer &&
         m_version == other.m_version;
}

QString GraphicsCard::toString() const { return m_vendor + ' ' + m_renderer + ' ' + m_version; }

bool GraphicsCard::isBlacklisted() const {
  for (const GraphicsCard& card : blacklist()) {
    if (card == *this) return true;
  }
  return false;
}

int logicalCPUsCount() {
  return static_cast<int>(velmora::sys::system::readCpuInfo().logicalCPUs);
}

int physicalCPUsCount() {
  QStringList ids;
  const QDir cpus("/sys/devices/system/cpu");
  // The digit in the pattern picks cpu0 or cpu17 but leaves out sibling folders such as cpufreq
  // and cpuidle.
  for (const QString& cpu : cpus.entryList({"cpu[0-9]*"}, QDir::Dirs)) {
    const QString id = readText(cpus.filePath(cpu + "/topology/physical_package_id"));
    // Processors without a readable package id are left out instead of counting as a package of
    // their own.
    if (!id.isEmpty()) ids << id;
  }
  // Three sources in turn: the package ids from /sys, then the count from readCpuInfo() if it is
  // above zero, and finally 1, so the result of the fallback is at least one package.
  if (const std::optional<int> count = detail::packageCount(ids)) return *count;
  const std::int64_t fromCpuInfo = velmora::sys::system::readCpuInfo().physicalCPUs;
  return fromCpuInfo > 0 ? static_cast<int>(fromCpuInfo) : 1;
}

std::uint64_t totalRAMBytes() { return velmora::sys::system::readMemInfo().totalBytes; }

std::uint64_t availableRAMBytes() { return velmora::sys::system::readMemInfo().availableBytes; }

QString cpuInfo() {
  return QStringLiteral("%1, cpus=%2, threads=%3")
      .arg(QString::fromStdString(velmora::sys::system::readCpuInfo().brand))
      .arg(physicalCPUsCount())
      .arg(logicalCPUsCount());
}

QString cpuArchitecture() {
  static const QString architecture = [] {
    const QString brand = QString::fromStdString(velmora::sys::system::readCpuInfo().brand);
    // A brand such as "Apple M1" is returned whole; otherwise Qt's name for the architecture is
    // used.
    return brand.startsWith("Apple") ? brand : QSysInfo::currentCpuArchitecture();
  }();
  return architecture;
}

QString osInfo() { return detail::osInfoFromOsRelease(readText("/etc/os-release")); }

QLocale::Language languageInfo() {
  // Uses the snapshot instead of the present environment, where LC_ALL may already have been
  // replaced by "C".
  const LocaleAtStart& locale = localeAtStart();
  const QString name = detail::localeName(locale.lcAll, locale.lcMessages, locale.lang);
  return name.isEmpty() ? QLocale::C : QLocale(name).language();
}

QString machineUuid() {
  // A missing file reaches the parser as an empty text; when the parser yields no UUID, the fixed
  // text takes its place.
  return detail::uuidFromMachineId(readText("/etc/machine-id")).value_or("unknown uuid");
}

}  // namespace hardware
