// One HTTP request through libcurl's easy interface, its answer collected into a string.
#pragma once

#include <curl/curl.h>

#include <string>

class TCurlEasy {
 public:
  TCurlEasy();
  ~TCurlEasy();
  TCurlEasy(const TCurlEasy&) = delete;
  TCurlEasy& operator=(const TCurlEasy&) = delete;

  // Collects the answer's body for toString.
  void setWriteString();
  void setOptInt(CURLoption option, long value);
  void setOptString(CURLoption option, const std::string& value);
  // The request's body, sent as it is (binary) with the POST method and this content type.
  void setPostBody(const std::string& body, const std::string& contentType);
  CURLcode perform();
  const std::string& toString() const { return answer_; }
  // The HTTP status of the answer performed, 0 when none came.
  long responseCode() const;
  // For libcurl's multi interface, which runs the request without waiting for it.
  CURL* handle() const { return handle_; }
  // libcurl's text for a result code.
  static std::string errorText(CURLcode code);

 private:
  static size_t Collect(char* data, size_t size, size_t count, void* target);

  CURL* handle_;
  std::string answer_;
  curl_slist* headers_ = nullptr;
};

// An HTTP GET with the game's time-outs (seconds to connect and in all); answer is the body,
// status (when asked for) the HTTP status, 0 when no answer came.
CURLcode HttpGet(const std::string& url, int timeoutSeconds, std::string& answer, long* status = nullptr);
// An HTTP POST of body with the same time-outs.
CURLcode HttpPost(const std::string& url, const std::string& body, const std::string& contentType, int timeoutSeconds,
                  std::string& answer, long* status = nullptr);
