#pragma once

// The contact details a user puts on customised PDF reports: name, address,
// e-mail address, phone number and the file name of their logo. A plain value
// object for QML; UserStaticDataController loads and stores it. These are the
// user's personal data: they are never logged.

#include <QJsonObject>
#include <QObject>
#include <QString>

class UserContactDetails : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
  Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
  Q_PROPERTY(QString emailAddress READ emailAddress WRITE setEmailAddress NOTIFY dataChanged)
  Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY dataChanged)
  Q_PROPERTY(bool empty READ empty NOTIFY dataChanged)

 public:
  explicit UserContactDetails(QObject* parent = nullptr);

  // Each setter stores and signals only a changed value.
  const QString& name() const { return m_name; }
  void setName(const QString& name);
  const QString& address() const { return m_address; }
  void setAddress(const QString& address);
  const QString& emailAddress() const { return m_emailAddress; }
  void setEmailAddress(const QString& emailAddress);
  const QString& phoneNumber() const { return m_phoneNumber; }
  void setPhoneNumber(const QString& phoneNumber);
  // A bare file name in the user's static-data folder.
  const QString& logoFileName() const { return m_logoFileName; }
  void setLogoFileName(const QString& logoFileName);

  // True when all five fields are empty.
  bool empty() const;

  // "logoFileName", "name", "address", "emailAddress", "phoneNumber".
  QJsonObject toJson() const;
  // Sets all five fields, without signals; a missing key or a value that is
  // not a string gives an empty field.
  void fromJson(const QJsonObject& json);

 signals:
  void dataChanged();
  void logoFileNameChanged();

 private:
  void setField(QString& field, const QString& value);

  QString m_logoFileName;
  QString m_name;
  QString m_address;
  QString m_emailAddress;
  QString m_phoneNumber;
};
