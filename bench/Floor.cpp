// The least that a frame like the pond's can cost on this machine: three blended layers and 300 sprites in one call.
// For each count on standard input it draws so many frames and answers with their milliseconds, in JSON.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <vector>

namespace {

// These sizes are canvas units, not pixels. addQuad stretches 570 by 760 over the whole window, so
// a larger window fills more pixels from the same vertices.
constexpr float CANVAS_WIDTH = 570, CANVAS_HEIGHT = 760;
constexpr int LAYERS = 3, SPRITES = 300;
constexpr float SPRITE_UNITS = 64;
constexpr int TEXTURE_PIXELS = 256;

// Four packed floats that fill the shader's vec4. drawFrame passes stride 0, so another member
// here would shift every vertex after the first.
struct Vertex {
    float x, y, u, v;
};

bool openWindow(int width, int height)
{
    // The hint must come before SDL_Init, which picks the driver. Its override priority also beats
    // an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Creating the context also makes it current, which the GL calls in prepareDrawing depend on.
    return window && SDL_GL_CreateContext(window);
}

void prepareDrawing()
{
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 vertex; varying vec2 uv;"
                             "void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); }");
    attach(GL_FRAGMENT_SHADER, "precision mediump float; uniform sampler2D picture; varying vec2 uv;"
                               "void main() { gl_FragColor = texture2D(picture, uv); }");
    // A bound location takes effect only at linking, so this stays ahead of glLinkProgram.
    // drawFrame feeds attribute 0.
    glBindAttribLocation(program, 0, "vertex");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);

    // Colour and alpha are both 128 of 255, so the colour is already multiplied by its alpha, as
    // the GL_ONE blend below expects. Each quad lets about half of what lies beneath show through.
    const std::vector<GLubyte> halfClear(TEXTURE_PIXELS * TEXTURE_PIXELS * 4, 128);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_PIXELS, TEXTURE_PIXELS, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClear.data());
    // The default filter reads mipmaps. With only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// About its middle, in canvas units.
void addQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height, float angle)
{
    constexpr float CORNERS[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    const float cos = std::cos(angle), sin = std::sin(angle);
    for (const auto& [u, v] : CORNERS) {
        const float dx = (u - 0.5f) * width, dy = (v - 0.5f) * height;
        // Rotates the corner, then maps canvas units to clip space: x = 285 gives 0 and x = 570
        // gives 1.
        vertices.push_back({(x + dx * cos - dy * sin) * 2 / CANVAS_WIDTH - 1,
                            (y + dx * sin + dy * cos) * 2 / CANVAS_HEIGHT - 1, u, v});
    }
}

// Builds 303 quads, which is 1818 vertices, and draws them in one call. Clearing keeps the
// vector's capacity, so frames after the first need no new memory for it.
void drawFrame(std::vector<Vertex>& vertices, int frame)
{
    vertices.clear();
    for (int layer = 0; layer < LAYERS; ++layer)
        addQuad(vertices, CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2, CANVAS_WIDTH, CANVAS_HEIGHT, 0);
    // Prime strides scatter the sprites evenly.
    for (float sprite = 0; sprite < SPRITES; ++sprite)
        addQuad(vertices, std::fmod(sprite * 97, CANVAS_WIDTH), std::fmod(sprite * 61, CANVAS_HEIGHT), SPRITE_UNITS,
                SPRITE_UNITS, sprite + static_cast<float>(frame) / 60);
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Waits until the drawing is done. Without it the caller would time little more than the
    // queueing of commands.
    glFinish();
}

} // namespace

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::cout << "usage: floor-bench WxH    game-bench runs it\n";
        return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    if (!openWindow(width, height)) {
        std::cerr << "floor-bench: " << SDL_GetError() << '\n';
        return 1;
    }
    prepareDrawing();
    std::vector<Vertex> vertices;
    // The frame number runs on from one request to the next, so the sprites keep turning, one
    // radian in 60 frames. A count of 0 gives an empty list.
    for (int count = 0, frame = 0; std::cin >> count;) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            const auto began = std::chrono::steady_clock::now();
            drawFrame(vertices, frame++);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
            list += (i > 0 ? "," : "") + std::to_string(spent.count());
        }
        // The first answer also reports a GL error left by prepareDrawing. std::endl flushes,
        // without which a caller waiting on the pipe would not get its line.
        std::cout << R"({"ok": )" << std::boolalpha << (glGetError() == GL_NO_ERROR) << R"(, "ms": [)" << list << "]}"
                  << std::endl;
    }
}
