#pragma once
#include <box2d/box2d.h>

namespace engine {

/// The box around fixtures, each child shape placed by its own body; (0, 0)-(0, 0) while empty.
struct FixtureBox {
    b2AABB box{b2Vec2(0, 0), b2Vec2(0, 0)};
    bool empty = true;

    void Add(const b2Fixture& fixture) {
        const b2Shape* shape = fixture.GetShape();
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB part;
            shape->ComputeAABB(&part, fixture.GetBody()->GetTransform(), i);
            if (empty)
                box = part;
            else
                box.Combine(part);
            empty = false;
        }
    }
};

}  // namespace engine
