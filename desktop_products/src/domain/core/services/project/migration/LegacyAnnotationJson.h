#pragma once

// One annotation file read for the legacy import, converted in memory when
// it is in the obsolete format (1.5 and older: a non-empty "features" whose
// first feature has "attachments").

#include <QJsonObject>
#include <QString>

struct LegacyAnnotationJson {
  QJsonObject object;
  bool converted = false;  // it was obsolete and `object` is the current form
  bool readable = false;   // the file held a JSON object
};

// Obsolete files become a "FeatureCollection" of the features that have
// both "attachments" and "properties", each with the attachments' names and
// paths as two lists in its properties; other top-level keys are dropped.
// A current file comes back as it is; an unreadable one unreadable.
LegacyAnnotationJson convertLegacyAnnotationJson(const QString& path);
