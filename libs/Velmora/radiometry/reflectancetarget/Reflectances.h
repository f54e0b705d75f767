#pragma once

#include "Velmora/radiometry/optical/Reflectances.h"

namespace velmora::reflectancetarget {

using radiometry::optical::ReflectanceFunction;
using radiometry::optical::Reflectances;
using radiometry::optical::ReflectanceTable;

}  // namespace velmora::reflectancetarget
