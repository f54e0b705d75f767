#include "Lower/include/lower/Api.h"
#include "Lower/src/Hidden.h"
#include "../Lower/detail/Inner.h"
