/*
 * Runs fetches against a small server on this machine and against files in a temporary shipped
 * folder. A fetch starts, moves on only as PollAll is called, and ends with either its bytes or an
 * error text. Addresses that may not be fetched are refused inside Start, before any request is
 * made. The digest test at the end is independent of all this and needs no fixture.
 */
#include "engine/net/Fetch.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Folders.h"
#include "tests/support/LoopbackServer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::Fetch;

class FetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders.
    mFolder = std::filesystem::temp_directory_path() / ("fogbound-fetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mFolder / "content" / "RES_011");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(mFolder / "content" / "RES_011" / "List.info") << "a.bin,X,1\n";
    // This file sits beside the shipped folder, not in it, as the target for paths that climb out.
    std::ofstream(mFolder / "secret.txt") << "not shipped";
    ASSERT_TRUE(engine::Folders::Prepare((mFolder / "content").string(), (mFolder / "user").string(),
                                         (mFolder / "cache").string()));
  }
  void TearDown() override { std::filesystem::remove_all(mFolder); }

  // Polls as the frame loop does until the fetch ends, for at most five seconds of real time.
  static void Wait(const std::shared_ptr<Fetch>& fetch) {
    // Running out of time fails nothing here, so callers assert Finished() themselves.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fetch->Finished() && std::chrono::steady_clock::now() < until) {
      Fetch::PollAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::filesystem::path mFolder;
};

TEST_F(FetchTest, AFileComesFromTheServerWhole) {
  testing_support::LoopbackServer server;
  std::string body(200000, 'q');
  server.Serve("/RES_011/a.bin", body);
  // The count covers the whole process, so tests compare against its earlier value and not against
  // zero.
  int before = Fetch::NetworkRequestCount();
  auto fetch = Fetch::Start(server.Root() + "/RES_011/a.bin");
  EXPECT_FALSE(fetch->Finished());
  Wait(fetch);
  ASSERT_TRUE(fetch->Finished());
  EXPECT_EQ(fetch->Error(), "");
  EXPECT_EQ(fetch->Bytes(), body);
  EXPECT_FLOAT_EQ(fetch->Progress(), 1.0f);
  EXPECT_EQ(Fetch::NetworkRequestCount(), before + 1);
}

TEST_F(FetchTest, AMissingFileACutLineAndARedirectOffTheWebAllFail) {
  testing_support::LoopbackServer server;
  for (const char* path : {"/nothing-here", "/cut", "/to-file"}) {
    auto fetch = Fetch::Start(server.Root() + path);
    Wait(fetch);
    ASSERT_TRUE(fetch->Finished()) << path;
    EXPECT_NE(fetch->Error(), "") << path;
  }
}

// A secure server whose certificate no authority vouches for is not trusted: nothing of its answer is taken.
TEST_F(FetchTest, ASecureServerWithAnUnvouchedCertificateIsRefused) {
  // The certificate names the loopback address but is signed by its own key, so what remains to
  // object to is the missing authority. The openssl command has to be installed for this test.
  std::string key = (mFolder / "key.pem").string(), certificate = (mFolder / "cert.pem").string();
  std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
      "subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + certificate + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
  testing_support::LoopbackServer server(certificate, key);
  // The path does exist on the server, so a missing file cannot be the reason for the error.
  server.Serve("/RES_011/a.bin", "trusted?");
  auto fetch = Fetch::Start(server.Root() + "/RES_011/a.bin");
  Wait(fetch);
  ASSERT_TRUE(fetch->Finished());
  EXPECT_NE(fetch->Error(), "");
  EXPECT_EQ(fetch->Bytes(), "");
  EXPECT_EQ(server.Requests(), 0) << "no request got past the handshake";
}

TEST_F(FetchTest, OnlyWebAddressesAndShippedFilesMayBeFetched) {
  std::string shipped = engine::Folders::Shipped();
  int before = Fetch::NetworkRequestCount();
  // The last two addresses begin with the shipped folder and then climb out through "..", so
  // comparing the beginning of the path is not enough to refuse them.
  for (const std::string& address :
       {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"), std::string("RES_011/List.info"),
        (mFolder / "secret.txt").string(), shipped + "/../secret.txt", shipped + "/RES_011/../../secret.txt"}) {
    auto fetch = Fetch::Start(address);
    EXPECT_TRUE(fetch->Finished()) << address << " is refused at once";
    EXPECT_NE(fetch->Error(), "") << address;
    EXPECT_EQ(fetch->Bytes(), "") << address;
  }
  EXPECT_EQ(Fetch::NetworkRequestCount(), before);
}

TEST_F(FetchTest, AShippedFileArrivesOnTheNextPollWithoutTheNetwork) {
  int before = Fetch::NetworkRequestCount();
  auto fetch = Fetch::Start(engine::Folders::Shipped() + "/RES_011/List.info");
  // Even a local file is delivered by a poll, so callers can attach to the fetch before it ends.
  EXPECT_FALSE(fetch->Finished()) << "never inside the call that started it";
  Fetch::PollAll();
  ASSERT_TRUE(fetch->Finished());
  EXPECT_EQ(fetch->Error(), "");
  EXPECT_EQ(fetch->Bytes(), "a.bin,X,1\n");
  EXPECT_EQ(Fetch::NetworkRequestCount(), before);

  // A shipped path without a file is not refused for its address; it ends with an error by the
  // next poll.
  auto missing = Fetch::Start(engine::Folders::Shipped() + "/RES_011/None.info");
  Fetch::PollAll();
  EXPECT_TRUE(missing->Finished());
  EXPECT_NE(missing->Error(), "");
}

TEST_F(FetchTest, AnAbandonedFetchEndsWithAnError) {
  testing_support::LoopbackServer server;
  auto fetch = Fetch::Start(server.Root() + "/stall");
  Fetch::PollAll();
  // Abandoning ends the fetch on the spot, without waiting for a poll.
  fetch->Abandon();
  EXPECT_TRUE(fetch->Finished());
  EXPECT_NE(fetch->Error(), "");
  Fetch::PollAll();  // nothing of it is left in flight
}

TEST(DigestTest, Md5IsThirtyTwoUpperCaseDigits) {
  EXPECT_EQ(engine::Digest::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(engine::Digest::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  auto path = std::filesystem::temp_directory_path() / ("fogbound-md5-" + std::to_string(::getpid()));
  std::ofstream(path) << "abc";
  EXPECT_EQ(engine::Digest::Md5OfFile(path.string()), "900150983CD24FB0D6963F7D28E17F72");
  std::filesystem::remove(path);
  std::string error;
  // The file is gone by now; failure shows as an empty digest, with the reason in the optional
  // second argument.
  EXPECT_EQ(engine::Digest::Md5OfFile(path.string(), &error), "");
  EXPECT_NE(error, "");
}

}  // namespace
