#include "domain/login/services/QmlRegistrator.h"

#include <QtQml>

#include "domain/login/services/LoginManager.h"

// Outside any namespace, as Q_INIT_RESOURCE requires; the pages' resources
// live in a static library, whose initialiser nothing else would pull in.
static void initLoginPageResources() { Q_INIT_RESOURCE(login); }

namespace login {

void QmlRegistrator::registerTypes() {
  initLoginPageResources();
  qmlRegisterUncreatableType<LoginManager>("com.velmora.Backend", 1, 0, "LoginManager", QString());
}

}  // namespace login
