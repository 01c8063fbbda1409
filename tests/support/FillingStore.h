#pragma once

#include "platform/MemoryPreferenceStore.h"

namespace dv::test {

// A save on a disk that can fill up. While full, a change is refused when it is committed,
// as the file refuses it once its log can grow no more: the whole change is then undone.
class FillingStore : public MemoryPreferenceStore {
public:
    bool full = false;

protected:
    void CommitTransaction() override {
        if (full) throw SaveError("database or disk is full");
        MemoryPreferenceStore::CommitTransaction();
    }
};

}  // namespace dv::test
