/*
 * Gathers error lines as they are logged and paints those of the last scene load over the frame.
 * Note adds to `said`; sceneChanged copies that into `ofLoad` and prepares the strings; endFrame
 * empties `said`, so errors from ordinary play are not counted to a later load. This needs
 * sceneChanged to run before the endFrame that does the emptying. Paint only reads what was
 * prepared: the list while the debug overlay is visible, else the banner until its time is up.
 */
#include "engine/render/LoadErrorBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {
constexpr size_t kLinesShown = 12;

struct Board {
    std::vector<std::string> said;    // errors since the last frame ended
    std::vector<std::string> ofLoad;  // the errors of the scene now running
    std::string banner;
    std::vector<std::string> shown;  // kept between frames so drawing allocates nothing
    double bannerUntil = -1;         // real time
};
Board& B() {
    static Board board;
    return board;
}

/// A scene switch happens at the end of a frame: the errors said since the frame before (or
/// since an asynchronous load began) are the ones of its load.
class LoadErrorSystem : public FrameSystem {
  public:
    explicit LoadErrorSystem(Engine& engine) : engine_(engine) {}
    void sceneChanged() override {
        Board& b = B();
        b.ofLoad = b.said;
        b.shown.clear();
        // With 30 errors, 12 are listed and the line after them says "... and 18 more".
        for (size_t i = 0; i < b.ofLoad.size() && i < kLinesShown; ++i) b.shown.push_back(b.ofLoad[i]);
        if (b.ofLoad.size() > kLinesShown)
            b.shown.push_back("... and " + std::to_string(b.ofLoad.size() - kLinesShown) + " more");
        if (b.ofLoad.empty()) {
            b.bannerUntil = -1;
            return;
        }
        b.banner = std::to_string(b.ofLoad.size()) + (b.ofLoad.size() == 1 ? " error" : " errors") +
                   " while loading \"" + engine_.activeSceneName() +
                   "\" (F3 lists them): " + b.ofLoad.front();
        // Unscaled time, so slowing or pausing the game does not keep the banner up longer.
        b.bannerUntil = engine_.time().unscaledTime + LoadErrorBoard::kBannerSeconds;
    }
    void endFrame() override {
        // A load spread over frames keeps what it said until it is done.
        const SceneLoadProgress* load = engine_.asyncLoad();
        if (!load || load->isDone || load->failed) B().said.clear();
    }

  private:
    Engine& engine_;
};

std::unique_ptr<FrameSystem> MakeSystem(Engine& engine) { return std::make_unique<LoadErrorSystem>(engine); }
// The constant exists for its initialiser, which registers the factory at program start.
[[maybe_unused]] const bool kSystem = Engine::RegisterSystemFactory(&MakeSystem, 90);

// The command keeps a pointer to the text, so the string must live until the frame is drawn.
// Callers here pass strings held by the static board, not temporaries.
void AddText(DrawList& out, const std::string& text, Rect at, float size, Color color) {
    DrawCommand& c = out.commands.emplace_back();
    c.kind = DrawKind::Text;
    c.rect = at;
    c.text = &text;
    c.fontSize = size;
    c.color = color;
}

void AddBox(DrawList& out, Rect r, Rgba8 color) {
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const Vec2 uvs[4] = {};
    out.beginGeometry(-1, nullptr);
    out.addQuad(corners, uvs, color);
    out.endGeometry();
}

void Paint(DrawList& out) {
    Board& b = B();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || b.ofLoad.empty()) return;
    const float w = static_cast<float>(out.width);
    if (DebugOverlay::visible()) {
        const float lineHeight = 18;
        // 18 pixels a line plus 8 of margin: three lines give a box 62 high, with the text
        // starting 4 below its top.
        AddBox(out, {0, 30, w, lineHeight * static_cast<float>(b.shown.size()) + 8}, Rgba8{40, 0, 0, 200});
        for (size_t i = 0; i < b.shown.size(); ++i)
            AddText(out, b.shown[i], {8, 34 + lineHeight * static_cast<float>(i), w - 16, lineHeight}, 14,
                    {1, 0.75f, 0.75f, 1});
        return;
    }
    if (engine->time().unscaledTime > b.bannerUntil) return;
    const Rect box{0, static_cast<float>(out.height) - 44, w, 44};
    AddBox(out, box, Rgba8{150, 20, 30, 230});
    AddText(out, b.banner, {12, box.y + 12, w - 24, 24}, 18, {1, 1, 1, 1});
}
// Painters run by rising order, so this one covers those registered with a lower number.
[[maybe_unused]] const bool kPainter = DrawListBuilder::RegisterOverlayPainter(&Paint, 1100);
}  // namespace

void LoadErrorBoard::Note(const LogLine& line) {
    if (line.level == LogLevel::Error) B().said.push_back(line.text);
}

const std::vector<std::string>& LoadErrorBoard::errors() { return B().ofLoad; }

void LoadErrorBoard::ResetForTests() { B() = Board{}; }

}  // namespace engine
