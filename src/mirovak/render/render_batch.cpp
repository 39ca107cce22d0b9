/*
 * Replays a recorded batch. Replayer has one call operator per RenderCommand alternative, and each
 * forwards the command's fields to the backend method of the same name. std::visit picks the
 * matching operator for each command, in list order.
 */
#include "mirovak/render/render_batch.hpp"

namespace mirovak {
namespace {

// Every alternative of RenderCommand needs an operator here; a new one without it makes std::visit
// fail to compile.
struct Replayer {
    RenderBackend& backend;
    void operator()(const command::FillPath& c) const { backend.fill_path(c.commands, c.fill); }
    void operator()(const command::StrokePath& c) const { backend.stroke_path(c.commands, c.style); }
    void operator()(const command::FillRect& c) const { backend.fill_rect(c.x, c.y, c.width, c.height, c.color); }
    void operator()(const command::StrokeRect& c) const { backend.stroke_rect(c.x, c.y, c.width, c.height, c.style); }
    void operator()(const command::Line& c) const { backend.line(c.x1, c.y1, c.x2, c.y2, c.style); }
    void operator()(const command::Polyline& c) const { backend.polyline(c.points, c.style); }
    void operator()(const command::FillCircle& c) const { backend.fill_circle(c.color, c.cx, c.cy, c.radius); }
    void operator()(const command::StrokeCircle& c) const { backend.stroke_circle(c.style, c.cx, c.cy, c.radius); }
    void operator()(const command::Text& c) const { backend.text(c.text, c.style, c.x, c.y); }
};

}  // namespace

void RenderBatch::replay(RenderBackend& backend) const {
    const Replayer replayer{backend};
    for (const RenderCommand& command : commands_) std::visit(replayer, command);
}

}  // namespace mirovak
