// The bitmaps every memo draws with, loaded once for all of them.
#pragma once

#include <windows.h>

#include "framework/handles.h"

struct CSharedBitmaps {
    CBitmapHandle voice;      // the loudspeaker of memos with a voice clip
    CBitmapHandle voiceMask;  // monochrome: the top-left pixel's colour is transparent
    CBitmapHandle checkOn;
    CBitmapHandle checkOff;
    void Load(HINSTANCE instance);
};
