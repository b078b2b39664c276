/*
 * Turns a vertex and a fragment source into a linked GL program and passes values to its uniforms.
 * A build compiles both sources behind a version header, links them, and replaces the program held
 * only after the link succeeded, so a failed rebuild leaves the earlier one usable. The setters
 * write to whichever program is current, so `use` has to come before them.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

// GLSL wants #version ahead of all other code, so this goes in front of the body. ES fragment
// shaders have no default float precision, hence the extra lines there.
std::string header(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

// Returns 0 on failure with the log in `error`; otherwise the caller owns the shader and must
// delete it.
GLuint compile(GLenum stage, std::string_view body, bool gles, std::string& error) {
    std::string source = header(gles);
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(std::string_view vertexSource, std::string_view fragmentSource, bool gles,
                      std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, gles, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, gles, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders live on until their program is deleted, so giving them up here covers both
    // outcomes of the link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void GlProgram::use() const {
    glUseProgram(program_);
}

int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void GlProgram::set(int loc, int value) { glUniform1i(loc, value); }
void GlProgram::set(int loc, float value) { glUniform1f(loc, value); }
void GlProgram::set(int loc, const glm::vec2& v) { glUniform2fv(loc, 1, glm::value_ptr(v)); }
void GlProgram::set(int loc, const glm::vec3& v) { glUniform3fv(loc, 1, glm::value_ptr(v)); }
void GlProgram::set(int loc, const glm::vec4& v) { glUniform4fv(loc, 1, glm::value_ptr(v)); }
// GL_FALSE means no transposing: glm already stores matrices column by column, as GL reads them.
void GlProgram::set(int loc, const glm::mat3& m) { glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::set(int loc, const glm::mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::setArray(int loc, const glm::vec4* values, int count) {
    glUniform4fv(loc, count, glm::value_ptr(values[0]));
}

} // namespace eng
