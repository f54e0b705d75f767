#include "Lower/src/Hidden.h"
