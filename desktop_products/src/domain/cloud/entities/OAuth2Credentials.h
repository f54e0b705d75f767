#pragma once

// What a password sign-in needs from the user: name and password (the
// authentication service adds the edition's client id). A plain record;
// never logged or stored.

#include <QString>

namespace cloud::entities {

struct OAuth2Credentials {
  QString username;
  QString password;
};

}  // namespace cloud::entities
