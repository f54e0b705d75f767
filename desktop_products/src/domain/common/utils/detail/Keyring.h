#pragma once

// The desktop keyring (a Secret Service on the session bus) through
// QtKeychain, asked synchronously: each job runs on a short-lived thread of
// its own, so that the caller's thread processes no events while it waits.

#include <QByteArray>
#include <QString>

#include <optional>

namespace protector::detail {

// Whether a Secret Service is registered on the session bus; false without
// a session bus or an application object.
bool secretServiceRuns();

// The secret stored under `service` and `key`; empty when there is none or
// the keyring fails (with a WARNING line naming the keyring's error).
std::optional<QByteArray> readSecret(const QString& service, const QString& key);

// Stores the secret; false, with a WARNING line, when the keyring fails.
bool writeSecret(const QString& service, const QString& key, const QByteArray& secret);

}  // namespace protector::detail
