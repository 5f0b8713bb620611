/*
 * Compiles and links a shader pair into a GL program, and sets its uniforms before a draw. The
 * constructor fixes the attribute slots before linking and looks up the uniforms after it, an
 * order that GL demands. `use` then makes the program current and uploads the matrix, the alpha
 * and any constants.
 */
#include "platform/scene/Program.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <stdexcept>

namespace scene {

namespace {

// Medium precision is too coarse to address the pixels of a large atlas.
constexpr std::string_view PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// A log that is too long is cut to 1023 characters and still ends in a null.
std::string logOf(GLuint name, decltype(&glGetShaderInfoLog) getLog)
{
    std::array<char, 1024> text{};
    getLog(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A failure is not checked here. It makes the link fail, and the constructor then throws with
    // this log.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It stays for as long as it is attached.
    glDeleteShader(shader);
    return logOf(shader, glGetShaderInfoLog);
}

} // namespace

Program::Program(const Shader& shader)
{
    const GLuint program = _name.get();
    std::string log = attach(program, GL_VERTEX_SHADER, std::string(shader.vertexSource));
    log += attach(program, GL_FRAGMENT_SHADER, std::string(PRECISION).append(shader.fragmentSource));
    // The list ends at its first null. A position in it is the slot that the vertex pointers must
    // use.
    for (GLuint slot = 0; slot < shader.attributes.size() && shader.attributes[slot]; ++slot)
        glBindAttribLocation(program, slot, shader.attributes[slot]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error(fmt::format("Shader {}: {}{}", shader.name, log, logOf(program, glGetProgramInfoLog)));

    // A uniform that the shader lacks gets location -1, which GL ignores when it is set.
    _matrix = glGetUniformLocation(program, "uMatrix");
    _alpha = glGetUniformLocation(program, "uAlpha");
    _constants = glGetUniformLocation(program, "uConstants");
    glUseProgram(program);
    // Samplers start at unit 0, so only the map needs a unit of its own.
    glUniform1i(glGetUniformLocation(program, "uMap"), 1);
}

void Program::use(const core::Matrix& toClipSpace, double alpha, std::span<const float> constants) const
{
    const auto& [a, b, c, d, tx, ty] = toClipSpace;
    const std::array<double, 16> columns{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    std::array<float, 16> matrix;
    std::ranges::copy(columns, matrix.begin());

    glUseProgram(_name.get());
    glUniformMatrix4fv(_matrix, 1, GL_FALSE, matrix.data());
    glUniform1f(_alpha, static_cast<float>(alpha));
    // Each `vec4` takes four floats, so 12 floats are sent as 3.
    if (!constants.empty())
        glUniform4fv(_constants, static_cast<GLsizei>(constants.size() / 4), constants.data());
}

} // namespace scene
