#include "Lower/include/lower/Api.h"
#include "Missing/Header.h"
