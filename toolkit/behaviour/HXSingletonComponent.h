// The in-house short name for the surviving singleton base, so game managers can derive from it.
#pragma once

#include "toolkit/behaviour/SingletonComponent.h"

template <class T>
class HXSingletonComponent : public HXUL::Behaviour::SingletonComponent<T> {
  protected:
    HXSingletonComponent() = default;
};
