#pragma once

// Small helpers of the store's tests: a temporary record folder per test, raw
// file access, and a reader of record files that is independent of the store.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace json_storage::testing {

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Element {
  QString member;
  QJsonObject record;
};

// The elements of a record file, each record decoded from Base64 (or taken as
// it is with `base64` false). An element that does not decode gives an empty
// record.
inline std::vector<Element> decodeRecordFile(const QString& path, bool base64 = true) {
  std::vector<Element> elements;
  for (const QJsonValue& value : QJsonDocument::fromJson(readFile(path)).array()) {
    const QJsonObject wrapper = value.toObject();
    if (wrapper.isEmpty()) continue;
    const QByteArray text = wrapper.constBegin().value().toString().toUtf8();
    elements.push_back({wrapper.constBegin().key(),
                        QJsonDocument::fromJson(base64 ? QByteArray::fromBase64(text) : text).object()});
  }
  return elements;
}

// A record file of hand-made elements: member name and element value.
inline QByteArray recordFileText(const std::vector<std::pair<QString, QJsonValue>>& elements) {
  QJsonArray array;
  for (const auto& [member, value] : elements) array.append(QJsonObject{{member, value}});
  return QJsonDocument(array).toJson();
}

inline QString encoded(const QJsonObject& record) {
  return QString::fromUtf8(QJsonDocument(record).toJson().toBase64());
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

  QString root() const { return m_root.path(); }
  QString folder() const { return root() + "/DB"; }
  QString path(const QString& name) const { return folder() + "/" + name; }
  QString backupPath(const QString& name) const { return folder() + "/." + name + ".backup"; }
  QStringList entries() const {
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

 private:
  QTemporaryDir m_root;
};

}  // namespace json_storage::testing
