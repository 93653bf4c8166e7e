// The memo drawing interfaces over a GDI device context. Text is measured
// and drawn one line at a time in the font selected into the context, with
// tabs expanded and "&" drawn as itself.
#pragma once

#include <windows.h>

#include "base/display_scale.h"
#include "memowindow/canvas.h"

class CGdiDib;

class CGdiMeasure : public memo::ITextMeasure {
public:
    explicit CGdiMeasure(HDC dc) : dc_(dc) {}
    memo::CExtent MeasureLine(const std::string& line) const override;
    int32_t CharHeight() const override;

private:
    HDC dc_;
};

// What a memo draws besides text and colours. Anything left null is not
// drawn (the property-page previews have no picture and no icons).
struct CMemoArt {
    HBITMAP voice = nullptr;
    HBITMAP voiceMask = nullptr;  // 1 where the voice picture is transparent
    HBITMAP checkOn = nullptr;
    HBITMAP checkOff = nullptr;
    HICON linkIcon = nullptr;
    const CGdiDib* picture = nullptr;
    // The bitmaps and icons are drawn at their size at 100 % scaled to this.
    CDisplayScale scale;
};

class CGdiCanvas : public memo::ICanvas {
public:
    CGdiCanvas(HDC dc, const CMemoArt& art);

    memo::CExtent MeasureLine(const std::string& line) const override { return measure_.MeasureLine(line); }
    int32_t CharHeight() const override { return measure_.CharHeight(); }
    void FillRect(const CRect& r, ColorRef color) override;
    void InvertRect(const CRect& r) override;
    void DrawTextLine(const CRect& cell, const std::string& line, ColorRef color) override;
    void DrawCheckBox(CPoint at, bool checked) override;
    void DrawPicture(const CRect& r) override;
    void DrawVoiceIcon(CPoint at) override;
    void DrawLinkIcon(CPoint at) override;
    void FillEllipse(const CRect& box, ColorRef fill) override;

private:
    // Copies the top-left width x height of a bitmap to (at), scaled to the
    // display, with a raster operation.
    void Blit(HBITMAP bitmap, CPoint at, int width, int height, DWORD rop);

    HDC dc_;
    CGdiMeasure measure_;
    CMemoArt art_;
};
