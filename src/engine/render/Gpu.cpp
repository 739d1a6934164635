/*
 * Turns batches of vertices and indices into OpenGL ES draw calls over one array texture of atlas
 * pages. The constructor sets the program, vertex array, buffers, blending and first page, and
 * these bindings stay in force, so the other methods work on whatever it left bound. A frame
 * starts with BeginFrame, which resets the counters that Upload and Draw then add to. Buffers and
 * pages grow on demand: growing a buffer discards its contents, while growing the pages copies the
 * old ones over.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/platform/Process.h"

namespace {

// The colour of the bars beside a letterboxed picture, and of whatever no graphic covers.
constexpr glm::vec3 kBackground(0.10f, 0.08f, 0.13f);

// GLSL ES wants the version directive on the very first line, so the string opens with it. Pixel
// positions become clip space: with a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
// Contrast and page are flat, taken from one vertex of each triangle, so all its vertices must
// agree on them.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 inTexel;
layout(location = 2) in vec2 inContrast;
layout(location = 3) in vec4 inTint;
layout(location = 4) in vec3 inLight;
out vec2 texel;
flat out vec3 contrastAndPage;
out vec4 tint;
out vec3 light;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    texel = inTexel.xy;
    contrastAndPage = vec3(inContrast, inTexel.z);
    tint = inTint;
    light = inLight;
})";

// Contrast comes before tint, and the clamp makes an edge of it: with contrast (8, -3.5) a texel
// value of 0.4375 gives 0, 0.5 stays 0.5 and 0.5625 gives 1. Light is scaled by the texel's alpha,
// so it keeps to the sprite's shape, and it adds no alpha of its own.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray pages;
in vec2 texel;
flat in vec3 contrastAndPage;
in vec4 tint;
in vec3 light;
out vec4 pixel;
void main() {
    vec4 color = texture(pages, vec3(texel, contrastAndPage.z));
    color = clamp(color * contrastAndPage.x + contrastAndPage.y, 0.0, 1.0);
    pixel = color * tint + vec4(light * color.a, 0.0);
})";

// Adds the processor time of its scope to a total.
class Stopwatch final {
public:
    // The total is held by reference, so it must outlive the stopwatch; it changes only when the
    // scope ends.
    explicit Stopwatch(std::chrono::nanoseconds& total) : total(total) {}
    ~Stopwatch() { total += Process::ThreadTime() - start; }

private:
    std::chrono::nanoseconds& total;
    std::chrono::nanoseconds start = Process::ThreadTime();
};

// Compile errors are not looked at here: a shader that failed to compile makes the link fail, and
// LinkProgram reports that. Deleting an attached shader only marks it, and the driver frees it
// along with the program.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // A longer log is cut to fit, with its terminating zero included.
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refused the shader: ") + log.data());
    }
    return program;
}

// The pointer argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER at this moment,
// so the vertex buffer must be bound before the call.
void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

Gpu::Gpu() : program(LinkProgram()) {
    glUseProgram(program);
    glGenVertexArrays(1, &vertexArray);
    // Bound before the index buffer and the attributes, because the vertex array is what records
    // both.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 3, offsetof(Vertex, texel));
    DescribeAttribute(2, 2, offsetof(Vertex, contrast));
    DescribeAttribute(3, 4, offsetof(Vertex, tint));
    DescribeAttribute(4, 3, offsetof(Vertex, light));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added as it is. A pixel with zero alpha but some
    // colour leaves all of the background and so adds light to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
    // One page exists from the start, so that Upload to page 0 and the shader have a texture
    // bound.
    GrowPages(1);
}

Gpu::~Gpu() {
    glDeleteTextures(1, &pages);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void Gpu::BeginFrame(glm::ivec2 corner, glm::ivec2 size) {
    drawCalls = 0;
    driverTime = {};
    // Started after the reset, since it adds to driverTime when the method returns.
    const Stopwatch stopwatch(driverTime);
    // A clear is not limited by the viewport, so the bars around the picture get the background
    // colour as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(corner.x, corner.y, size.x, size.y);
    glUniform2f(glGetUniformLocation(program, "screenSize"), size.x, size.y);
}

void Gpu::Upload(glm::ivec3 corner, const Bitmap& bitmap) {
    const Stopwatch stopwatch(driverTime);
    // Page numbers start at 0: an upload to page 3 while there are two pages grows the array to
    // four.
    if (corner.z >= pageCount) GrowPages(corner.z + 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, corner.z, bitmap.Size().x, bitmap.Size().y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Data());
}

void Gpu::Draw(std::span<const Vertex> kept, std::size_t keptUnchanged, std::uint32_t freshBase,
               std::span<const Vertex> fresh, std::span<const std::uint32_t> indices) {
    const Stopwatch stopwatch(driverTime);
    // The buffer stays from draw to draw, so that the kept vertices are handed over once, not in every frame. The
    // software renderer reads it only while it draws, so writing into it never waits.
    if (const std::size_t needed = freshBase + fresh.size(); needed > vertexCapacity) {
        // Grows by at least half, so that slowly rising needs do not reallocate in each draw: with
        // room for 100, a need of 120 makes room for 150.
        vertexCapacity = std::max(needed, vertexCapacity + vertexCapacity / 2);
        glBufferData(GL_ARRAY_BUFFER, vertexCapacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
        // The new storage holds nothing yet, so every kept vertex must be handed over again.
        keptUnchanged = 0;
    }
    // With 100 kept vertices of which 80 are unchanged, the last 20 are written, starting at
    // vertex 80. The minimum keeps the subspan within bounds when fewer vertices are kept than
    // were unchanged.
    const std::span<const Vertex> changed = kept.subspan(std::min(keptUnchanged, kept.size()));
    glBufferSubData(GL_ARRAY_BUFFER, (kept.size() - changed.size()) * sizeof(Vertex), changed.size_bytes(),
                    changed.data());
    glBufferSubData(GL_ARRAY_BUFFER, freshBase * sizeof(Vertex), fresh.size_bytes(), fresh.data());
    // Nothing needs saving when this buffer grows, because each draw writes all its indices from
    // the start.
    if (indices.size() > indexCapacity) {
        indexCapacity = std::max(indices.size(), indexCapacity + indexCapacity / 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCapacity * sizeof(std::uint32_t), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indices.size_bytes(), indices.data());
    // The null pointer means offset 0 in the bound index buffer. Indices count from the start of
    // the vertex buffer, so those of fresh vertices must already include freshBase.
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

// Blocks until the driver has carried out all commands so far; this wait is not added to
// driverTime.
void Gpu::Finish() const {
    glFinish();
}

Bitmap Gpu::ReadPixels(glm::ivec2 size) const {
    Bitmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL hands over the bottom row first, so the rows are turned round.
    picture.FlipRows();
    return picture;
}

// An array texture cannot grow, so its pages are copied into a larger one.
void Gpu::GrowPages(int count) {
    GLuint grown = 0;
    glGenTextures(1, &grown);
    // Stays bound after the method returns: Upload writes to the bound texture and the shader
    // samples it.
    glBindTexture(GL_TEXTURE_2D_ARRAY, grown);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kPageSize, kPageSize, count);
    // The default filter reads mipmaps, and the texture has a single level.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    // Each old page is attached as the source and copied into the same layer of the bound new
    // texture. On the first call there are no pages, so nothing is copied.
    for (int page = 0; page < pageCount; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, pages, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, kPageSize, kPageSize);
    }
    // ReadPixels reads from whatever is bound here, so the temporary framebuffer must not stay.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &reader);
    // Only now are the old pages no longer needed; on the first call the name is 0, which OpenGL
    // ignores.
    glDeleteTextures(1, &pages);
    pages = grown;
    pageCount = count;
}
