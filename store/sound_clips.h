// The sound folder as the voice recorder's place for its takes: new clips
// get a free "ms%06d.wav" picked among all (media_files.h), and a saved take replaces its clip only
// once it is on the disk.
#pragma once

#include <utility>

#include "media/voice_session.h"
#include "store/data_folder.h"
#include "store/file_system.h"
#include "store/media_files.h"

class CSoundClips : public IVoiceClips {
public:
    CSoundClips(IFileSystem& fs, const CDataFolder& data, CNumberPick pick = PickAtRandom)
        : fs_(fs), data_(data), pick_(std::move(pick)) {}

    std::string Folder() override;
    std::string NewClipPath() override;
    bool KeepTake(const std::string& take, const std::string& clip) override;
    void DropTake(const std::string& take) override;

private:
    IFileSystem& fs_;
    const CDataFolder& data_;
    CNumberPick pick_;
};
