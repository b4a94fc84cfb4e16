#pragma once

#include <memory>
#include <string>

namespace kit::gpu {

// A linked GLSL 330 core program from vertex and fragment sources. Vertex inputs
// aPosition, aTexCoord and aColor are bound to attribute locations 0, 1 and 2.
class ShaderProgram {
public:
    // Returns null and fills error with the compiler or linker log on failure.
    static std::unique_ptr<ShaderProgram> create(const char* vertexSource,
                                                 const char* fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    int uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    ShaderProgram() = default;
    unsigned program_ = 0;
};

} // namespace kit::gpu
