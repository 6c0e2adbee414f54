/*
 * Answers web requests from scripted responses instead of a network. Get picks the outcome
 * immediately, hands back an unfinished request and posts the completion to the main thread queue;
 * Complete then fills that request in. Requests, completions and reachability queries go into one
 * call record, stamped with the queue's frame.
 */
#include "platform/Web.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/MainThreadQueue.h"
#include "platform/UrlRules.h"
#include "platform/WebRequest.h"

namespace platform {

namespace {

const std::array<std::string, 2> kWebSchemes = {"http", "https"};

}  // namespace

Web::Web(MainThreadQueue& queue) : queue_(queue) {}

Web::~Web() { queue_.DropPostedBy(this); }

std::shared_ptr<WebRequest> Web::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(WebRequest::Key{}, url);
    // Drawn before the checks below, so a malformed or offline request takes its turn from the
    // script too.
    Response response = responses_.Next(url);
    std::string sent = "sent";
    if (!IsCleanUrl(url, kWebSchemes)) {
        response = Response::Unreachable("Malformed URL", 1);
        sent = "malformed";
    } else if (reachability_ == NetworkReachability::NotReachable) {
        response = Response::Unreachable("No internet connection", 1);
        sent = "offline";
    }
    Record("Web.Get", {std::move(url)}, std::move(sent));
    // The request is held weakly: one the game has let go completes unseen.
    std::weak_ptr<WebRequest> weak = request;
    // A scripted delay of 0 is raised to 1 frame, so the caller holds the request before it can
    // complete.
    queue_.Post(
        [this, weak, response] {
            if (const std::shared_ptr<WebRequest> alive = weak.lock()) Complete(alive, response);
        },
        std::max(response.frames, 1), this);
    return request;
}

void Web::Complete(const std::shared_ptr<WebRequest>& request, const Response& response) {
    request->done_ = true;
    // A network error leaves the response code and text as they were.
    if (!response.reachable) {
        request->networkError_ = true;
        request->error_ = response.error;
        Record("Web.Done", {request->url()}, "network error: " + response.error);
        return;
    }
    request->responseCode_ = response.responseCode;
    request->text_ = response.text;
    // A 404 sets the error to "HTTP/1.1 404" but keeps the text and does not raise networkError_.
    if (response.responseCode >= 400) request->error_ = "HTTP/1.1 " + std::to_string(response.responseCode);
    Record("Web.Done", {request->url()}, std::to_string(response.responseCode));
}

NetworkReachability Web::internetReachability() {
    Record("Web.Reachability", {}, ToString(reachability_));
    return reachability_;
}

void Web::ScriptResponses(const std::string& url, std::vector<Response> responses) {
    responses_.Script(url, std::move(responses));
}

void Web::Record(std::string call, std::vector<std::string> args, std::string result) {
    calls_.push_back({queue_.frame(), std::move(call), std::move(args), std::move(result)});
}

nlohmann::json Web::ToJson() const {
    return {{"reachability", ToString(reachability_)}, {"calls", platform::ToJson(calls_)}};
}

}  // namespace platform
