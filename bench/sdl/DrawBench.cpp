// Drawing a level frame (1,000 sprites, 200 user-interface elements) with SDL's software
// renderer into an offscreen 1280 x 720 picture: list building plus pixel work.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/LevelFrameScene.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/SdlDrawer.h"

namespace {

void BM_DrawLevelFrameSoftware(benchmark::State& state) {
    LevelFrameScene scene;
    engine::SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::SdlDrawer drawer(renderer);
        engine::DrawListBuilder builder;
        engine::DrawList list;
        for (auto _ : state) {
            scene.Advance();
            builder.Build(1280, 720, list);
            drawer.Draw(list);
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawLevelFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
