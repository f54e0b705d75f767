#include "Lower/include/lower/Api.h"
#include "Lower/src/Hidden.h"
