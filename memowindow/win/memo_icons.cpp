/*
 * Fetches the link file's icon and keeps where the last paint drew things, so that clicks can be
 * matched to them.
 */
#include "memowindow/win/memo_icons.h"

#include "store/win/shell_helpers.h"

void CMemoIcons::LoadLinkIcon(const CDataFolder& data, const std::string& linkFile) {
    linkIcon_ = linkFile.empty() ? CIconHandle() : GetFileIcon(data, linkFile);
}

void CMemoIcons::FilesChanged(const CMemoFields& old, const CMemoFields& now, const CDataFolder& data) {
    if (now.linkFile != old.linkFile) LoadLinkIcon(data, now.linkFile);
    if (now.linkFile.empty()) linkRect_ = CRect{};
    if (now.voiceFile.empty()) voiceRect_ = CRect{};
}

void CMemoIcons::Painted(const memo::CPaintPlan& plan, const memo::CCheckColumn& checks) {
    checkColumn_ = checks;
    // A plan without the icon leaves the old rectangle standing; only FilesChanged empties it,
    // once the file name is gone.
    if (plan.voiceIcon) voiceRect_ = plan.voiceRect;
    if (plan.linkIcon) linkRect_ = plan.linkRect;
}
