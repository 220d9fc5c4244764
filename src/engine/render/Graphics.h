#pragma once

#include <string>

#include "engine/render/Image.h"

namespace Engine {

/// Draws what the cameras see. Nothing touches the GPU before the first DrawFrame or Capture.
class Graphics {
public:
    /// Tells the components beside each renderer that has come into view or left it. Needs no GPU.
    static void UpdateVisibility();

    /// Fills the window: the screen, and dark bars where the window is larger.
    static void DrawFrame();
    /// Draws the screen afresh, away from the window, and reads it back.
    static Image Capture();

    /// Has the driver build now, rather than in the middle of a scene's first frame, what it builds on first use for
    /// the screen effects. Best called while something still stands on the screen, such as a loading screen.
    static void WarmUp();

    /// Waits until the GPU has carried out all the drawing it was given, so that a frame can be timed whole.
    static void Finish();

    /// The driver's name for what draws, such as a GPU's or a software renderer's. Makes the context.
    static std::string RendererName();

    /// Of the last DrawFrame or Capture.
    static int DrawCalls();
};

}  // namespace Engine
