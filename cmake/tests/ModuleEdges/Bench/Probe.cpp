#include <Lower/detail/Inner.h>

#include <vector>

#include "Lower/include/lower/Api.h"
#include "Lower/src/Hidden.h"
