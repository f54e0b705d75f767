#pragma once

// The names a legacy project file gives for its files are outside input:
// they are accepted only when they stay inside the legacy Data folder.

#include <QString>

#include <optional>

namespace projectMigration::detail {

// The absolute path of `name` inside `folder` when it resolves there: no
// empty or absolute name, no ".." element, and no link (of the path or of
// one of its existing folders) that leads out. Names of missing files are
// accepted on the same terms.
std::optional<QString> pathInside(const QString& folder, const QString& name);

// `name` made usable as one folder name: separators and characters that
// some file systems refuse become "_", leading and trailing dots and blanks
// go; "Project" when nothing is left.
QString safeFolderName(const QString& name);

}  // namespace projectMigration::detail
