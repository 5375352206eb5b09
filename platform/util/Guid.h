// Random identifiers (version 4) in the standard 36-character text form.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

class Guid {
  public:
    // The all-zero identifier.
    Guid() = default;

    // Drawn from the device's entropy source, never from the seeded game generator,
    // so seeding a run does not make every install share one id.
    // After SeedIdentifiers, drawn from their own seeded sequence instead.
    static Guid NewGuid();
    // A repeatable run (--seed) writes the same ids every time. A sequence of its own: the game's draws
    // stay what they are without it. Set before the runtime starts, every runtime after starts from it.
    static void SeedIdentifiers(std::uint32_t seed);

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hexadecimal.
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

    friend bool operator==(const Guid&, const Guid&) = default;

  private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine
