#pragma once

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <string>

namespace tk::qt {

// The library the printer loads CUPS from: the ABI of the headers it is
// built against.
inline constexpr const char* kCupsLibrary = "libcups.so.2";

// The calls of libcups the printer makes, loaded when a document is handed
// over rather than linked: linked, libcups and its chain (GnuTLS, Kerberos,
// Avahi) would be mapped at every start-up, printing or not. Qt's own CUPS
// print plugin has usually loaded it by then.
class CupsLibrary {
public:
    // Loads `file` and resolves every call; throws DeviceUnavailable naming
    // `file` when it cannot be loaded or lacks one of them.
    explicit CupsLibrary(const std::string& file);

    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsRemoveOption) removeOption = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsCreateJob) createJob = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    decltype(&::cupsCancelJob2) cancelJob = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::ippErrorString) statusName = nullptr;

private:
    std::unique_ptr<void, int (*)(void*)> handle_{nullptr, ::dlclose};
};

} // namespace tk::qt
