// The data folder: the program's own folder, with its final backslash,
// which holds the memo and style files, the input-assist strings, the
// picture and sound folders and the samples.
#pragma once

#include <string>

enum class EDataKind {
    memoFile = 0,
    styleFile = 1,
    assistFile = 2,
    pictureFolder = 3,
    soundFolder = 4,
    sampleMemoFile = 5,
    sampleStyleFile = 6,
    sampleAssistFile = 7,
};

enum class EMediaKind { picture = 0, sound = 1 };

class CDataFolder {
public:
    explicit CDataFolder(std::string folder) : folder_(std::move(folder)) {}

    const std::string& DataFolder() const { return folder_; }
    std::string DataPath(EDataKind kind) const;
    std::string MediaFolder(EMediaKind kind) const {
        return DataPath(kind == EMediaKind::picture ? EDataKind::pictureFolder : EDataKind::soundFolder);
    }
    // A stored path that begins with "%EXEDIR%" (exactly so) names a file in
    // the data folder. Trailing white space is dropped.
    std::string ExpandExeDir(const std::string& path) const;

private:
    std::string folder_;
};
