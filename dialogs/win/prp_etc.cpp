/*
 * Moves three file names between the page's public strings and its edit fields, each with a
 * 255-byte limit.
 */
#include "dialogs/win/prp_etc.h"

#include "resource.h"

namespace {
const int kFileNameMaxBytes = 255;
}

CPrpEtc::CPrpEtc() : CPropertyPage(IDD_PRP_ETC) {}

void CPrpEtc::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_PRP_IMAGE_FILE, imageFile, kFileNameMaxBytes);
    dx.Text(IDC_PRP_LINK_FILE, linkFile, kFileNameMaxBytes);
    dx.Text(IDC_PRP_VOICE_FILE, voiceFile, kFileNameMaxBytes);
}
