// The page has one canvas, and the game's WebGL context needs it untouched: a window's picture is drawn on
// a canvas of its own under the game's (scaled to the page at its own shape), which shows through until
// the game draws, as the loading window shows until the main window covers it; removed with the window.

#include "platform/window/WindowPicture.h"

#include <emscripten.h>

namespace window {
namespace {

EM_JS(void, PutPagePicture, (const uint8_t* pixels, int width, int height), {
    let canvas = document.getElementById('picture');
    if (!canvas) {
        canvas = document.createElement('canvas');
        canvas.id = 'picture';
        canvas.style.cssText = 'position:fixed;inset:0;width:100vw;height:100vh;object-fit:contain;' +
                               'pointer-events:none;background:#000';
        document.body.insertBefore(canvas, Module['canvas']);
    }
    canvas.width = width;
    canvas.height = height;
    const bytes = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
    canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
});

EM_JS(void, RemovePagePicture, (), {
    const canvas = document.getElementById('picture');
    if (canvas) canvas.remove();
});

}  // namespace

void DrawWindowPicture(SDL_Window*, SDL_Surface* picture) {
    SDL_LockSurface(picture);
    PutPagePicture(static_cast<const uint8_t*>(picture->pixels), picture->w, picture->h);
    SDL_UnlockSurface(picture);
}

void RemoveWindowPicture(SDL_Window*) { RemovePagePicture(); }

}  // namespace window
