/*
 * Decides whether a name read from a project may be used as a path, and turns project names into
 * folder names. pathInside first checks the text of the name, then where the path really leads on
 * disk, since a link can leave the folder without any "..". The answer holds for the moment of the
 * call only.
 */
#include "domain/core/services/project/migration/detail/LegacyPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace projectMigration::detail {

namespace {

bool isWithin(const QString& path, const QString& root) {
  // The added "/" keeps "/a/Data2" from passing as part of "/a/Data".
  return path == root || path.startsWith(root + "/");
}

// The canonical form of the deepest part of `path` that exists.
QString canonicalExistingPart(QString path) {
  while (!path.isEmpty()) {
    const QFileInfo info(path);
    // exists() is false for a dangling link, so isSymLink() stops the climb there instead of
    // moving on to its harmless-looking parent.
    if (info.exists() || info.isSymLink()) return info.canonicalFilePath();
    const QString parent = info.path();
    if (parent == path) break;
    path = parent;
  }
  return {};
}

}  // namespace

std::optional<QString> pathInside(const QString& folder, const QString& name) {
  if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QChar('\0'))) return {};
  // Backslashes count as separators on each platform, and ".." is refused even where it would
  // cancel out, as in "sub/..".
  for (const QString& part : QString(name).replace('\\', '/').split('/')) {
    if (part == "..") return {};
  }
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty()) return {};
  const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString path = QDir::cleanPath(base + "/" + name);
  if (path == base || !isWithin(path, base)) return {};
  const QString real = canonicalExistingPart(path);
  // A dangling link has no canonical form: refused, since it could be made
  // to lead anywhere.
  if (real.isEmpty() || !isWithin(real, root)) return {};
  // An existing path must not be a link back to the folder itself. For a missing file directly
  // inside, `real` equals `root` and is accepted.
  if (QFileInfo::exists(path) && real == root) return {};
  return path;
}

QString safeFolderName(const QString& name) {
  static const QRegularExpression refused(R"([/\\:*?"<>|\x00-\x1f])");
  QString safe = QString(name).replace(refused, "_").trimmed();
  // Trimming can bare another dot, hence the loop: ". .x" becomes ".x", then "x".
  while (safe.startsWith('.') || safe.endsWith('.')) {
    safe = (safe.startsWith('.') ? safe.mid(1) : safe.chopped(1)).trimmed();
  }
  return safe.isEmpty() ? QStringLiteral("Project") : safe;
}

}  // namespace projectMigration::detail
