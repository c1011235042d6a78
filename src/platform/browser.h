#pragma once
// What the browser gives the game when it runs in a page: the page's network state, links opened in
// a new tab, and the save folder's lasting copy in the browser's storage. The page's script
// (web/index.html) sets up the rest: the canvas, the storage, the tabs and the page's visibility.
#include <string>
#include <vector>

#include "services/platform.h"

namespace platform {

// The page's one network interface, active while the browser says it is online (navigator.onLine).
std::vector<services::Device::NetworkInterface> browserNetworkInterfaces();

// Opens a web address in a new tab (window.open, without access back to this page). The browser
// tells nothing back: a pop-up blocker may refuse it silently.
void openInNewTab(const std::string& url);

// Copies the save folder to the browser's storage when a record was written since the last copy;
// the page says once when that storage is not there or is full.
void keepSaves();

}  // namespace platform
