#pragma once
#include "Lower/src/Hidden.h"
