/*
 * Compiles a vertex and a fragment shader, links them into one GL program and hands it back in an
 * owning object. create() runs the stages in order and stops at the first failure, leaving the GL
 * log in error and releasing what was made so far. A caller makes the program current with use()
 * before setting uniforms at the locations uniform() returns.
 */
#include "kit/gpu/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "kit/gpu/GlContext.h"

namespace kit::gpu {

namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 without a log; one zeroed byte then
    // gives an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    if (program)
        glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    else
        glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return std::string(log.data());
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader compile failed: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram>
ShaderProgram::create(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) return nullptr;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    p->program_ = glCreateProgram();
    glAttachShader(p->program_, vs);
    glAttachShader(p->program_, fs);
    // Attribute bindings take effect at the link, so they must come before it.
    glBindAttribLocation(p->program_, 0, "aPosition");
    glBindAttribLocation(p->program_, 1, "aTexCoord");
    glBindAttribLocation(p->program_, 2, "aColor");
    glLinkProgram(p->program_);
    // Attached shaders are only marked here; GL frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p->program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader link failed: " + infoLog(p->program_, true);
        // The destructor of p deletes the program that failed to link.
        return nullptr;
    }
    return p;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0 && glContextCurrent()) glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

} // namespace kit::gpu
