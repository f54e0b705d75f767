#pragma once
#include "../detail/Inner.h"
