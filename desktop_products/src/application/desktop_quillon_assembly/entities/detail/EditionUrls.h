#pragma once

#include <QString>
#include <QUrl>

// How the editions turn the build's address settings into pages.
namespace application::edition {

// The page of a build setting; empty when the setting is.
QUrl page(const char* setting);
// `url` with its host replaced by `host`, unless either is empty: an empty
// staging host leaves the production address.
QUrl onHost(QUrl url, const QString& host);
// `url` with the query item naming the edition's sign-up flow; empty when
// `url` is.
QUrl withSignUpFlow(QUrl url, const QString& flow);
// The account service's sign-up page of the build for `flow`, on the staging
// host when `staging`.
QUrl signUpPage(const QString& flow, bool staging);

}  // namespace application::edition
