#pragma once
// What the other module families reach of the host: the selection fields they
// store a choice in, and the navigation operations they call afterwards.
#include <cstdint>

#include "runtime/core/component.h"

namespace course {

class ModuleHostApi {
public:
    virtual ~ModuleHostApi() = default;
    ModuleHostApi(const ModuleHostApi&) = delete;
    ModuleHostApi& operator=(const ModuleHostApi&) = delete;

    std::int32_t lessionNum = 0;    // 1 to 39
    std::int32_t neirongIndex = 0;  // 1 kuai, 2 si, 3 jy1, 4 shu, 5 pin
    std::int32_t youxiID = 0;       // N of jyN
    std::int32_t shuxieIndex = 0;   // N of shuN

    // Each returns as soon as its load has started.
    virtual void menuLoader() = 0;
    virtual void caidanLoader() = 0;
    virtual void neirongLoader() = 0;
    virtual void shuxieLoader() = 0;
    virtual void shuxie_first() = 0;
    virtual void qinziLoader() = 0;
    virtual void ldF() = 0;

protected:
    ModuleHostApi() = default;
};

// The host of a loaded module: the code of the parent of the module's slot.
// Throws rt::MissingInstance (which ends the running step silently) when the
// module does not lie in a host's slot.
ModuleHostApi& hostOf(const rt::Component& code);

}  // namespace course
