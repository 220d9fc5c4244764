#pragma once

namespace Engine {

struct Surface;

/// Gets the shaders of the content loaded since the last call ready, so that nothing new stalls the frame where it
/// first shows. Each material of a renderer in the new templates is drawn with once, out of sight, on a picture of the
/// same kind as its own: that has the driver compile it for that kind of texture and blending, which a software
/// renderer does on the first draw and which takes it up to a tenth of a second. The pictures themselves wait for their
/// first draw, which costs a few milliseconds, so that memory holds no more than before.
void WarmUpNewContent(const Surface& target);

}  // namespace Engine
