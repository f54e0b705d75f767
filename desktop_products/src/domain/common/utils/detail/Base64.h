#pragma once

#include <QByteArray>

#include <string>

namespace protector::detail {

// Base64 decoded leniently, as Qt's QByteArray::fromBase64 does by default:
// every character outside the alphabet ("=" included) is skipped and the
// bits are taken as they come, so both give the same bytes for any text.
// Qt's decoder tests each character against the alphabet's ranges in turn,
// which on ciphertext (random characters) costs more than the cipher does;
// libb64 looks each one up in a table.
std::string lenientBase64Decode(const QByteArray& text);

}  // namespace protector::detail
