// A byte offset into the bound buffer in the pointer form OpenGL's attribute calls take.
#pragma once

#include <cstddef>

namespace Render {

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the GL API's form
}

}  // namespace Render
