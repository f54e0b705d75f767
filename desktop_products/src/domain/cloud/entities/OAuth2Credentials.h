#pragma once

// What a password sign-in needs: the user's name and password and the
// edition's client identifier. A plain record; never logged or stored.

#include <QString>

namespace cloud::entities {

struct OAuth2Credentials {
  QString username;
  QString password;
  QString clientId;
};

}  // namespace cloud::entities
