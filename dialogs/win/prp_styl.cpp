#include "dialogs/win/prp_styl.h"

#include "base/cp932.h"
#include "framework/file_dialog.h"
#include "resource.h"

namespace {

const int kStyleNameMaxBytes = 20;
const char kSampleTemplate[] = "表題：@\r\n内容：\r\n\r\n------------------------\r\n作成：{{%y/%m/%d %v %H:%M}}";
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
    if (!UpdateData(true)) return;
    CFileRequest request;
    request.filter = kBitmapFilter;
    request.defaultExtension = "bmp";
    request.folder = dataFolder_;
    if (!imageFile.empty()) {
        const cp932::CPathParts parts = cp932::SplitPath(imageFile);
        request.folder = cp932::Trim(parts.drive + parts.dir);
        request.fileName = cp932::Trim(parts.name + parts.ext);
    }
    const std::string chosen = AskForExistingFile(hwnd_, request);
    if (chosen.empty()) return;
    imageFile = chosen;
    UpdateData(false);
}

void CPrpStyl::PutSampleTemplate() {
    if (!UpdateData(true)) return;
    templateText = kSampleTemplate;
    UpdateData(false);
}
