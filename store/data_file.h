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
//
// After every read and save the file's stamp (file_stamp.h) is kept. A
// save that finds the file changed on the disk since then (another PC's
// save brought in by a sync service) first keeps that version beside it as
// a conflict copy, then writes ours. Follow reads a file changed from
// outside again, when no change of ours waits to be saved.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/datetime.h"
#include "records/archive.h"
#include "store/file_stamp.h"
#include "store/file_system.h"

struct CLoadResult {
    enum class EOutcome {
        loaded,        // from the data file
        loadedSample,  // the data file does not exist; the sample was read
        noFile,        // neither file exists, or the sample cannot be opened
        notOpened,     // the data file is there but could not be opened
        unreadable,    // the chosen file was opened but its content could not be read
    };
    EOutcome outcome = EOutcome::noFile;
    CFsError openError;                              // notOpened: why
    EArchiveError cause = EArchiveError::endOfFile;  // unreadable: why

    // The one content failure the user is told about at load time.
    bool UnknownSchema() const { return outcome == EOutcome::unreadable && cause == EArchiveError::unsupportedSchema; }
};

// Pauses before another attempt at opening a data file that is there but
// cannot be opened (attempt counts from 1); false when there is to be none.
using COpenRetry = std::function<bool(int attempt)>;

class CDataFile {
public:
    // Without retry a data file that cannot be opened is given up at once.
    // Conflict copies are named by the clock's time; without one, by the
    // date-time value 0 ("Tacknote.conflict-18991230-000000.tnd").
    CDataFile(IFileSystem& fs, std::string path, std::string samplePath, COpenRetry retry = nullptr,
              const IClock* clock = nullptr)
        : fs_(fs),
          path_(std::move(path)),
          samplePath_(std::move(samplePath)),
          retry_(std::move(retry)),
          clock_(clock) {}

    const std::string& Path() const { return path_; }

    // read consumes the stream and throws CArchiveException when it fails;
    // whatever it built must then be discarded by the caller.
    CLoadResult Load(const std::function<void(IByteStream&)>& read);

    // write fills the stream, throwing CArchiveException when the stream
    // refuses bytes. On failure the data file is as it was and the error
    // says why. While Unread() nothing is written and the error has no code.
    // A version written by another program since the last read or save is
    // kept as a conflict copy first; when it cannot be kept, nothing is
    // written.
    CFsError Save(const std::function<void(IByteStream&)>& write);

    // Whether the file on the disk may have changed since the last read or
    // save, asked of the system without reading it.
    bool MayHaveChanged();
    // Reads the file again when its content is not what was last read or
    // written and no save of ours failed since (that save, tried again,
    // keeps the other version as a conflict copy). True when read ran
    // through and its result is to be shown; on false, whatever read built
    // is to be discarded. A file that is missing, held or cannot be read
    // whole is left for a later look. Never waits, never writes.
    bool Follow(const std::function<void(IByteStream&)>& read);

    // The stamp of the last read or save.
    const CFileStamp& Known() const { return known_; }
    // The conflict copy the last save kept, once; empty when it kept none.
    std::string TakeConflictCopy() { return std::exchange(conflictCopyPath_, std::string()); }

    // The data file is there but the load could not open it: saves would
    // replace what was never read.
    bool Unread() const { return unread_; }
    // The last save that was tried failed.
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // Where a save put an unreadable file aside; empty while none did.
    const std::string& SetAsidePath() const { return setAsidePath_; }

private:
    // The whole file with its stamp.
    CFsError ReadWhole(const std::string& path, bool retry, std::string& content, CFileStamp& stamp);
    // What is on the disk now with its stamp; a missing file is no error
    // and has the stamp of no file.
    CFsError LookAtDisk(std::string& content, CFileStamp& stamp);
    CFsError KeepConflictCopy(const std::string& content);
    CFsError SetAside();
    std::string AsideName(int n) const;

    CFsError Write(const std::function<void(IByteStream&)>& write);
    CFsError OpenRead(const std::string& path, bool retry, std::unique_ptr<IByteStream>& file);

    IFileSystem& fs_;
    std::string path_;
    std::string samplePath_;
    COpenRetry retry_;
    const IClock* clock_;
    CFileStamp known_;
    bool remembered_ = false;  // known_ holds what a read or save found
    std::string conflictCopyPath_;
    bool mustSetAside_ = false;
    bool unread_ = false;
    bool lastSaveFailed_ = false;
    std::string setAsidePath_;
};
