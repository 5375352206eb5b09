// Test entry point: quiet debug lines so failures stand out; captures still see every line.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
