/*
 * Stands in for the phone by recording requests instead of carrying them out. Each public action
 * goes through Record, which stamps it with the queue's current frame and appends it to one log;
 * accepted links, toasts and pending notifications are also kept in lists of their own. Calls set
 * to fail are logged before they throw, so the log shows failures too. ToJson gathers all of this
 * into one report.
 */
#include "platform/Phone.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/MainThreadQueue.h"
#include "platform/UrlRules.h"

namespace platform {

namespace {

// Digits only: "10" passes, while "", "-5", "1.5" and " 10" do not. The text is never converted,
// so its length has no limit here.
bool IsDecimalCount(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Phone::Phone(MainThreadQueue& queue) : queue_(queue) {}

// RunOnUiThread posts its tasks with this phone as their owner, the key by which they are dropped
// here.
Phone::~Phone() { queue_.DropPostedBy(this); }

bool Phone::OpenURL(const std::string& url) {
    if (!IsCleanUrl(url, allowedSchemes_)) {
        refused_.push_back(url);
        Record("OpenURL", {url}, "refused");
        return false;
    }
    opened_.push_back(url);
    Record("OpenURL", {url}, "opened");
    // Called last, so the address is already on record if the handler throws.
    if (urlHandler_) urlHandler_(url);
    return true;
}

void Phone::AllowUrlScheme(std::string scheme) {
    // Only ASCII letters are lowered, whatever the locale. "Market" becomes "market" and is then
    // found in the list instead of being added twice.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (std::find(allowedSchemes_.begin(), allowedSchemes_.end(), scheme) == allowedSchemes_.end()) {
        allowedSchemes_.push_back(std::move(scheme));
    }
}

void Phone::Quit() {
    quitRequested_ = true;
    Record("Quit", {}, "");
}

void Phone::SetScreenSleep(bool neverSleep) {
    neverSleep_ = neverSleep;
    Record("SetScreenSleep", {neverSleep ? "never sleep" : "system setting"}, "");
}

const std::vector<Phone::InstalledPackage>& Phone::InstalledPackages() {
    if (packageQueryFails_) {
        Record("InstalledPackages", {}, "failed");
        throw std::runtime_error("the package manager could not be queried");
    }
    Record("InstalledPackages", {}, std::to_string(installed_.size()) + " packages");
    return installed_;
}

void Phone::SendNotification(std::string delaySecondsText, std::string message, int id) {
    // Copied up front, because the delay and the message are moved into the schedule before the
    // call is recorded.
    std::vector<std::string> args = {delaySecondsText, message, std::to_string(id)};
    if (notificationsFail_) {
        Record("SendNotification", std::move(args), "failed");
        throw std::runtime_error("SendNotification failed on the phone");
    }
    if (!IsDecimalCount(delaySecondsText)) {
        Record("SendNotification", std::move(args), "failed: delay is not a decimal number of seconds");
        throw std::runtime_error("SendNotification: delay \"" + delaySecondsText + "\" is not a number of seconds");
    }
    // Reached only after both checks, so a failed call leaves the pending notification in place. A
    // replacement goes to the end: with 1 and 2 pending, sending 1 again leaves 2, 1.
    std::erase_if(scheduled_, [id](const Notification& pending) { return pending.id == id; });
    scheduled_.push_back({id, std::move(delaySecondsText), std::move(message)});
    Record("SendNotification", std::move(args), "scheduled");
}

void Phone::CancelNotification(int id) {
    if (notificationsFail_) {
        Record("CancelNotification", {std::to_string(id)}, "failed");
        throw std::runtime_error("CancelNotification failed on the phone");
    }
    const std::size_t removed =
        std::erase_if(scheduled_, [id](const Notification& pending) { return pending.id == id; });
    Record("CancelNotification", {std::to_string(id)}, removed > 0 ? "cancelled" : "none pending");
}

void Phone::ShowToast(std::string text) {
    Record("ShowToast", {text}, "");
    toasts_.push_back(std::move(text));
}

void Phone::RunOnUiThread(std::function<void()> task) {
    Record("RunOnUiThread", {}, "");
    queue_.Post(std::move(task), 1, this);
}

void Phone::Record(std::string call, std::vector<std::string> args, std::string result) {
    calls_.push_back({queue_.frame(), std::move(call), std::move(args), std::move(result)});
}

nlohmann::json Phone::ToJson() const {
    // An explicit array, so that an empty list is reported as [] and not as null.
    nlohmann::json packages = nlohmann::json::array();
    for (const InstalledPackage& package : installed_) {
        packages.push_back({{"packageName", package.packageName}, {"label", package.label}});
    }
    nlohmann::json notifications = nlohmann::json::array();
    for (const Notification& pending : scheduled_) {
        notifications.push_back(
            {{"id", pending.id}, {"delaySeconds", pending.delaySecondsText}, {"message", pending.message}});
    }
    return {
        {"applicationIdentifier", applicationIdentifier_},
        {"quitRequested", quitRequested_},
        {"neverSleep", neverSleep_},
        {"installedPackages", packages},
        {"scheduledNotifications", notifications},
        {"toasts", toasts_},
        {"openedUrls", opened_},
        {"refusedUrls", refused_},
        {"calls", platform::ToJson(calls_)},
    };
}

}  // namespace platform
