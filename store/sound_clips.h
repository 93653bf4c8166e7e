// The sound folder as the voice recorder's place for its takes: new clips
// get the next free "ms%06d.wav", and a saved take replaces its clip only
// once it is on the disk.
#pragma once

#include "media/voice_session.h"
#include "store/data_folder.h"
#include "store/file_system.h"

class CSoundClips : public IVoiceClips {
public:
    CSoundClips(IFileSystem& fs, const CDataFolder& data) : fs_(fs), data_(data) {}

    std::string Folder() override;
    std::string NewClipPath() override;
    bool KeepTake(const std::string& take, const std::string& clip) override;
    void DropTake(const std::string& take) override;

private:
    IFileSystem& fs_;
    const CDataFolder& data_;
};
