#include "Lower/include/lower/Api.h"
#include "Hidden.h"
