#include "services/connectivity.h"

#include "state/my_var.h"

namespace services {

void Connectivity::registerFields(state::FieldTable& fields) {
    fields.add("hasWifi", hasWifi);
    fields.add("hasMobile", hasMobile);
}

void Connectivity::isConnectionOn() {
    auto list = device_.networkInterfaces();
    for (const auto& itf : list) {
        if (itf.active) {
            hasWifi = true;
            break;
        }
        hasWifi = hasMobile = false;
    }
    bool armed = play_.once || MyVar::monopen;
    if (hasWifi || hasMobile) {
        if (auto* p = tl_.ctl("popUp")) p->visible = false;
        if (armed && MyVar::monVal) {
            MyVar::monVal = false;
            if (play_.gametimeStart) ads_.showSmartBanner();
        }
    } else if (armed) {
        MyVar::monVal = true;
        tl_.runtime().setTimeout(2000, [this] {
            device_.stopAllSounds();
            if (auto* p = tl_.ctl("popUp")) p->visible = true;
        });
    }
}

}  // namespace services
