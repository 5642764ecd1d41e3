// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/bell.h"

#include "services/version.h"

#include <QApplication>
#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <optional>

namespace velmora {
namespace {

class PlatformBeep : public Bell {
public:
    void Ring() override { QApplication::beep(); }
};

// libcanberra's calls the bell makes, found when it first rings: a program that never rings on
// Wayland, and every program on X11, starts without loading it.
struct Canberra {
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_set_driver) setDriver;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) open;
    decltype(&ca_context_play) play;
};

template <typename Function> bool Find(const char* name, Function& function) {
    // Looked up as a linked call would be, so a library preloaded in libcanberra's place answers.
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    return function != nullptr;
}

std::optional<Canberra> LoadCanberra() {
    // Global, for the lookups above; the library stays loaded for the rest of the run.
    if (!dlopen("libcanberra.so.0", RTLD_NOW | RTLD_GLOBAL)) {
        return std::nullopt;
    }
    Canberra canberra;
    if (Find("ca_context_create", canberra.create) &&
        Find("ca_context_destroy", canberra.destroy) &&
        Find("ca_context_set_driver", canberra.setDriver) &&
        Find("ca_context_change_props", canberra.changeProps) &&
        Find("ca_context_open", canberra.open) && Find("ca_context_play", canberra.play)) {
        return canberra;
    }
    return std::nullopt;
}

// Loads libcanberra and connects to the sound server at the first ring, not at start-up. After a
// failed open or play it drops the connection and tries a fresh one at the first ring once the
// retry interval has passed, so a sound server that stops and starts again is heard again.
class DesktopSound : public Bell {
public:
    explicit DesktopSound(std::chrono::steady_clock::duration retryInterval)
        : retryInterval_(retryInterval) {}

    ~DesktopSound() override { Close(); }

    void Ring() override {
        const auto now = std::chrono::steady_clock::now();
        if (now < retryAt_) {
            return;
        }
        if ((!context_ && !Open()) ||
            canberra_->play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                            CA_PROP_EVENT_DESCRIPTION, "Key refused", nullptr) != CA_SUCCESS) {
            Close();
            retryAt_ = now + retryInterval_;
        }
    }

private:
    bool Open() {
        if (!canberra_) {
            canberra_ = LoadCanberra();
        }
        if (!canberra_ || canberra_->create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        // The sound server only: libcanberra's ALSA fallback prints a page of errors on a
        // machine without a sound card, at every ring.
        return canberra_->setDriver(context_, "pulse") == CA_SUCCESS &&
               canberra_->changeProps(context_, CA_PROP_APPLICATION_NAME, "Velmora",
                                      CA_PROP_APPLICATION_ID, VELMORA_APP_ID,
                                      CA_PROP_APPLICATION_ICON_NAME, VELMORA_APP_ID,
                                      nullptr) == CA_SUCCESS &&
               canberra_->open(context_) == CA_SUCCESS;
    }

    void Close() {
        if (context_) {
            canberra_->destroy(context_);
            context_ = nullptr;
        }
    }

    const std::chrono::steady_clock::duration retryInterval_;
    std::optional<Canberra> canberra_;
    ca_context* context_ = nullptr;
    std::chrono::steady_clock::time_point retryAt_;
};

} // namespace

BellWay BellWayFor(QStringView platformName) {
    return platformName.startsWith(QLatin1StringView("wayland")) ? BellWay::DesktopSound
                                                                 : BellWay::PlatformBeep;
}

std::unique_ptr<Bell> MakeBell(BellWay way, std::chrono::steady_clock::duration retryInterval) {
    if (way == BellWay::DesktopSound) {
        return std::make_unique<DesktopSound>(retryInterval);
    }
    return std::make_unique<PlatformBeep>();
}

} // namespace velmora
