#include "domain/login/services/QmlRegistrator.h"

#include <QtQml>

#include "domain/login/services/LoginManager.h"

namespace login {

void QmlRegistrator::registerTypes() {
  qmlRegisterAnonymousType<LoginManager>("com.velmora.Backend", 1);
}

}  // namespace login
