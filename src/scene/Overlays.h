#pragma once
// The four screen overlays: two logo halves across the top, the coin and start prompts at the bottom centre.

#include <string>

#include "scene/LoadPipeline.h"
#include "engine/SceneTables.h"

namespace scene {

// A rectangle in screen pixels covered by the whole texture: top-left, top-right, bottom-left, bottom-right.
engine::Quad MakeQuad(double left, double right, double top, double bottom);

// Builds each rectangle and then loads its texture, in the order logo 1, logo 2, coin, start, into
// `overlays` as the pipeline puts them in place: a failing load leaves what follows empty.
void BuildOverlays(LoadPipeline& pipeline, engine::Overlays& overlays, double screenWidth, double screenHeight,
                   const std::string& gameName);

}  // namespace scene
