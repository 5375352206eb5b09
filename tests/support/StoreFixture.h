// Test fixture that installs a fresh in-memory key-value store as the current one.
#pragma once

#include <gtest/gtest.h>

#include "platform/store/KeyValueStore.h"

namespace TestSupport {

class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture() { Engine::KeyValueStore::SetCurrent(&_store); }
    ~StoreFixture() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    Engine::KeyValueStore& Store() { return _store; }

  private:
    Engine::KeyValueStore _store;
};

}  // namespace TestSupport
