/*
 * Reads and writes a particle range as a two-number vector, with Min as x and Max as y.
 */
#include "engine/render/ParticleSettings.h"

namespace Engine {

void Codec<ParticleRange>::Read(const Node& node, ParticleRange& range, const Reader& reader) {
    Vec2 ends{};
    Codec<Vec2>::Read(node, ends, reader);
    range = {ends.x, ends.y};
}

Node Codec<ParticleRange>::Write(ParticleRange range) { return Codec<Vec2>::Write({range.Min, range.Max}); }

}  // namespace Engine
