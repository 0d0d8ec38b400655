// The page carries no font: text pictures come out empty, as on a desktop without the font (the key hints
// line is not drawn).

#include "platform/gfx/TextCoverage.h"

namespace gfx {

SDL_Surface* TextCoverage(const std::string&, int, int) { return nullptr; }

}  // namespace gfx
