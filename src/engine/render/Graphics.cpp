/*
 * Draws the enabled cameras into the window or into an image. DrawFrame and Capture both go
 * through DrawScreen, which clears the surface once and then, camera by camera, collects batches
 * from the renderers, draws them and applies the screen effects. The batches and the last count of
 * draw calls are kept in shared state.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/platform/GraphicsContext.h"

#include "engine/render/Camera.h"
#include "engine/render/RendererList.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/Warmup.h"
#include "engine/render/gpu/Atlas.h"
#include "engine/render/gpu/Device.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

constexpr Color BarColor{0.008f, 0.012f, 0.024f, 1};
constexpr int CaptureSlot = 0;

struct Drawing {
    BatchList Batches;
    int DrawCalls = 0;
};

void DrawCamera(Camera& camera, const Surface& screen) {
    Device& device = Device::Get();
    BatchList& batches = State<Drawing>().Batches;
    const Rect view = camera.View();
    {
        // The second argument is pixels per unit: a box 960 pixels high over a view of 38.4 units
        // gives 25.
        Painter painter(batches, static_cast<float>(screen.Box.Height) / view.Size().y);
        for (Renderer* renderer : State<RendererList>().SortedFor(camera)) {
            Guarded(*renderer, [&] { renderer->Draw(painter); });
        }
    }
    device.DrawInto(screen);
    batches.Draw(view);
    // Effects run once this camera's batches are drawn, on the surface that earlier cameras drew
    // into as well.
    for (const auto& effect : camera.Object().GetAll<ScreenEffect>()) {
        if (effect->IsEnabled()) Guarded(*effect, [&] { effect->Apply(ScreenFilter(screen)); });
    }
}

void DrawScreen(const Surface& screen) {
    Device& device = Device::Get();
    // Comes before the counter is reset and the surface cleared, so warming up neither counts as
    // draw calls nor shows in the picture.
    WarmUpNewContent(screen);
    device.DrawCalls = 0;
    const auto cameras = Camera::All();
    device.Clear(screen, cameras.empty() ? Color::Black() : cameras.front()->Background);
    for (const Ref<Camera>& camera : cameras) {
        camera->BeforeDrawing.Dispatch();
        DrawCamera(*camera, screen);
        camera->AfterDrawing.Dispatch();
    }
    State<Drawing>().DrawCalls = device.DrawCalls;
    Atlas::Get().EndFrame();
}

}  // namespace

void Graphics::UpdateVisibility() { State<RendererList>().UpdateVisibility(); }

void Graphics::DrawFrame() {
    const Surface window{0, {0, 0, Screen::WindowSize().Width, Screen::WindowSize().Height}};
    // The boxes differ only when there are bars. They are painted first, across the whole window,
    // and the screen is then drawn over the middle.
    if (window.Box != Screen::Viewport()) Device::Get().Clear(window, BarColor);
    DrawScreen({0, Screen::Viewport()});
}

Image Graphics::Capture() {
    // Has the size of the viewport, so a capture never includes the bars.
    const Surface target = Device::Get().Target(CaptureSlot, Screen::Width(), Screen::Height());
    DrawScreen(target);
    return Device::Get().Read(target);
}

void Graphics::WarmUp() {
    if (GraphicsContext::Exists()) Device::Get().WarmCopies();
}

void Graphics::Finish() {
    if (GraphicsContext::Exists()) glFinish();
}

std::string Graphics::RendererName() {
    Device::Get();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on failure, which a std::string must not be built from.
    return name ? name : "";
}

int Graphics::DrawCalls() { return State<Drawing>().DrawCalls; }

}  // namespace Engine
