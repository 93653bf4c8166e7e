#include "memowindow/win/desktop.h"

CRect WorkArea() {
    RECT r{};
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0))
        r = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return ToCRect(r);
}

CRect VirtualScreen() {
    const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return CRect{x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

memo::CBorderMetrics BorderMetrics() {
    memo::CBorderMetrics m;
    m.frameX = ::GetSystemMetrics(SM_CXFRAME);
    m.frameY = ::GetSystemMetrics(SM_CYFRAME);
    m.cornerReach = ::GetSystemMetrics(SM_CYCAPTION);
    return m;
}

memo::CSystemColors FrameColors() {
    memo::CSystemColors c;
    c.highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    c.light = ::GetSysColor(COLOR_3DLIGHT);
    c.shadow = ::GetSysColor(COLOR_BTNSHADOW);
    c.darkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    c.desktop = ::GetSysColor(COLOR_BACKGROUND);
    return c;
}
