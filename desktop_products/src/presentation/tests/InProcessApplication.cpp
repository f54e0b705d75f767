#include "presentation/tests/InProcessApplication.h"

#include <QFile>
#include <QProcess>
#include <QResource>

namespace presentation::testing {

QString trustTestAuthority(const QString& certificate, const QString& folder) {
  QFile qrc(folder + "/authority.qrc");
  if (!qrc.open(QIODevice::WriteOnly)) return "cannot write " + qrc.fileName();
  qrc.write(QStringLiteral("<RCC><qresource prefix=\"/certs\"><file alias=\"cloud-test-server.pem\">"
                           "%1</file></qresource></RCC>\n")
                .arg(certificate)
                .toUtf8());
  qrc.close();
  const QString compiled = folder + "/authority.rcc";
  if (QProcess::execute(QStringLiteral(QUARN_RCC), {"-binary", qrc.fileName(), "-o", compiled}) != 0) {
    return QStringLiteral("rcc failed");
  }
  if (!QResource::registerResource(compiled)) return "cannot register " + compiled;
  if (!QFile::exists(":/certs/cloud-test-server.pem")) return QStringLiteral("authority not mounted");
  return {};
}

bool maskWhiteCollar(const QString& orthomosaic) {
  const QString masked = orthomosaic + ".masked.tif";
  return QProcess::execute(QStringLiteral("nearblack"),
                           {"-q", "-white", "-near", "16", "-setalpha", "-o", masked,
                            orthomosaic}) == 0 &&
         QFile::remove(orthomosaic) && QFile::rename(masked, orthomosaic);
}

}  // namespace presentation::testing
