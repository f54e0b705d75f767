#pragma once

// Facts about the machine the application runs on, for the crash reports,
// the usage events, the default language, the processing-time estimate and
// the application identifier. No query throws or reports an error: each falls
// back to the value its comment names.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace hardware {

// The OpenGL strings of the graphics card and its driver.
class GraphicsCard {
 public:
  GraphicsCard() = default;
  GraphicsCard(const QString& vendor, const QString& renderer, const QString& version);

  // The card of this machine, probed once on the first call and kept for the
  // life of the process. Before the application has a window it is the empty
  // card (three empty texts) without any probing, and stays so: make the
  // first call on the GUI thread once the main window exists. Later calls may
  // come from any thread.
  static GraphicsCard current();

  // Exact comparison of the three texts.
  bool operator==(const GraphicsCard& other) const;
  bool operator!=(const GraphicsCard& other) const { return !(*this == other); }
  // Vendor, renderer and version joined by single blanks.
  QString toString() const;
  // Whether a row of the built-in list of cards with known faults equals
  // this one in all three texts; the empty card never is.
  bool isBlacklisted() const;

  const QString& vendor() const { return m_vendor; }
  const QString& renderer() const { return m_renderer; }
  const QString& version() const { return m_version; }

 private:
  QString m_vendor;    // GL_VENDOR
  QString m_renderer;  // GL_RENDERER
  QString m_version;   // GL_VERSION, which carries the driver's version
};

// Hardware threads.
int logicalCPUsCount();
// Processor packages (distinct physical package ids of the processors); 1
// on a single-chip machine whatever its core count.
int physicalCPUsCount();
// Physical memory in bytes.
std::uint64_t totalRAMBytes();
// Free, inactive and half the active memory in bytes.
std::uint64_t availableRAMBytes();
// "<brand>, cpus=<packages>, threads=<threads>".
QString cpuInfo();
// The processor brand when it begins with "Apple", else Qt's architecture
// name (x86_64); computed once.
QString cpuArchitecture();
// The system's name, a blank and its version (NAME and VERSION_ID of
// /etc/os-release); a single blank when neither can be read.
QString osInfo();
// The language of the user's locale as the process received it in LC_ALL,
// LC_MESSAGES or LANG (taken when the program is loaded, before start-up sets
// LC_ALL to "C"); QLocale::C when none names a locale.
QLocale::Language languageInfo();
// The machine identifier (/etc/machine-id) as a 36-character UUID text, or
// "unknown uuid". Read anew on every call.
QString machineUuid();

}  // namespace hardware
