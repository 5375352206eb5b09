// A linked OpenGL shader program with its uniform locations looked up once.
#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/math/Vector.h"

namespace Render {

class GlProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* name);

    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, const Engine::Vector2& value) {
        glUniform2f(Location(name), value.x, value.y);
    }
    void Set(const char* name, const Engine::Vector3& value) {
        glUniform3f(Location(name), value.x, value.y, value.z);
    }
    void Set(const char* name, const Engine::Vector4& value) {
        glUniform4f(Location(name), value.x, value.y, value.z, value.w);
    }
    void Set(const char* name, const Engine::Matrix4& value);

  private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace Render
