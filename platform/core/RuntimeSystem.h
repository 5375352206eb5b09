// The former name of RuntimeService, kept while code written against it is moved over.
#pragma once

#include "platform/core/RuntimeService.h"

namespace Engine {

using RuntimeSystem = RuntimeService;

}  // namespace Engine
