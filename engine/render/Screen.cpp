#include "engine/render/Screen.h"

#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
    if (width > 0) gWidth = width;
    if (height > 0) gHeight = height;
    // The user interface lays out and hit-tests against the same screen.
    EventSystem::SetScreenSize(static_cast<float>(gWidth), static_cast<float>(gHeight));
}

}  // namespace engine
