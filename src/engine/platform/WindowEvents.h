#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Passes one of SDL's events on to `Input` or `Application`.
void DispatchWindowEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
