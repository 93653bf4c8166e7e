// The cause with which an archive read fails; a test failure when it
// does not fail at all.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "records/archive.h"

inline EArchiveError ArchiveFailureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const CArchiveException& e) {
        return e.Cause();
    }
    ADD_FAILURE() << "the read did not fail";
    return EArchiveError::writeFault;
}
