// The user's contact details of customised PDF reports ("cd.dat" in the user's static-data
// folder) as the details controller loads them. An input named "*.json" is the details' JSON
// text, stored inside a valid envelope of the settings protector, so that its mutants reach the
// decoding of the details; any other input is "cd.dat" itself, envelope and all.
//
// Besides the harness's faults, the child aborts when the logo path the reports read lies
// outside the user's folder, and when forgetting the logo deletes a file outside it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <cstdlib>
#include <iostream>
#include <string>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/export/contactdetails/UserStaticDataController.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
namespace {

// A logo the details may name, in the user's folder.
const QString kLogoName = QStringLiteral("logo_fuzz.png");
// Files outside the user's folder that the seeds name.
const QString kOutsideName = QStringLiteral("outside.png");

[[noreturn]] void fault(const QString& what) {
  std::cerr << "contact details: " << what.toStdString() << std::endl;
  std::abort();
}

QByteArray storedFile(const QByteArray& details) {
  const QJsonObject stored{{"info", QString::fromUtf8(EncryptionUtils::encryptToBase64(details))}};
  return QJsonDocument(stored).toJson();
}

// The platform's local data folder, which settings without an override give.
QString appLocalDataFolder() {
  application::testing::MemorySettings none;
  return application::paths::Folders(none).appLocalDataFolder();
}

QString userFolder(const QString& userId) {
  return application::paths::userStaticDataFolder(userId, appLocalDataFolder());
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size()) {
    fault("cannot write " + path);
  }
}

QByteArray fileContent(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files outside a user's folder that the seeds name: beside it, two levels up (shared by
// all children) and in the home folder (by its absolute path).
QStringList outsideFiles(const QString& folder) {
  return {QDir::cleanPath(folder + "../" + kOutsideName),
          QDir::cleanPath(folder + "../../" + kOutsideName), QDir::homePath() + '/' + kOutsideName};
}

void checkLogoPathInside(const UserStaticDataController& controller, const QString& folder) {
  const QString url = controller.logoFilePath();
  if (url.isEmpty()) return;
  const QString path = QDir::cleanPath(QUrl(url).toLocalFile());
  const QFileInfo logo(path);
  if (logo.absolutePath() != QDir::cleanPath(folder) ||
      logo.canonicalPath() != QFileInfo(folder).canonicalFilePath()) {
    fault("logo path outside the user's folder: " + url);
  }
}

void readDetails(const std::string& path) {
  const QString userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString folder = userFolder(userId);
  const QByteArray input = fileContent(path);
  writeFile(folder + "cd.dat",
            QString::fromStdString(path).endsWith(".json") ? storedFile(input) : input);
  writeFile(folder + kLogoName, "logo");
  const QStringList outside = outsideFiles(folder);
  writeFile(outside.front(), "beside the user's folder");
  {
    UserStaticDataController controller;
    controller.setAppLocalDataFolder(appLocalDataFolder());
    if (!controller.setUserId(userId)) fault("user id refused");
    checkLogoPathInside(controller, folder);
    controller.deleteLogoFile();
    for (const QString& file : outside) {
      if (!QFileInfo(file).isFile()) fault("forgetting the logo deleted " + file);
    }
  }
  QDir(QFileInfo(outside.front()).absolutePath()).removeRecursively();
}

QByteArray detailsText(const QString& logoName, const QString& name) {
  return QJsonDocument(QJsonObject{{"logoFileName", logoName},
                                   {"name", name},
                                   {"address", "12 Harbour Row\nBrighton BN1 1AA"},
                                   {"emailAddress", "ada.quillfeather@example.test"},
                                   {"phoneNumber", "+44 1273 000000"}})
      .toJson();
}

}  // namespace

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  // The files shared by the children, made before any is forked.
  const QString sharedFolder = userFolder(QUuid::createUuid().toString(QUuid::WithoutBraces));
  const QStringList outside = outsideFiles(sharedFolder);
  for (const QString& file : outside.mid(1)) writeFile(file, "outside every user's folder");
  const QString absoluteOutside = outside.back();

  Target target;
  target.text = true;
  target.seeds = {
      {{"cd.dat", storedFile(detailsText(kLogoName, "Ada Quillfeather")).toStdString()}},
      {{"cd.dat", storedFile(detailsText("../" + kOutsideName, QString::fromUtf8("Zoë Ørsted")))
                      .toStdString()}},
      {{"details.json", detailsText(kLogoName, "Ada Quillfeather").toStdString()}},
      {{"details.json",
        detailsText("../" + kOutsideName, QString::fromUtf8("Zoë Ørsted")).toStdString()}},
      {{"details.json", detailsText("../../" + kOutsideName, "\t\"quoted\"\\").toStdString()}},
      {{"details.json", detailsText(absoluteOutside, "").toStdString()}},
      {{"details.json",
        detailsText("..\\" + kOutsideName, QString(2, QChar(0xFFFD))).toStdString()}},
      {{"details.json",
        R"({"logoFileName": "..", "name": 42, "address": null, "emailAddress": ["a", "b"],
 "phoneNumber": {"number": "+44"}, "name": "second", "logoFileName": "logo_fuzz.png\u0000/x"})"}},
  };
  target.read = readDetails;
  // The controller never throws for the file's content: what it cannot read gives empty details.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
