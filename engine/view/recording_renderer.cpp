/*
 * Copies each frame it is given, then repoints the copy's string views and particle spans at
 * storage it owns.
 */
#include "engine/view/recording_renderer.hpp"

namespace engine {

void RecordingRenderer::draw(const RenderFrame& frame, const ViewAssets&) {
  ++frames_;
  strings_.clear();
  last_ = frame;
  auto own = [&](std::string_view text) { return std::string_view(strings_.emplace_back(text)); };
  for (TextItem& t : last_.texts) t.text = own(t.text);
  for (UiItem& u : last_.ui)
    if (u.kind == UiItem::Kind::text) u.text.text = own(u.text.text);
  for (ParticleBatch& batch : last_.particles) {
    // After the copy the span still points into the caller's array, so its offset there is used to
    // find the same quads in our own.
    const auto offset = static_cast<std::size_t>(batch.quads.data() - frame.particle_quads.data());
    batch.quads = std::span<const ParticleQuad>(last_.particle_quads).subspan(offset, batch.quads.size());
  }
}

}  // namespace engine
