/*
 * Edits the chime settings and the three sound files. Test and browse buttons are told apart by
 * id, and their distance from the first id is the number of the sound, which WaveFile turns into
 * the settings field.
 */
#include "dialogs/win/opt_wave_file.h"

#include <iterator>

#include "dialogs/option_rules.h"
#include "framework/file_dialog.h"
#include "resource.h"
#include "store/data_folder.h"
#include "store/win/shell_helpers.h"

namespace {

// The position here is also the offset of the sound's field, test button and browse button, so
// each of those three id runs has to be consecutive.
std::string CSettings::*const kWaveFiles[] = {&CSettings::waveFile0, &CSettings::waveFile1, &CSettings::waveFile2};
const int kWaveFileCount = static_cast<int>(std::size(kWaveFiles));

}  // namespace

COptWaveFile::COptWaveFile(COptionContext& context) : COptionPage(IDD_OPT_WAVE_FILE, context) {}

std::string& COptWaveFile::WaveFile(int n) {
    return Values().*kWaveFiles[n];
}

void COptWaveFile::DoDataExchange(CDataExchange& dx) {
    CSettings& v = Values();
    dx.Check(IDC_OPT_TIME_SIGNAL, v.timeSignal);
    dx.Text(IDC_OPT_RESERVE_TIME, v.reserveTime);
    for (int n = 0; n < kWaveFileCount; ++n) {
        dx.Text(IDC_OPT_WAVE_FILE0 + n, WaveFile(n), options::kPathMaxBytes);
    }
}

bool COptWaveFile::OnCommand(int id, int code, HWND) {
    if (code != BN_CLICKED) return false;
    if (id >= IDC_OPT_WAVE_TEST0 && id < IDC_OPT_WAVE_TEST0 + kWaveFileCount) {
        OnTest(id - IDC_OPT_WAVE_TEST0);
        return true;
    }
    if (id >= IDC_OPT_WAVE_BROWSE0 && id < IDC_OPT_WAVE_BROWSE0 + kWaveFileCount) {
        OnBrowse(id - IDC_OPT_WAVE_BROWSE0);
        return true;
    }
    return false;
}

void COptWaveFile::OnTest(int n) {
    // Saved first, so that the test plays the file now typed in the field.
    if (!UpdateData(true)) return;
    PlaySoundFile(Context().data, WaveFile(n));
}

void COptWaveFile::OnBrowse(int n) {
    if (!UpdateData(true)) return;
    // Only the browser's start uses the expanded path; the field keeps its typed form until a file
    // is chosen.
    const options::CFileBrowseStart start =
        options::WaveBrowseStart(Context().data.ExpandExeDir(WaveFile(n)), Context().data.DataFolder());
    CFileRequest request;
    // Label and pattern are each closed by a null, and the literal's own terminator adds the
    // second null that ends the list.
    request.filter = "Waveｻｳﾝﾄﾞ (*.wav)\0*.wav\0";
    request.defaultExtension = "wav";
    request.folder = start.folder;
    request.fileName = start.fileName;
    const std::string chosen = AskForExistingFile(Handle(), request);
    if (chosen.empty()) return;
    WaveFile(n) = chosen;
    UpdateData(false);
}
