/*
 * Owns the OpenGL objects that drawing shares: one vertex layout and buffer, offscreen targets by
 * slot and shader programs by source. A surface is bound with DrawInto or Clear, and a program put
 * in use, before Draw is called. The vertex array and buffer stay bound from the constructor on,
 * and Draw relies on that. Target, Copy and Read may change the framebuffer binding without
 * restoring it.
 */
#include "engine/render/gpu/Device.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Whatever is not float is normalised, so a tint byte of 255 reaches the shader as 1. The call
    // records the buffer bound at that moment, so the buffer must be bound first.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Device& Device::Get() {
    GraphicsContext::Require();
    static Device device;
    return device;
}

Device::Device() : _layout(glGenVertexArrays), _vertices(glGenBuffers) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(GpuVertex, Flash));
    DescribeAttribute(4, 4, GL_FLOAT, offsetof(GpuVertex, Floats));
}

Surface Device::Target(int slot, int width, int height) {
    const PixelBox box{0, 0, std::max(width, 1), std::max(height, 1)};
    OffscreenTarget& target = _targets[slot];
    // A slot keeps its texture while the size stays the same. A new size replaces texture and
    // framebuffer, so a Surface got earlier for that slot must not be used any more.
    if (target.Box != box) {
        target = {box, MakeGlTexture(box.Width, box.Height, 1, false), GlFramebuffer(glGenFramebuffers)};
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Texture.Name(), 0);
    }
    return {target.Framebuffer.Name(), box, target.Texture.Name()};
}

const ShaderProgram& Device::Program(const std::string& source, std::string_view name) {
    // The entry stays null if compiling fails, so a broken source is tried and logged once, and
    // later calls go straight to the plain program.
    const auto [entry, isNew] = _programs.try_emplace(source);
    if (isNew) {
        try {
            entry->second = std::make_unique<ShaderProgram>(source);
        } catch (const std::runtime_error& error) {
            Log::Error("Shader {} does not compile: {}", name, error.what());
        }
    }
    return entry->second ? *entry->second : PlainProgram();
}

const ShaderProgram& Device::PlainProgram() {
    static const std::string source = "vec4 Shade(vec2 uv, vec4 tint) { return SamplePage(vUv) * tint; }";
    auto& program = _programs[source];
    if (!program) program = std::make_unique<ShaderProgram>(source);
    return *program;
}

void Device::DrawInto(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    glViewport(surface.Box.X, surface.Box.Y, surface.Box.Width, surface.Box.Height);
}

void Device::Clear(const Surface& surface, Color color) {
    DrawInto(surface);
    // glClear ignores the viewport, so the scissor keeps it inside the surface's box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.Box.X, surface.Box.Y, surface.Box.Width, surface.Box.Height);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Device::Draw(std::span<const GpuVertex> vertices, GLuint texture, Blend blend) {
    (blend == Blend::Over ? glEnable : glDisable)(GL_BLEND);
    // Colours arrive premultiplied: half-transparent white is 0.5 in each channel, and over black
    // 0.5 + 0 * 0.5 leaves 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    // New storage for each call lets the driver keep the data of earlier draws until the GPU is
    // done with it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++DrawCalls;
}

void Device::Copy(const Surface& from, const Surface& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer);
    const PixelBox &a = from.Box, &b = to.Box;
    glBlitFramebuffer(a.X, a.Y, a.X + a.Width, a.Y + a.Height, b.X, b.Y, b.X + b.Width, b.Y + b.Height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Device::WarmCopies() {
    if (std::exchange(_copiesWarm, true)) return;
    // The driver builds its code for the kind of copy that the screen effects make: shrinking, from the window and
    // between targets whose sides are not powers of two. The slots are of their own, so no target of the screen's
    // is resized, and are left behind a few pixels in size.
    constexpr int FromSlot = -2, ToSlot = -1;
    const Surface window{0, {0, 0, 6, 6}};
    const Surface from = Target(FromSlot, 3, 3), to = Target(ToSlot, 1, 1);
    Copy(window, from);
    Copy(from, to);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Device::Read(const Surface& surface) {
    const PixelBox& box = surface.Box;
    Image image(box.Width, box.Height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.Framebuffer);
    glReadPixels(box.X, box.Y, box.Width, box.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    const std::ptrdiff_t stride = std::ptrdiff_t{4} * box.Width;
    // OpenGL returns the bottom row first, while an Image starts at the top. With 5 rows, 0 and 4
    // trade places, then 1 and 3; row 2 stays.
    for (int y = 0; y < box.Height / 2; ++y) {
        const auto row = image.Pixels.begin() + y * stride;
        std::swap_ranges(row, row + stride, image.Pixels.end() - (y + 1) * stride);
    }
    // Whatever alpha blending left in the surface is overwritten, so the image comes out opaque.
    for (std::size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) image.Pixels[alpha] = 255;
    return image;
}

}  // namespace Engine
