// Fuzzes the stage file reader: any text either builds a stage or is refused with a DataError.
#include <cstdint>
#include <string>

#include "platform/core/Debug.h"
#include "platform/util/DataError.h"
#include "stage_construction/files/StageFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    try {
        Assets::MainGame::InGame::Stages::StageFileReader::Read(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const Engine::DataError&) {
    }
    return 0;
}
