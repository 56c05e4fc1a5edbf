/*
 * Hands the quad's rectangle and colour to the renderer.
 */
#include "engine/display/Quad.h"

#include "engine/display/Renderer.h"

namespace engine {

void Quad::draw(Renderer& renderer, const RenderState& state) { renderer.drawRect(state, area_, color); }

}  // namespace engine
