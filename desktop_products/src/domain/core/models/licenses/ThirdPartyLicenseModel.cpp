/*
 * Turns a folder of paired files into an in-memory list and serves it by row and role.
 * initialize() walks the XML files, lets readDescription() extract name and website, then reads
 * the text file with the same base name. An entry is appended only once both files have been read,
 * so a row is never half filled and a failure costs just that component.
 */
#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <optional>

#include "Common/utils/Log.h"

using quarn::log::LogLevel;

namespace {

struct Description {
  QString name;
  QString website;
};

// The first "license" element's first "name" and "website" children;
// nothing when the document has none. The whole document is read, so that a
// fault anywhere in it shows in `xml.hasError()`.
std::optional<Description> readDescription(QXmlStreamReader& xml) {
  std::optional<Description> description;
  while (!xml.atEnd() && !description) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("license")) continue;
    // Set before the children are read, so a "license" element without a name or website still
    // counts as found and leaves those strings empty.
    description.emplace();
    bool haveName = false;
    bool haveWebsite = false;
    // Ends at the closing tag of "license" or on an error. Each branch must consume its child
    // completely, or the next call would step into that child's own children.
    while (xml.readNextStartElement()) {
      if (!haveName && xml.name() == QLatin1String("name")) {
        description->name = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        haveName = true;
      } else if (!haveWebsite && xml.name() == QLatin1String("website")) {
        description->website =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        haveWebsite = true;
      } else {
        xml.skipCurrentElement();
      }
    }
  }
  while (!xml.atEnd()) xml.readNext();
  return description;
}

}  // namespace

ThirdPartyLicenseModel::ThirdPartyLicenseModel(QObject* parent, const QString& folder)
    : QAbstractListModel(parent), m_folder(folder) {}

void ThirdPartyLicenseModel::initialize() {
  const QDir folder(m_folder);
  // A missing folder yields no entries, so the list simply stays empty.
  for (const QFileInfo& xmlFile : folder.entryInfoList({"*.xml"})) {
    QFile file(xmlFile.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot read license xml file: " << xmlFile.filePath().toStdString();
      continue;
    }
    QXmlStreamReader xml(&file);
    const std::optional<Description> description = readDescription(xml);
    // Checked before the description, because a file can break after a good "license" element and
    // would otherwise be listed.
    if (xml.hasError()) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot read license xml file: " << xmlFile.filePath().toStdString();
      continue;
    }
    if (!description) {
      QUARN_LOG(LogLevel::ERROR) << "Incorrect xml licese file format" << xmlFile.filePath().toStdString();
      continue;
    }
    // Only the last suffix is dropped: "a.b.xml" leads to "a.b.txt".
    const QString textName = QString("%1/%2.txt").arg(m_folder, xmlFile.completeBaseName());
    QFile text(textName);
    if (!text.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot read license content file: " << textName.toStdString();
      continue;
    }
    const QByteArray bytes = text.readAll();
    // The text ends at the first NUL byte, if there is one.
    const int end = bytes.indexOf('\0');
    m_entries.append({description->name, QString::fromLatin1(end < 0 ? bytes : bytes.left(end)),
                      description->website});
  }
}

int ThirdPartyLicenseModel::rowCount(const QModelIndex&) const { return m_entries.size(); }

bool ThirdPartyLicenseModel::isIndexValid(const QModelIndex& index) const {
  // isValid() already rules out negative rows, so only the upper bound is left to compare.
  return index.isValid() && index.row() < m_entries.size();
}

QVariant ThirdPartyLicenseModel::data(const QModelIndex& index, int role) const {
  if (!isIndexValid(index)) return {};
  const Entry& entry = m_entries[index.row()];
  switch (role) {
    case Name:
      return entry.name;
    case WebsiteUrl:
      return entry.websiteUrl;
    case License:
      return entry.license;
    default:
      return {};
  }
}

QHash<int, QByteArray> ThirdPartyLicenseModel::roleNames() const {
  return {{Name, "name"}, {WebsiteUrl, "websiteUrl"}, {License, "license"}};
}
