/*
 * Walks an annotation group geometry by geometry, reads the two parallel lists of attachment names
 * and paths, and hands each acceptable pair to the caller's callback. Nothing is collected or
 * opened here: the path check looks at the text alone, and the callback decides whether the walk
 * goes on.
 */
#include "domain/core/services/project/detail/AnnotationAttachments.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/utils/Log.h"
#include "domain/core/helpers/GeometryAttributes.h"

namespace projectService::detail {
namespace {

using helpers::serializers::Annotation;
using quarn::log::LogLevel;

// Splitting on both separators makes the answer the same on every platform: "a\..\b" has the
// element ".." and is refused, while "a..b" is one element and passes.
bool staysInFolder(const QString& path) {
  if (!QFileInfo(path).isRelative()) return false;
  static const QRegularExpression kSeparators("[/\\\\]");
  return !path.split(kSeparators).contains(QStringLiteral(".."));
}

}  // namespace

void forEachAttachment(const QString& annotationFilePath, const fileService::LatLngGroup& group,
                       const std::function<bool(const QString& name, const QString& path)>& visit) {
  for (const auto& geometry : group.geometries) {
    std::vector<std::string> names;
    std::vector<std::string> paths;
    if (!geometry::getAttributeAsStringVector(geometry, Annotation::ATTACHMENT_NAME, names) ||
        !geometry::getAttributeAsStringVector(geometry, Annotation::ATTACHMENT_PATH, paths)) {
      continue;
    }
    if (names.size() != paths.size()) {
      QUARN_LOG(LogLevel::ERROR) << "Attachments integrity in annotation file "
                                 << annotationFilePath.toStdString() << " is broken.";
    }
    // With three names and two paths, two pairs are visited.
    for (std::size_t i = 0; i < std::min(names.size(), paths.size()); ++i) {
      const QString path = QString::fromStdString(paths[i]);
      if (!staysInFolder(path)) {
        QUARN_LOG(LogLevel::WARNING)
            << "Annotation attachment " << paths[i] << " is not in data folder, unable to list it.";
        continue;
      }
      // Ends the whole walk, later geometries included.
      if (!visit(QString::fromStdString(names[i]), path)) return;
    }
  }
}

}  // namespace projectService::detail
