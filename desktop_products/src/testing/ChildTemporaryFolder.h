#pragma once

// The temporary folder (TMPDIR) of a test's child process that ends without
// running destructors (std::_Exit, a signal): what its run of the test makes
// there (the fixture's folders, its isolated user folders) goes with this
// folder, which is removed when the object goes. Keep the object until the
// child has ended.

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace desktop::testing {

class ChildTemporaryFolder {
 public:
  // `environment` with TMPDIR naming this folder.
  QProcessEnvironment environment(
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) const {
    environment.insert(QStringLiteral("TMPDIR"), m_folder.path());
    return environment;
  }

 private:
  QTemporaryDir m_folder;
};

}  // namespace desktop::testing
