/*
 * Fetches bytes from an http(s) address or from a file in the shipped folder, without blocking on
 * the network. Start queues the work, and PollAll must be called repeatedly to move it on: it
 * reads local files whole, drives the shared curl handle and finishes completed transfers. Both
 * kinds end in Finish, where an empty error means success. The in-flight list and the curl handle
 * are shared without a lock, so these calls belong on one thread.
 */
#include "engine/net/Fetch.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace engine {

namespace {
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 15;
constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kUserAgent = "Fogbound/0.1";

int gNetworkRequests = 0;
// Holds plain pointers that do not keep a Fetch alive; Finish, reached from the destructor at the
// latest, takes them out.
std::vector<Fetch*>& InFlight() {
  static std::vector<Fetch*> list;
  return list;
}

CURLM* Multi() {
  static CURLM* multi = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return multi;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// The path made absolute and tidy when it lies inside the shipped folder, else empty.
std::string ShippedPath(const std::string& address) {
  const std::string& shipped = Folders::Shipped();
  if (shipped.empty() || address.empty() || address.front() != '/') return {};
  std::filesystem::path path = std::filesystem::path(address).lexically_normal();
  // A path that climbs out shows up as a leading "..": with "/game" shipped, "/game/a/../../etc/x"
  // tidies to "/etc/x", which is "../etc/x" from there, and gives an empty result.
  std::filesystem::path relative = path.lexically_relative(std::filesystem::path(shipped).lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return {};
  return path.string();
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // Any other count would make curl abort the transfer.
  return size * count;
}
}  // namespace

// Keeps the error buffer together with the handle that writes to it. The handle must leave the
// multi handle before it is cleaned up.
struct Fetch::Transfer {
  CURL* easy = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (!easy) return;
    curl_multi_remove_handle(Multi(), easy);
    curl_easy_cleanup(easy);
  }
};

// Never returns null: a request that cannot start comes back already finished, with the reason as
// its error.
std::shared_ptr<Fetch> Fetch::Start(const std::string& address) {
  std::shared_ptr<Fetch> fetch(new Fetch(address));
  bool remote = StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
  if (!remote) {
    fetch->mLocalPath = ShippedPath(address);
    if (fetch->mLocalPath.empty()) {
      fetch->Finish("not an address that may be fetched: " + address);
      return fetch;
    }
    InFlight().push_back(fetch.get());
    return fetch;
  }

  ++gNetworkRequests;
  auto transfer = std::make_unique<Transfer>();
  CURL* easy = curl_easy_init();
  if (!easy) {
    fetch->Finish("cannot start a request");
    return fetch;
  }
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // a 404 page is no file
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &fetch->mBytes);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // Lets PollAll get from a finished curl handle back to its Fetch.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, fetch.get());
  if (CURLMcode added = curl_multi_add_handle(Multi(), easy); added != CURLM_OK) {
    fetch->Finish(curl_multi_strerror(added));
    return fetch;
  }
  // A Fetch in the list without a transfer is taken for a local one by PollAll.
  fetch->mTransfer = std::move(transfer);
  InFlight().push_back(fetch.get());
  return fetch;
}

Fetch::Fetch(std::string address) : mAddress(std::move(address)) {}

Fetch::~Fetch() { Abandon(); }

// The error is taken by value, so text that came from the transfer's own buffer survives the
// reset.
void Fetch::Finish(std::string error) {
  auto& list = InFlight();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  mTransfer.reset();
  mFinished = true;
  mError = std::move(error);
}

void Fetch::Abandon() {
  if (!mFinished) Finish("abandoned");
}

float Fetch::Progress() const {
  if (mFinished) return mError.empty() ? 1.0f : 0.0f;
  if (!mTransfer) return 0.0f;
  curl_off_t total = -1;
  curl_easy_getinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // Without a known length progress stays 0 until the end. Otherwise 512 of 2048 bytes give 0.25.
  if (total <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(mBytes.size()) / static_cast<double>(total)));
}

void Fetch::ReadLocal() {
  ReadResult read = Files::Read(mLocalPath);
  if (!read) {
    Finish(read.error);
    return;
  }
  mBytes = std::move(read.data);
  Finish({});
}

void Fetch::PollAll() {
  auto& list = InFlight();
  if (list.empty()) return;
  bool network = false;
  // Walks a copy, because ReadLocal ends in Finish, which erases from the list.
  for (Fetch* fetch : std::vector<Fetch*>(list)) {
    if (fetch->mTransfer)
      network = true;
    else
      fetch->ReadLocal();
  }
  if (!network) return;
  int running = 0;
  curl_multi_perform(Multi(), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Fetch* fetch = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &fetch);
    if (!fetch || fetch->mFinished) continue;
    // Copied out before Finish frees the handle, after which the message may no longer be read.
    CURLcode code = message->data.result;
    std::string error;
    // curl may leave the buffer empty, so the general text for the code stands in.
    if (code != CURLE_OK) error = fetch->mTransfer->error[0] ? fetch->mTransfer->error : curl_easy_strerror(code);
    fetch->Finish(std::move(error));
  }
}

int Fetch::NetworkRequestCount() { return gNetworkRequests; }

}  // namespace engine
