#pragma once
// A fetch of one file, polled: the engine moves every fetch in flight on once a step, and the caller looks at it
// whenever it likes. An address is either http:// or https:// (certificates checked, redirects only to those two),
// or a plain absolute path inside the shipped content folder; anything else fails at once. A local file is
// delivered on the next step, never inside the call that started it, so a caller can store the request first.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Fetch {
 public:
  ~Fetch();
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  /// Starts a fetch; the request lives while the returned handle does.
  static std::shared_ptr<Fetch> Start(const std::string& address);

  /// Ended, well or not.
  bool Finished() const { return mFinished; }
  /// Why it failed; empty while running and after a success.
  const std::string& Error() const { return mError; }
  /// 0 to 1 of the announced length; 0 while the length is unknown.
  float Progress() const;
  /// The body received so far (the whole file once finished without an error).
  const std::string& Bytes() const { return mBytes; }
  const std::string& Address() const { return mAddress; }
  /// Stops the transfer; the request reads as finished with an error.
  void Abandon();

  /// Moves every fetch in flight on; the engine calls it once a step.
  static void PollAll();
  /// Network requests started since launch. Ordinary play starts none.
  static int NetworkRequestCount();

 private:
  struct Transfer;
  explicit Fetch(std::string address);
  void Finish(std::string error);
  void ReadLocal();

  std::string mAddress;
  std::string mLocalPath;  // set for a shipped file
  std::string mBytes;
  std::string mError;
  bool mFinished = false;
  std::unique_ptr<Transfer> mTransfer;  // a network transfer in flight
};

}  // namespace engine
