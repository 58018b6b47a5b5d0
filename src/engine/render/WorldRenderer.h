#pragma once

namespace engine {

/// Draws what the foremost camera sees onto the screen: models, their shadows, whatever is translucent, and last what
/// stays on top. It takes at most nine draw calls however much there is.
class WorldRenderer {
public:
    /// Needs a GL context. Without a camera it draws nothing.
    static void Draw();
};

}  // namespace engine
