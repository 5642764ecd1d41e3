// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/bell.h"

#include "services/version.h"

#include <QApplication>
#include <canberra.h>

namespace velmora {
namespace {

class PlatformBeep : public Bell {
public:
    void Ring() override { QApplication::beep(); }
};

// Connects to the sound server at the first ring, not at start-up; once a ring fails, the
// bell stays silent rather than trying again at every key.
class DesktopSound : public Bell {
public:
    ~DesktopSound() override {
        if (context_) {
            ca_context_destroy(context_);
        }
    }

    void Ring() override {
        if (silent_) {
            return;
        }
        if (!context_ && !Open()) {
            silent_ = true;
            return;
        }
        silent_ = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                  CA_PROP_EVENT_DESCRIPTION, "Key refused", nullptr) != CA_SUCCESS;
    }

private:
    bool Open() {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        // The sound server only: libcanberra's ALSA fallback prints a page of errors on a
        // machine without a sound card, at every ring.
        return ca_context_set_driver(context_, "pulse") == CA_SUCCESS &&
               ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Velmora",
                                       CA_PROP_APPLICATION_ID, VELMORA_APP_ID,
                                       CA_PROP_APPLICATION_ICON_NAME, VELMORA_APP_ID,
                                       nullptr) == CA_SUCCESS &&
               ca_context_open(context_) == CA_SUCCESS;
    }

    ca_context* context_ = nullptr;
    bool silent_ = false;
};

} // namespace

BellWay BellWayFor(QStringView platformName) {
    return platformName.startsWith(QLatin1StringView("wayland")) ? BellWay::DesktopSound
                                                                 : BellWay::PlatformBeep;
}

std::unique_ptr<Bell> MakeBell(BellWay way) {
    if (way == BellWay::DesktopSound) {
        return std::make_unique<DesktopSound>();
    }
    return std::make_unique<PlatformBeep>();
}

} // namespace velmora
