#include "shell/labels_switch.h"

void LabelsSwitch::registerScripts() {
    rt_.classes().addScript(kClass, 1, [this](rt::Clip& c) {
        c.gotoAndStop(settings_.labels() ? 2 : 1);
        c.buttonMode = true;
        c.tabEnabled = false;
        std::weak_ptr<rt::DisplayObject> weak = c.shared_from_this();
        c.on(rt::EventType::Click, "labelsFun", [this, weak](const rt::Event&) {
            settings_.setLabels(!settings_.labels());
            apply();
            // Every labels switch on the stage shows the setting, not just the one tapped.
            if (auto o = weak.lock())
                if (rt::Clip* clip = o->asClip(); clip && clip->alive()) clip->gotoAndStop(settings_.labels() ? 2 : 1);
        });
    });
}
