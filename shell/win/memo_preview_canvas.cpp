/*
 * Lends the memo windows' GDI drawing and frame colours to the preview through one shared object.
 */
#include "shell/win/memo_preview_canvas.h"

#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"

namespace {

class CMemoPreviewCanvas : public IPreviewCanvas {
public:
    std::unique_ptr<memo::ICanvas> CanvasOn(HDC dc) override {
        // A preview has no picture, icons or check boxes.
        return std::make_unique<CGdiCanvas>(dc, CMemoArt{});
    }
    // Without the :: the name would find this method and call itself endlessly.
    memo::CSystemColors FrameColors() override { return ::FrameColors(); }
};

}  // namespace

IPreviewCanvas& MemoPreviewCanvas() {
    static CMemoPreviewCanvas canvas;
    return canvas;
}
