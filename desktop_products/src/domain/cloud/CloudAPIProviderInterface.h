#pragma once

#include <memory>

#include "domain/cloud/CommonAPI.h"

namespace cloud::interfaces {

// Gives the parts of the application the cloud service's request groups.
class CloudAPIProviderInterface {
 public:
  virtual ~CloudAPIProviderInterface() = default;
  virtual std::shared_ptr<api::CommonAPI> getCommonAPI() = 0;
};

}  // namespace cloud::interfaces
