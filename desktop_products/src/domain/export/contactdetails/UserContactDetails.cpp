/*
 * Holds a user's contact details as strings, signals their changes and converts them to and from
 * JSON. The text setters share setField and emit dataChanged, while the logo file name has a
 * signal of its own. fromJson assigns the members directly and emits neither signal, so whoever
 * displays the values has to refresh after it.
 */
#include "domain/export/contactdetails/UserContactDetails.h"

namespace {

// toJson and fromJson share these keys; changing one makes stored values under the old key read as
// empty.
const QString kLogoFileName = QStringLiteral("logoFileName");
const QString kName = QStringLiteral("name");
const QString kAddress = QStringLiteral("address");
const QString kEmailAddress = QStringLiteral("emailAddress");
const QString kPhoneNumber = QStringLiteral("phoneNumber");

}  // namespace

UserContactDetails::UserContactDetails(QObject* parent) : QObject(parent) {}

void UserContactDetails::setField(QString& field, const QString& value) {
  // Setting an equal value emits nothing, so a view that writes back what it was just told causes
  // no loop.
  if (field == value) return;
  field = value;
  emit dataChanged();
}

void UserContactDetails::setName(const QString& name) { setField(m_name, name); }
void UserContactDetails::setAddress(const QString& address) { setField(m_address, address); }
void UserContactDetails::setEmailAddress(const QString& emailAddress) {
  setField(m_emailAddress, emailAddress);
}
void UserContactDetails::setPhoneNumber(const QString& phoneNumber) {
  setField(m_phoneNumber, phoneNumber);
}

void UserContactDetails::setLogoFileName(const QString& logoFileName) {
  if (m_logoFileName == logoFileName) return;
  m_logoFileName = logoFileName;
  emit logoFileNameChanged();
}

bool UserContactDetails::empty() const {
  return m_logoFileName.isEmpty() && m_name.isEmpty() && m_address.isEmpty() &&
         m_emailAddress.isEmpty() && m_phoneNumber.isEmpty();
}

QJsonObject UserContactDetails::toJson() const {
  // Empty fields are written too, as empty strings.
  return {{kLogoFileName, m_logoFileName},
          {kName, m_name},
          {kAddress, m_address},
          {kEmailAddress, m_emailAddress},
          {kPhoneNumber, m_phoneNumber}};
}

void UserContactDetails::fromJson(const QJsonObject& json) {
  // toString() of anything but a string is empty
  m_logoFileName = json.value(kLogoFileName).toString();
  // A missing key clears the field instead of keeping its earlier value.
  m_name = json.value(kName).toString();
  m_address = json.value(kAddress).toString();
  m_emailAddress = json.value(kEmailAddress).toString();
  m_phoneNumber = json.value(kPhoneNumber).toString();
}
