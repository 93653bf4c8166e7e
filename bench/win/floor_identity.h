// How the benchmarks find the floor program's windows.
#pragma once

#define TN_FLOOR_PROGRAM     "floor_popups.exe"
#define TN_FLOOR_OWNER_CLASS "TacknoteFloorOwner"
#define TN_FLOOR_POPUP_CLASS "TacknoteFloorPopup"
