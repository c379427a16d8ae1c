/*
 * Wraps one libcurl easy handle. The constructor creates it, the setters configure it, perform
 * runs the request into answer_, and the destructor frees the handle and the header list. Every
 * method checks for a handle that failed to initialise; perform then reports CURLE_FAILED_INIT and
 * responseCode reports 0. HttpGet and HttpPost build a fresh object for each request and copy its
 * answer out.
 */
#include "progress/curl_easy.h"

TCurlEasy::TCurlEasy() : handle_(curl_easy_init()) {
  // Time-outs by signal would break a program with threads (the load benchmark).
  if (handle_) curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
}

TCurlEasy::~TCurlEasy() {
  if (handle_) curl_easy_cleanup(handle_);
  if (headers_) curl_slist_free_all(headers_);
}

// libcurl's write callback, which may be called many times per answer, each call appending to
// answer_. Returning the full byte count tells libcurl the data was taken.
size_t TCurlEasy::Collect(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

void TCurlEasy::setWriteString() {
  if (!handle_) return;
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &TCurlEasy::Collect);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &answer_);
}

void TCurlEasy::setOptInt(CURLoption option, long value) {
  if (handle_) curl_easy_setopt(handle_, option, value);
}

// libcurl copies string options, so value need not outlive the call.
void TCurlEasy::setOptString(CURLoption option, const std::string& value) {
  if (handle_) curl_easy_setopt(handle_, option, value.c_str());
}

// The header list must outlive perform, so it is kept in headers_ and freed in the destructor. A
// repeat call frees the old list before building the new one.
void TCurlEasy::setPostBody(const std::string& body, const std::string& contentType) {
  if (!handle_) return;
  // The size first: with it set, libcurl copies the bytes as they are, zero bytes and all.
  curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, body.data());
  if (headers_) curl_slist_free_all(headers_);
  headers_ = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

CURLcode TCurlEasy::perform() {
  if (!handle_) return CURLE_FAILED_INIT;
  // Cleared so the answer holds only this request's body, even when the object is performed again.
  answer_.clear();
  return curl_easy_perform(handle_);
}

long TCurlEasy::responseCode() const {
  long code = 0;
  if (handle_) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

std::string TCurlEasy::errorText(CURLcode code) { return curl_easy_strerror(code); }

namespace {

// One request with the game's time-outs; a body makes it a POST.
CURLcode Request(const std::string& url, const std::string* body, const std::string& contentType, int timeoutSeconds,
                 std::string& answer, long* status) {
  TCurlEasy curl;
  curl.setWriteString();
  curl.setOptInt(CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  curl.setOptInt(CURLOPT_TIMEOUT, timeoutSeconds);
  curl.setOptString(CURLOPT_URL, url);
  if (body) curl.setPostBody(*body, contentType);
  const CURLcode result = curl.perform();
  answer = curl.toString();
  // Status is 0 whenever the transfer failed, so callers can tell "no answer" from an HTTP error.
  if (status) *status = result == CURLE_OK ? curl.responseCode() : 0;
  return result;
}

}  // namespace

CURLcode HttpGet(const std::string& url, int timeoutSeconds, std::string& answer, long* status) {
  return Request(url, nullptr, std::string(), timeoutSeconds, answer, status);
}

CURLcode HttpPost(const std::string& url, const std::string& body, const std::string& contentType, int timeoutSeconds,
                  std::string& answer, long* status) {
  return Request(url, &body, contentType, timeoutSeconds, answer, status);
}
