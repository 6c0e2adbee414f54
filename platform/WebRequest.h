#pragma once

#include <string>
#include <utility>

namespace platform {

// A GET of one address (Web::Get). It completes on a later frame; a routine
// keeps the request alive in a local and waits on a raw pointer to it:
//     std::shared_ptr<WebRequest> request = web.Get(url);
//     co_await Until{[r = request.get()] { return r->isDone(); }};
class WebRequest {
public:
    // Only the web makes requests.
    class Key {
        Key() = default;
        friend class Web;
    };

    WebRequest(Key, std::string url) : url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // The address could not be reached (no connection, unknown host, malformed address).
    bool isNetworkError() const { return networkError_; }
    // The server answered with an error status (400 and above).
    bool isHttpError() const { return done_ && !networkError_ && responseCode_ >= 400; }
    // Empty unless the request ended in an error of either kind.
    const std::string& error() const { return error_; }
    // 0 until a server has answered.
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return text_; }

private:
    friend class Web;

    std::string url_;
    bool done_ = false;
    bool networkError_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::string text_;
};

}  // namespace platform
