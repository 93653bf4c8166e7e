// The data folder: the program's own folder, with its final backslash,
// which holds the memo and style files, the input-assist strings, the
// picture and sound folders and the samples.
#pragma once

#include <string>

enum class DataKind {
    memoFile = 0,
    styleFile = 1,
    assistFile = 2,
    pictureFolder = 3,
    soundFolder = 4,
    sampleMemoFile = 5,
    sampleStyleFile = 6,
    sampleAssistFile = 7,
};

enum class MediaKind { picture = 0, sound = 1 };

// The folder of the program named at the start of a command line: the text
// inside the first pair of double quotes, or the whole line without them,
// trimmed and split into drive and directory.
std::string DataFolderFromCommandLine(const std::string& commandLine);

class CDataFolder {
public:
    explicit CDataFolder(std::string folder) : folder_(std::move(folder)) {}

    const std::string& DataFolder() const { return folder_; }
    std::string DataPath(DataKind kind) const;
    std::string MediaFolder(MediaKind kind) const {
        return DataPath(kind == MediaKind::picture ? DataKind::pictureFolder : DataKind::soundFolder);
    }
    // A stored path that begins with "%EXEDIR%" (exactly so) names a file in
    // the data folder. Trailing white space is dropped.
    std::string ExpandExeDir(const std::string& path) const;

private:
    std::string folder_;
};
