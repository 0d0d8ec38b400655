// The page has one canvas, which a throwaway window would take from the game (and leave at no size): the
// formats are those every WebGL 2 context gives.

#include "platform/gfx/DepthFormatProbe.h"

#include "platform/gfx/D3DTypes.h"

namespace gfx {

void DepthFormatProbe::Probe() { accepted_ = {FMT_D24S8, FMT_D16}; }

}  // namespace gfx
