#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/gpu/GpuVertex.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace Engine {

/// Somewhere to draw: a box of the window, or of an offscreen target.
struct Surface {
    GLuint Framebuffer = 0;
    PixelBox Box;
    GLuint Texture = 0;  ///< Its pixels; the window has none to offer.
};

enum class Blend { Replace, Over };

/// The OpenGL state that all drawing goes through. Like the context, it lasts as long as the process.
class Device {
public:
    /// The first call makes the context.
    static Device& Get();

    /// An offscreen target, the same one for as long as its slot and size stay the same.
    Surface Target(int slot, int width, int height);

    /// Compiles on first use. A source that does not compile is reported once, and draws plainly.
    const ShaderProgram& Program(const std::string& source, std::string_view name);
    const ShaderProgram& PlainProgram();

    void DrawInto(const Surface& surface);
    /// Clears the surface's box and makes it the one drawn into.
    void Clear(const Surface& surface, Color color);
    /// Draws triangles with the program in use.
    void Draw(std::span<const GpuVertex> vertices, GLuint texture, Blend blend);
    /// Stretches one surface smoothly over another.
    void Copy(const Surface& from, const Surface& to);
    Image Read(const Surface& surface);
    /// Copies a few pixels from the window and between two targets, once, so that a driver which builds its copying
    /// code on first use (a software renderer does, for a tenth of a second) has it ready.
    void WarmCopies();

    int DrawCalls = 0;

private:
    struct OffscreenTarget {
        PixelBox Box;
        GlTexture Texture;
        GlFramebuffer Framebuffer;
    };

    Device();

    GlVertexArray _layout;
    GlBuffer _vertices;
    std::map<int, OffscreenTarget> _targets;
    std::map<std::string, std::unique_ptr<ShaderProgram>> _programs;
    bool _copiesWarm = false;
};

}  // namespace Engine
