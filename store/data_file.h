// One binary data file (the memo file or the style file) with its sample:
// loading with the first-run fallback, and saving that never leaves the
// only copy half-written.
//
// A save writes a temporary file beside the data file, flushes it to the
// disk and only then puts it in the data file's place. A data file whose
// content could not be read is renamed aside, under a name of its own,
// before the first save would replace it. A data file that is there but
// could not be opened (another program holds it, access is denied) is
// tried again for a while; if it stays closed, nothing is saved over it
// while the program runs: the next start reads it.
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
        notOpened,     // the data file is there but could not be opened
        unreadable,    // the chosen file was opened but its content could not be read
    };
    Outcome outcome = noFile;
    CFsError openError;                            // notOpened: why
    ArchiveError cause = ArchiveError::endOfFile;  // unreadable: why

    // The one content failure the user is told about at load time.
    bool UnknownSchema() const { return outcome == unreadable && cause == ArchiveError::unsupportedSchema; }
};

// Pauses before another attempt at opening a data file that is there but
// cannot be opened (attempt counts from 1); false when there is to be none.
using COpenRetry = std::function<bool(int attempt)>;

class CDataFile {
public:
    // Without retry a data file that cannot be opened is given up at once.
    CDataFile(IFileSystem& fs, std::string path, std::string samplePath, COpenRetry retry = nullptr)
        : fs_(fs), path_(std::move(path)), samplePath_(std::move(samplePath)), retry_(std::move(retry)) {}

    const std::string& Path() const { return path_; }

    // read consumes the stream and throws CArchiveException when it fails;
    // whatever it built must then be discarded by the caller.
    CLoadResult Load(const std::function<void(IByteStream&)>& read);

    // write fills the stream, throwing CArchiveException when the stream
    // refuses bytes. On failure the data file is as it was and the error
    // says why. While Unread() nothing is written and the error has no code.
    CFsError Save(const std::function<void(IByteStream&)>& write);

    // The data file is there but the load could not open it: saves would
    // replace what was never read.
    bool Unread() const { return unread_; }
    // The last save that was tried failed.
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // Where a save put an unreadable file aside; empty while none did.
    const std::string& SetAsidePath() const { return setAsidePath_; }

private:
    CFsError SetAside();
    std::string AsideName(int n) const;

    CFsError Write(const std::function<void(IByteStream&)>& write);
    CFsError OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file);

    IFileSystem& fs_;
    std::string path_;
    std::string samplePath_;
    COpenRetry retry_;
    bool mustSetAside_ = false;
    bool unread_ = false;
    bool lastSaveFailed_ = false;
    std::string setAsidePath_;
};
