#pragma once
// A small web server on 127.0.0.1 for the download tests: it serves the files it is given, answers 404 for the
// rest, and has three unfriendly kinds of address: a last part beginning "stall" never answers (until the server
// stops), "cut" promises more bytes than it sends and closes, and "to-file" redirects to a local file. It counts the
// requests it served. Given a certificate and its key it speaks HTTPS instead.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer {
 public:
  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}
  LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
      : LoopbackServer(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()), "https") {}

 private:
  LoopbackServer(std::unique_ptr<httplib::Server> server, const char* scheme)
      : mServerPtr(std::move(server)), mServer(*mServerPtr), mScheme(scheme) {
    mServer.Get(R"(.*/stall[^/]*)", [this](const httplib::Request&, httplib::Response& response) {
      ++mRequests;
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!mStopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      response.set_content("late", "text/plain");
    });
    mServer.Get(R"(.*/cut[^/]*)", [this](const httplib::Request&, httplib::Response& response) {
      ++mRequests;
      response.set_content_provider(1000, "application/octet-stream",
                                    [](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) return false;  // the line goes dead after 100 bytes
                                      sink.write(std::string(100, 'x').data(), 100);
                                      return true;
                                    });
    });
    mServer.Get(R"(.*/to-file[^/]*)", [this](const httplib::Request&, httplib::Response& response) {
      ++mRequests;
      response.set_redirect("file:///etc/hostname");
    });
    mServer.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      ++mRequests;
      std::lock_guard<std::mutex> lock(mMutex);
      auto file = mFiles.find(request.path);
      if (file == mFiles.end()) {
        response.status = 404;
        response.set_content("no such file", "text/plain");
        return;
      }
      response.set_content(file->second, "application/octet-stream");
    });
    mServer.set_keep_alive_timeout(1);  // so stopping does not wait out an idle connection
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    // Until it listens, stopping it would be missed and the thread never end.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!mServer.is_running() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 public:
  ~LoopbackServer() {
    mStopping = true;
    mServer.stop();
    if (mThread.joinable()) mThread.join();
  }

  /// Serves bytes at a path such as "/RES_011/a.bundle".
  void Serve(const std::string& path, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mMutex);
    mFiles[path] = bytes;
  }
  std::string Root() const { return mScheme + "://127.0.0.1:" + std::to_string(mPort); }
  int Requests() const { return mRequests; }

 private:
  std::unique_ptr<httplib::Server> mServerPtr;
  httplib::Server& mServer;
  std::string mScheme;
  std::thread mThread;
  int mPort = 0;
  std::atomic<bool> mStopping{false};
  std::atomic<int> mRequests{0};
  std::mutex mMutex;
  std::map<std::string, std::string> mFiles;
};

}  // namespace testing_support
