#include "toolkit/qt/CupsLibrary.h"

#include "toolkit/Error.h"
#include "toolkit/SystemText.h"

#include <optional>
#include <type_traits>

namespace tk::qt {

CupsLibrary::CupsLibrary(const std::string& file)
{
    // Closing the handle never unloads the library: libcups keeps state for
    // each thread that has used it, which must outlive the handle.
    handle_.reset(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!handle_) {
        // The loader's reason is in the locale's words; left out where
        // Latin-1 cannot write them.
        const std::optional<std::string> reason = SystemToLatin1(::dlerror(), LocaleCharset());
        throw Error(ErrorCode::DeviceUnavailable, file + " cannot be loaded" + (reason ? ": " + *reason : ""));
    }
    const auto resolve = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(::dlsym(handle_.get(), name));
        if (!call)
            throw Error(ErrorCode::DeviceUnavailable, file + " lacks " + name);
    };
    resolve(getNamedDest, "cupsGetNamedDest");
    resolve(freeDests, "cupsFreeDests");
    resolve(addOption, "cupsAddOption");
    resolve(removeOption, "cupsRemoveOption");
    resolve(getOption, "cupsGetOption");
    resolve(freeOptions, "cupsFreeOptions");
    resolve(createJob, "cupsCreateJob");
    resolve(startDocument, "cupsStartDocument");
    resolve(writeRequestData, "cupsWriteRequestData");
    resolve(finishDocument, "cupsFinishDocument");
    resolve(cancelJob, "cupsCancelJob2");
    resolve(lastError, "cupsLastError");
    resolve(lastErrorString, "cupsLastErrorString");
    resolve(statusName, "ippErrorString");
}

} // namespace tk::qt
