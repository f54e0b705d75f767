#pragma once

// The two file groups a scan records, and whether a statistics text names
// its file type. Exposed to QML as "ScanImages".

#include <QObject>

namespace scanImages {
Q_NAMESPACE

enum class ScannedImageType { NONE = 0, TIF = 1, JPG = 2, MIXED = 3 };
Q_ENUM_NS(ScannedImageType)

enum class ShowFileType { SHOW = 0, NOT_SHOW = 1 };
Q_ENUM_NS(ShowFileType)

}  // namespace scanImages
