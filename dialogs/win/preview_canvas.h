// What the sheet's preview needs from the memo drawing: a canvas over a
// page's paint context and the system colours the frames are drawn in. The
// memo window layer implements it, so that memos and previews are drawn by
// one code.
#pragma once

#include <windows.h>

#include <memory>

#include "memowindow/canvas.h"
#include "memowindow/frames.h"

class IPreviewCanvas {
public:
    // A canvas over dc, drawing text in the font selected into dc.
    virtual std::unique_ptr<memo::ICanvas> CanvasOn(HDC dc) = 0;
    virtual memo::CSystemColors FrameColors() = 0;

protected:
    ~IPreviewCanvas() = default;
};
