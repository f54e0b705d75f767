#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"
