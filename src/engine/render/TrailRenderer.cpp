/*
 * Lays marks along the object's way and gives them to the ribbon as a path from the head to the
 * oldest mark. OnAfterFrame ages and drifts the marks, drops worn-out ones at the back and adds
 * one at the front once the object has moved far enough.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Time.h"

namespace Engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Include<RibbonRenderer>();
    fields.Add("Duration", &TrailRenderer::Duration);
    fields.Add("MinPointDistance", &TrailRenderer::MinPointDistance);
    fields.Add("Drift", &TrailRenderer::Drift);
}

std::vector<Vec2> TrailRenderer::WorldPath() const {
    std::vector<Vec2> path{Head()};
    float lastAge = 0;
    for (const Mark& mark : _marks) {
        // With a Duration of 0.5 and marks aged 0.4 and 0.6, the tail ends halfway between the
        // two.
        if (mark.Age > Duration) {
            // The tail slides toward the next mark instead of jumping to it.
            path.push_back(glm::mix(path.back(), mark.Position, (Duration - lastAge) / (mark.Age - lastAge)));
            break;
        }
        path.push_back(mark.Position);
        lastAge = mark.Age;
    }
    return path;
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

// The last mark stays until the one before it has expired too, so that WorldPath has a point to
// slide the tail toward; a mark left alone goes once its own time is up.
void TrailRenderer::OnAfterFrame() {
    const float elapsed = Time::Delta();
    for (Mark& mark : _marks) {
        mark.Age += elapsed;
        mark.Position += Drift * elapsed;
    }
    while (!_marks.empty() && _marks[_marks.size() > 1 ? _marks.size() - 2 : 0].Age > Duration) _marks.pop_back();
    const Vec2 head = Head();
    if (_marks.empty() || glm::distance(head, _marks.front().Position) >= MinPointDistance)
        _marks.push_front({head, 0});
}

Vec2 TrailRenderer::Head() const { return Object().DrawMatrix().Origin; }

}  // namespace Engine
