/*
 * Loads the voice and check box bitmaps from the resources and computes the voice mask from the
 * loaded pixels.
 */
#include "memowindow/win/shared_bitmaps.h"

#include "resource.h"

void CSharedBitmaps::Load(HINSTANCE instance) {
    voice.Reset(::LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_VOICE)));
    checkOn.Reset(::LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_CHECK_ON)));
    checkOff.Reset(::LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_CHECK_OFF)));
    // The mask needs this bitmap's size and corner colour; the check boxes are already loaded.
    if (!voice) return;
    BITMAP info{};
    ::GetObjectA(voice.Get(), sizeof info, &info);
    // Pixels of the top-left pixel's colour become 1 (transparent) in the mask.
    HDC screen = ::GetDC(nullptr);
    CMemDcHandle source(::CreateCompatibleDC(screen));
    CMemDcHandle target(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    // One bit per pixel: GDI's colour-to-monochrome copy writes 1 where a pixel equals the
    // source's background colour, else 0.
    voiceMask.Reset(::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));
    {
        CSelectObject selectSource(source.Get(), voice.Get());
        CSelectObject selectTarget(target.Get(), voiceMask.Get());
        ::SetBkColor(source.Get(), ::GetPixel(source.Get(), 0, 0));
        ::BitBlt(target.Get(), 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
    }
}
