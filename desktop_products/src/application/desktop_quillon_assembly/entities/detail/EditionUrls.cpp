/*
 * signUpPage feeds a build setting through page, onHost and withSignUpFlow in turn; an empty
 * setting stays an empty URL through all three.
 */
#include "application/desktop_quillon_assembly/entities/detail/EditionUrls.h"

#include <QUrlQuery>

#include "application/desktop_quillon_assembly/entities/detail/BuildSettings.h"

namespace application::edition {

QUrl page(const char* setting) { return QUrl(QString::fromUtf8(setting)); }

QUrl onHost(QUrl url, const QString& host) {
  if (!url.isEmpty() && !host.isEmpty()) url.setHost(host);
  return url;
}

QUrl withSignUpFlow(QUrl url, const QString& flow) {
  if (url.isEmpty()) return url;
  // Items already in the query are kept: "?lang=en" with flow "quillon" becomes
  // "?lang=en&flow=quillon".
  QUrlQuery query(url);
  query.addQueryItem(QStringLiteral("flow"), flow);
  url.setQuery(query);
  return url;
}

QUrl signUpPage(const QString& flow, bool staging) {
  const QString host = staging ? QString::fromUtf8(build::kAccountStagingHost) : QString();
  return withSignUpFlow(onHost(page(build::kAccountSignUpUrl), host), flow);
}

}  // namespace application::edition
