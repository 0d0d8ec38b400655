#include "engine/PanelView.h"

#include "platform/gfx/Letterbox.h"

namespace engine {

Quad PanelQuad(int pictureWidth, int pictureHeight, int rotation, int targetWidth, int targetHeight) {
    const int turns = ((rotation / 90) % 4 + 4) % 4;
    const bool sideways = turns % 2 == 1;
    const gfx::PictureRect rect = gfx::Letterbox(sideways ? pictureHeight : pictureWidth,
                                                 sideways ? pictureWidth : pictureHeight, targetWidth, targetHeight);
    // The picture's corners and the target's, each clockwise from the top left: a quarter turn clockwise
    // puts the picture's corner k on the target's corner k + 1.
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto vertex = [&](int corner) {
        const float* uv = corners[(corner - turns + 4) % 4];
        const float* place = corners[corner];
        return MakeScreenVertex(static_cast<float>(rect.x + place[0] * rect.width),
                                static_cast<float>(rect.y + place[1] * rect.height), 0, 1, 0xFFFFFFFF, 0, uv[0], uv[1]);
    };
    // Top left, top right, bottom left, bottom right.
    return {vertex(0), vertex(1), vertex(3), vertex(2)};
}

PanelView::PanelView(gfx::Device& device, int width, int height, int rotation)
    : device_(device), width_(width), height_(height), rotation_(rotation) {
    device_.SetRenderState(gfx::RS_LIGHTING, 0);
    device_.SetRenderState(gfx::RS_ZENABLE, 0);
    device_.SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
    device_.SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_SELECTARG1);
    device_.SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TEXTURE);
    device_.SetTextureStageState(0, gfx::TSS_MAGFILTER, gfx::TEXF_LINEAR);
    device_.SetTextureStageState(0, gfx::TSS_MINFILTER, gfx::TEXF_LINEAR);
    device_.SetVertexShader(gfx::FVF_SCREEN_TEX1);
}

void PanelView::Show(gfx::Texture* picture) {
    if (drawn_ && picture == shown_) return;
    shown_ = picture;
    drawn_ = true;
    device_.Clear(gfx::CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    if (picture) {
        const Quad quad = PanelQuad(picture->Width(), picture->Height(), rotation_, width_, height_);
        device_.BeginScene();
        device_.SetTexture(0, picture);
        device_.DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad.data(), sizeof(ScreenVertex));
        device_.EndScene();
    }
    device_.Present();
}

}  // namespace engine
