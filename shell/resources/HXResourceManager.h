// The in-house short name for the asset cache.
#pragma once

#include "shell/resources/ResourceManager.h"

class HXResourceManager : public HXUL::Manager::ResourceManager {};
