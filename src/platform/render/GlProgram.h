#pragma once

#include <string>
#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

/// A linked vertex and fragment shader pair. The sources carry no #version line: the program
/// puts "330 core" or "300 es" in front, so one source serves desktop GL and phones.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false with the compiler's log in `error`.
    bool build(std::string_view vertexSource, std::string_view fragmentSource, bool gles, std::string& error);
    void use() const;
    unsigned id() const { return program_; }

    /// The location of a uniform (-1 if the linker dropped it); look it up once, after build.
    int uniform(const char* name) const;

    /// Uniform setters of the program in use, by location.
    static void set(int location, int value);
    static void set(int location, float value);
    static void set(int location, const glm::vec2& value);
    static void set(int location, const glm::vec3& value);
    static void set(int location, const glm::vec4& value);
    static void set(int location, const glm::mat3& value);
    static void set(int location, const glm::mat4& value);
    static void setArray(int location, const glm::vec4* values, int count);

private:
    unsigned program_ = 0;
};

} // namespace eng
