#pragma once
// Where a picture goes in a target of another size: scaled by the same factor both ways, as large as fits,
// centred, the rest left for black bars.

namespace gfx {

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;  // from the target's top left corner
    bool operator==(const PictureRect&) const = default;
};

PictureRect Letterbox(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight);

}  // namespace gfx
