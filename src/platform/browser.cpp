#include "platform/browser.h"

#include <emscripten.h>

#include "runtime/store.h"

namespace {

// clang-format off
EM_JS(int, pageOnline, (), { return navigator.onLine ? 1 : 0; });

// With "noopener" window.open tells nothing back (it returns null either way).
EM_JS(void, pageOpen, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

// The page's script knows where the lasting copy goes (web/index.html: escapePage.keepSaves).
EM_JS(void, pageKeepSaves, (), {
    if (globalThis.escapePage) globalThis.escapePage.keepSaves();
});
// clang-format on

}  // namespace

namespace platform {

std::vector<services::Device::NetworkInterface> browserNetworkInterfaces() {
    return {{"browser", pageOnline() != 0}};
}

void openInNewTab(const std::string& url) { pageOpen(url.c_str()); }

void keepSaves() {
    static uint64_t kept = 0;
    const uint64_t written = rt::Store::writes();
    if (written == kept) return;
    kept = written;
    pageKeepSaves();
}

}  // namespace platform
