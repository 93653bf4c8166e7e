/*
 * Edits a style's name, template text and picture path, which the data exchange moves between the
 * controls and the public members. The two buttons follow one pattern: pull the controls into the
 * members, change one member, then push them all back.
 */
#include "dialogs/win/prp_styl.h"

#include <commdlg.h>

#include "base/cp932.h"
#include "resource.h"

namespace {

const int kStyleNameMaxBytes = 20;
const char kSampleTemplate[] =
    "表題：@\r\n内容：\r\n\r\n------------------------\r\n作成：{{%y/%m/%d %v %H:%M}}";
// The filter is a run of null-terminated strings closed by an empty one, so it has to stay a char
// array; a string built from it would end at the first null.
const char kBitmapFilter[] = "BMPﾌｧｲﾙ (*.bmp)\0*.bmp\0\0";

}  // namespace

CPrpStyl::CPrpStyl(std::string dataFolder) : CPropertyPage(IDD_PRP_STYLE), dataFolder_(std::move(dataFolder)) {}

void CPrpStyl::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_PRP_STYLE_NAME, name, kStyleNameMaxBytes);
    dx.Text(IDC_PRP_STYLE_TEMPLATE, templateText);
    dx.Text(IDC_PRP_STYLE_IMAGE, imageFile);
}

bool CPrpStyl::OnCommand(int id, int code, HWND control) {
    if (code != BN_CLICKED) return CPropertyPage::OnCommand(id, code, control);
    if (id == IDC_PRP_STYLE_BROWSE) {
        Browse();
        return true;
    }
    if (id == IDC_PRP_STYLE_SAMPLE) {
        PutSampleTemplate();
        return true;
    }
    return CPropertyPage::OnCommand(id, code, control);
}

void CPrpStyl::Browse() {
    // The final UpdateData(false) rewrites all three controls, so text typed but not yet exchanged
    // would be lost without this pull.
    if (!UpdateData(true)) return;
    std::string folder = dataFolder_;
    char file[MAX_PATH] = {};
    if (!imageFile.empty()) {
        const cp932::CPathParts parts = cp932::SplitPath(imageFile);
        folder = cp932::Trim(parts.drive + parts.dir);
        // The local name hides the member. The cut leaves one byte of the zeroed buffer as
        // terminator, which the dialog needs to read its initial file name.
        const std::string name = cp932::CutAtBoundary(cp932::Trim(parts.name + parts.ext), MAX_PATH - 1);
        name.copy(file, name.size());
    }
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd_;
    ofn.lpstrFilter = kBitmapFilter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrDefExt = "bmp";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!::GetOpenFileNameA(&ofn)) return;
    imageFile = file;
    UpdateData(false);
}

void CPrpStyl::PutSampleTemplate() {
    if (!UpdateData(true)) return;
    templateText = kSampleTemplate;
    UpdateData(false);
}
