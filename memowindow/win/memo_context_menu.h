// A memo's context menu: the memo menu, or the blink menu while the alarm
// rings, tracked at the cursor and brought up to date submenu by submenu as
// it opens. The common part of the memo menu holds the tray menu's items,
// which the main window keeps up to date. The menu last shown stays until
// the next one, and with it the address items its address submenu offered.
#pragma once

#include <windows.h>

#include <vector>

#include "framework/handles.h"
#include "memowindow/address_finder.h"

class CMemoWnd;
struct CMemoHost;

class CMemoContextMenu {
public:
    CMemoContextMenu(CMemoWnd& memo, const CMemoHost& host) : memo_(memo), host_(host) {}
    CMemoContextMenu(const CMemoContextMenu&) = delete;
    CMemoContextMenu& operator=(const CMemoContextMenu&) = delete;

    // Tracks the menu at the cursor and runs the command chosen.
    void Show();
    // WM_INITMENUPOPUP of one of the menu's popups.
    void InitPopup(HMENU popup);
    // The address item with id in the last menu, or null.
    const CAddressItem* AddressItem(int id) const;

private:
    bool IsCommonPopup(HMENU popup) const;
    void FillAddressItems(HMENU popup);

    CMemoWnd& memo_;
    const CMemoHost& host_;
    CMenuHandle menu_;
    bool blinkMenu_ = false;
    std::vector<HMENU> commonPopups_;
    std::vector<CAddressItem> addressItems_;
};
