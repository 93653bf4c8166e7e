// "プロパティ": the tabbed sheet that edits a memo's, the editor's or a
// style's look (and a memo's alarm). Every page works on the one working
// state the sheet holds, through the current sheet; the preview follows
// each change, and only OK lets the caller copy the state back.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "base/display_scale.h"
#include "dialogs/property_state.h"
#include "dialogs/win/preview_canvas.h"
#include "framework/handles.h"
#include "framework/property_page.h"

class CProperty : public CPropertySheet {
public:
    // showHelp answers the help command (57670) with the sheet's topic.
    CProperty(std::string caption, const CPropertyState& state, IPreviewCanvas& canvas, std::function<void()> showHelp);

    // The sheet being shown; set when its window is created, before any
    // page exists. Pages read and change the working state through it.
    static CProperty* Current();

    CPropertyState& State() { return state_; }
    const CPropertyState& State() const { return state_; }
    // The memo drawing over a page's paint context (the frame page).
    IPreviewCanvas& Canvas() { return canvas_; }
    // Makes the preview font again from State().font (the font page).
    void UpdatePreviewFont();

    // Draws the preview into the lower two fifths of page, in the page's
    // client coordinates. A page calls it from its paint handler.
    void PaintPreview(HWND page, HDC dc);
    // After a change of the working state on a page with a preview: the
    // page is painted again, without erasing.
    static void PreviewChanged(HWND page);

protected:
    void OnCreated() override;
    bool OnCommand(int id) override;
    bool OnHelp() override;

private:
    CPropertyState state_;
    IPreviewCanvas& canvas_;
    std::function<void()> showHelp_;
    CFontHandle previewFont_;  // the state's font at previewScale_
    CDisplayScale previewScale_;
};
