#pragma once

// How a request to the cloud service ended.

namespace cloud {

enum class GenericStatus : int {
  SUCCESS = 0,
  AUTHENTICATION_ERROR = 1,  // the service refused the token (401, 403)
  NETWORK_ERROR = 2,         // nothing usable came back: no connection, a drop, a timeout
  SSL_ERROR = 3,             // the peer was not one of the trusted authorities'
  JSON_ERROR = 4,
  CANCELED = 5,
  OTHER_ERROR = 6  // any other answer of the service (a 500, ...)
};

}  // namespace cloud
