#pragma once
// SDL's subsystem start-ups (its D-Bus connection, Mesa's driver behind the video) keep blocks they
// never free, as a bare SDL program shows, and the driver is unloaded before the leak report could
// name it in a suppression. Under the address sanitizer the leak checker ignores what is allocated
// while one of these lives; everything else stays checked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

struct SdlStart {
    SdlStart() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~SdlStart() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    SdlStart(const SdlStart&) = delete;
    SdlStart& operator=(const SdlStart&) = delete;
};

}  // namespace engine
