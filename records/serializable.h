// Records that an archive can write and read as objects: each names its
// class (the text of the class entry in the file) and its schema number.
#pragma once

#include <cstdint>

class CArchive;
class CSerializable;

struct CRuntimeClass {
    const char* name;
    uint16_t schema;
    // A versionable class reads records of other schemas itself; any other
    // class rejects them.
    bool versionable;
};

class CSerializable {
public:
    virtual ~CSerializable() = default;
    virtual const CRuntimeClass& GetRuntimeClass() const = 0;

protected:
    virtual void Store(CArchive& ar) const = 0;
    virtual void Load(CArchive& ar) = 0;

    friend class CArchive;
};
