// The connectivity gate: play is held while the device has no active network interface.
#include "shell/ads.h"
#include "state/my_var.h"

void Ads::isConnectionOn() {
    auto list = svc_.device.networkInterfaces();
    for (const auto& itf : list) {
        if (itf.active) {
            hasWifi = true;
            break;
        }
        hasWifi = hasMobile = false;
    }
    bool armed = once || MyVar::monopen;
    if (hasWifi || hasMobile) {
        if (auto* p = ctl("popUp")) p->visible = false;
        if (armed && MyVar::monVal) {
            MyVar::monVal = false;
            if (gametimeStart) showSmartBanner();
        }
    } else if (armed) {
        MyVar::monVal = true;
        rt_.setTimeout(2000, [this] {
            svc_.device.stopAllSounds();
            if (auto* p = ctl("popUp")) p->visible = true;
        });
    }
}

void Ads::onNetwork_ChangeHandler() { isConnectionOn(); }
