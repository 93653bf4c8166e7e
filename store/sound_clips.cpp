/*
 * Maps the voice recorder's requests onto the sound media folder, where a take ends up either in
 * place of its clip or removed.
 */
#include "store/sound_clips.h"

#include "store/media_files.h"

std::string CSoundClips::Folder() {
    return data_.MediaFolder(EMediaKind::sound);
}

std::string CSoundClips::NewClipPath() {
    // The folder is ensured before a name is picked in it.
    EnsureMediaFolder(fs_, data_, EMediaKind::sound);
    return NextMediaFileName(fs_, data_, EMediaKind::sound);
}

bool CSoundClips::KeepTake(const std::string& take, const std::string& clip) {
    // A device may report a save it did not make.
    if (!fs_.FileExists(take)) return false;
    if (!fs_.Replace(take, clip).Failed()) return true;
    fs_.Remove(take);
    return false;
}

void CSoundClips::DropTake(const std::string& take) {
    if (fs_.FileExists(take)) fs_.Remove(take);
}
