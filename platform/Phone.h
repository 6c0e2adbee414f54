#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/PlatformCall.h"

namespace platform {

class MainThreadQueue;

// The phone the game runs on: its application identifier, links, quit, screen
// sleep, installed apps, local notifications and toasts. Headless it keeps a
// record of everything it was asked, in order, for tests and the runner's
// report; a desktop backend would hand an accepted address to the system's
// URL handler directly (never through a shell).
//
// Calls that reach the phone's own code (notifications, the package list) can
// be made to fail, as they can on a phone; they then throw std::runtime_error.
class Phone {
public:
    struct InstalledPackage {
        std::string packageName;
        std::string label;
        friend bool operator==(const InstalledPackage&, const InstalledPackage&) = default;
    };
    struct Notification {
        int id;
        std::string delaySecondsText;
        std::string message;
        friend bool operator==(const Notification&, const Notification&) = default;
    };

    // `queue` must outlive the phone.
    explicit Phone(MainThreadQueue& queue);
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    void SetApplicationIdentifier(std::string identifier) { applicationIdentifier_ = std::move(identifier); }

    // Opens a clean http, https or market address (see IsCleanUrl), or one of
    // a scheme allowed with AllowUrlScheme; anything else is refused. Both are
    // recorded. True when opened.
    bool OpenURL(const std::string& url);
    // Also opens addresses of `scheme` (an installed app's own links).
    void AllowUrlScheme(std::string scheme);
    // Where an accepted address goes next: a desktop backend hands it to the
    // system. Headless there is none, and the record is all.
    void SetUrlHandler(std::function<void(const std::string&)> handler) { urlHandler_ = std::move(handler); }

    void Quit();
    bool quitRequested() const { return quitRequested_; }

    void SetScreenSleep(bool neverSleep);
    bool neverSleep() const { return neverSleep_; }

    // The installed apps, in the phone's order. Throws when the query is set to fail.
    const std::vector<InstalledPackage>& InstalledPackages();

    // Schedules `message` after `delaySecondsText` seconds (non-negative decimal
    // text) under `id`, replacing a pending one of the same id. Throws, and
    // schedules nothing, when set to fail or when the delay is not such a text.
    void SendNotification(std::string delaySecondsText, std::string message, int id);
    // Removes the notification of `id`, if any. Throws when set to fail.
    void CancelNotification(int id);

    // A short text shown for the short duration.
    void ShowToast(std::string text);

    // Runs `task` on the phone's interface thread; headless that is the main
    // thread on the next frame.
    void RunOnUiThread(std::function<void()> task);

    // --- Scripting, for tests and the runner ---
    void SetInstalledPackages(std::vector<InstalledPackage> packages) { installed_ = std::move(packages); }
    void SetNotificationFailure(bool fails) { notificationsFail_ = fails; }
    void SetPackageQueryFailure(bool fails) { packageQueryFails_ = fails; }

    // --- The record ---
    // Pending notifications, in the order they were scheduled.
    const std::vector<Notification>& ScheduledNotifications() const { return scheduled_; }
    const std::vector<std::string>& toasts() const { return toasts_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<std::string>& refusedUrls() const { return refused_; }
    const std::vector<PlatformCall>& calls() const { return calls_; }
    nlohmann::json ToJson() const;

private:
    void Record(std::string call, std::vector<std::string> args, std::string result);

    MainThreadQueue& queue_;
    std::string applicationIdentifier_ = "com.gruffwhisk.game";
    std::vector<std::string> allowedSchemes_ = {"http", "https", "market"};
    bool quitRequested_ = false;
    bool neverSleep_ = false;
    bool notificationsFail_ = false;
    bool packageQueryFails_ = false;
    std::vector<InstalledPackage> installed_;
    std::vector<Notification> scheduled_;
    std::vector<std::string> toasts_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    std::vector<PlatformCall> calls_;
    std::function<void(const std::string&)> urlHandler_;
};

}  // namespace platform
