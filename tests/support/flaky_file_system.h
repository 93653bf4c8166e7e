// A real folder whose file system fails on purpose: the n-th failable step
// (creating, writing, flushing, closing, replacing, renaming, opening) and
// every step after it report an error, as a full or vanished disk would.
#pragma once

#include <memory>

#include "store/posix/posix_file_system.h"

class CFlakyFileSystem : public CPosixFileSystem {
public:
    // Steps before the first failure; negative never fails.
    explicit CFlakyFileSystem(int stepsBeforeFailure = -1) : budget_(stepsBeforeFailure) {}
    int StepsTaken() const { return steps_; }
    // Paths whose opening for reading fails as if access were denied.
    std::string deniedPath;

    CFsError OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) override {
        if (path == deniedPath) return Fault();
        return CPosixFileSystem::OpenRead(path, file);
    }
    CFsError CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) override {
        return Wrapped(Step() ? CPosixFileSystem::CreateNew(path, file) : Fault(), file);
    }
    CFsError OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) override {
        return Wrapped(Step() ? CPosixFileSystem::OpenAppend(path, file) : Fault(), file);
    }
    CFsError Replace(const std::string& from, const std::string& to) override {
        return Step() ? CPosixFileSystem::Replace(from, to) : Fault();
    }
    CFsError RenameNew(const std::string& from, const std::string& to) override {
        return Step() ? CPosixFileSystem::RenameNew(from, to) : Fault();
    }

    bool Step() {
        ++steps_;
        return budget_ < 0 || budget_-- > 0;
    }
    static CFsError Fault() {
        CFsError e;
        e.kind = CFsError::EKind::other;
        e.code = 28;  // ENOSPC
        return e;
    }

private:
    class CFlakyFile : public IWriteFile {
    public:
        CFlakyFile(CFlakyFileSystem& fs, std::unique_ptr<IWriteFile> inner) : fs_(fs), inner_(std::move(inner)) {}
        bool Write(const void* data, size_t n) override {
            if (error_.Failed()) return false;
            if (!fs_.Step()) {
                // Half the bytes reach the disk, as when it fills up.
                inner_->Write(data, n / 2);
                error_ = Fault();
                return false;
            }
            return inner_->Write(data, n);
        }
        CFsError LastError() const override { return error_.Failed() ? error_ : inner_->LastError(); }
        CFsError Flush() override {
            return LastError().Failed() ? LastError() : fs_.Step() ? inner_->Flush() : Fault();
        }
        CFsError Close() override {
            CFsError closed = inner_->Close();
            if (LastError().Failed()) return LastError();
            return fs_.Step() ? closed : Fault();
        }

    private:
        CFlakyFileSystem& fs_;
        std::unique_ptr<IWriteFile> inner_;
        CFsError error_;
    };

    CFsError Wrapped(CFsError e, std::unique_ptr<IWriteFile>& file) {
        if (!e.Failed()) file = std::make_unique<CFlakyFile>(*this, std::move(file));
        return e;
    }

    int budget_;
    int steps_ = 0;
};
