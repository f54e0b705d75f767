#pragma once

// The translation context of the report page builders. Call sites mark their
// texts with QT_TRANSLATE_NOOP("exportLayersPdf", ...), so that lupdate finds
// them.

#include <QCoreApplication>
#include <QString>

namespace exportLayersPdf {

inline QString trPdf(const char* text, int n = -1) {
  return QCoreApplication::translate("exportLayersPdf", text, nullptr, n);
}

}  // namespace exportLayersPdf
