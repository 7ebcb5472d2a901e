/*
 * Finds the MeshFilter beside a MeshRenderer and keeps a reference to it, so later calls to
 * filter() need no component search while that holder lives.
 */
#include "engine/render/Mesh.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f(KESTRO_FIELD(MeshRenderer, color));
    DescribeCommon(f);
}

void MeshRenderer::onEnable() {
    filter_ = Ref<MeshFilter>(gameObject().GetComponent<MeshFilter>());
    Renderer::onEnable();
}

MeshFilter* MeshRenderer::filter() {
    if (MeshFilter* f = filter_.get()) return f;
    filter_ = Ref<MeshFilter>(gameObject().GetComponent<MeshFilter>());
    return filter_.get();
}

void MeshRenderer::reportBadMesh(const char* problem) {
    // Nothing here clears the flag, so a second, different problem on the same drawer stays silent
    // too.
    if (reported_) return;
    reported_ = true;
    Log::Error("object \"" + name() + "\": MeshRenderer: " + problem);
}

KESTRO_REGISTER(MeshFilter)
KESTRO_REGISTER(MeshRenderer)

}  // namespace engine
