// One binary data file (the memo file or the style file) with its sample:
// loading with the first-run fallback, and saving that never leaves the
// only copy half-written.
//
// A save writes a temporary file beside the data file, flushes it to the
// disk and only then puts it in the data file's place. A data file that
// exists but could not be read is renamed aside, under a name of its own,
// before the first save would replace it.
#pragma once

#include <functional>
#include <string>

#include "records/archive.h"
#include "store/file_system.h"

struct CLoadResult {
    enum Outcome {
        loaded,        // from the data file
        loadedSample,  // the data file does not exist; the sample was read
        noFile,        // neither file exists, or the sample cannot be opened
        unreadable,    // the chosen file exists but could not be read
    };
    Outcome outcome = noFile;
    bool openFailed = false;                   // unreadable: it could not even be opened
    ArchiveError cause = ArchiveError::endOfFile;  // unreadable and opened: why the read failed

    // The one failure the user is told about at load time.
    bool UnknownSchema() const {
        return outcome == unreadable && !openFailed && cause == ArchiveError::unsupportedSchema;
    }
};

class CDataFile {
public:
    CDataFile(IFileSystem& fs, std::string path, std::string samplePath)
        : fs_(fs), path_(std::move(path)), samplePath_(std::move(samplePath)) {}

    const std::string& Path() const { return path_; }

    // read consumes the stream and throws CArchiveException when it fails;
    // whatever it built must then be discarded by the caller.
    CLoadResult Load(const std::function<void(IByteStream&)>& read);

    // write fills the stream, throwing CArchiveException when the stream
    // refuses bytes. On failure the data file is as it was and the error
    // says why.
    CFsError Save(const std::function<void(IByteStream&)>& write);

    // Where the last save put an unreadable file aside; empty when it did not.
    const std::string& SetAsidePath() const { return setAsidePath_; }

private:
    CFsError SetAside();
    std::string AsideName(int n) const;

    IFileSystem& fs_;
    std::string path_;
    std::string samplePath_;
    bool mustSetAside_ = false;
    std::string setAsidePath_;
};
