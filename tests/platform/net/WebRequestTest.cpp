/*
 * Drives WebRequest through the engine's frame loop, first against ServedTransport, which answers
 * from local files, then with CurlTransport over real loopback sockets. A Fetcher component awaits
 * the request in a routine, so the tests see both the result and the frame in which the awaiting
 * code resumes. Simulated frames last 1/60 s and pass without waiting; real sockets need
 * StepUntilDone. The fixture resets the engine and installs a new transport around each test,
 * since both are global.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/ServedTransport.h"

using namespace engine;

namespace {

class Fetcher : public Behaviour {
public:
    std::shared_ptr<WebRequest> request;
    bool resumed = false;
    int resumedAtFrame = -1;
    // The request is stored before the routine starts because Run reads it from the member. The
    // flags of an earlier fetch are not cleared here; a test that fetches repeatedly resets
    // resumed itself.
    void Fetch(std::shared_ptr<WebRequest> r) {
        request = std::move(r);
        StartRoutine(Run());
    }

private:
    Routine Run() {
        co_await request->Send();
        resumed = true;
        resumedAtFrame = Time::frameCount();
    }
};

class WebTest : public ::testing::Test {
protected:
    // Observes the transport that Web owns. Tests that install another transport must not use it
    // afterwards.
    ServedTransport* served = nullptr;
    Fetcher* fetcher = nullptr;
    std::filesystem::path dir;
    void SetUp() override {
        Engine::Reset();
        auto t = std::make_unique<ServedTransport>();
        // The pointer is taken before the move, which leaves t null.
        served = t.get();
        Web::SetTransport(std::move(t));
        fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
        // The process id keeps test processes that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("webtest-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        Engine::Reset();
        Web::SetTransport(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string WriteFile(const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the path is returned. Writing the same name again replaces the file.
        std::ofstream(dir / name) << content;
        return (dir / name).string();
    }
    // Sixty steps make one second of engine time, however fast they really run.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0f / 60.0f);
    }
    // A real socket answers in real time: frames until it has, with a deadline that only a hung
    // exchange reaches, however loaded the machine.
    static void StepUntilDone(const WebRequest& r) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!r.isDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(WebTest, ServedFileAnswersOnTheNextFrame) {
    served->Serve("https://example.test/ads.txt", WriteFile("ads.txt", "a,b,c*d,e"));
    Step();
    // The frame is noted after a first step and before the fetch, so the answer is due exactly one
    // frame later.
    const int requestFrame = Time::frameCount();
    fetcher->Fetch(WebRequest::Get("https://example.test/ads.txt"));
    EXPECT_FALSE(fetcher->request->isDone());
    Step();
    ASSERT_TRUE(fetcher->resumed);
    EXPECT_EQ(fetcher->resumedAtFrame, requestFrame + 1);
    EXPECT_EQ(fetcher->request->result(), WebResult::Success);
    EXPECT_EQ(fetcher->request->responseCode(), 200);
    EXPECT_EQ(fetcher->request->text(), "a,b,c*d,e");
}

TEST_F(WebTest, FailuresTable) {
    struct Case {
        const char* name;
        bool online;
        long status;
        WebResult result;
    };
    // The offline row does serve its file with status 200, so being offline is the only thing that
    // can fail it. Status 0 marks the row with nothing served. Each row has its own URL, so an
    // earlier row can't answer for a later one.
    const Case cases[] = {
        {"not served", true, 0, WebResult::ConnectionError},
        {"offline", false, 200, WebResult::ConnectionError},
        {"http error", true, 500, WebResult::ProtocolError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = std::string("https://example.test/") + c.name;
        if (c.status) served->Serve(url, WriteFile("f.txt", "x"), c.status);
        served->SetOnline(c.online);
        auto r = WebRequest::Get(url);
        fetcher->Fetch(r);
        Step(2);
        EXPECT_TRUE(fetcher->resumed) << "the awaiting routine resumes on failure too";
        EXPECT_EQ(r->result(), c.result);
        EXPECT_FALSE(r->error().empty());
        EXPECT_EQ(Application::internetReachability() == NetworkReachability::NotReachable, !c.online);
        fetcher->resumed = false;
    }
}

TEST_F(WebTest, HangingRequestTimesOut) {
    served->Hang("https://example.test/slow");
    auto r = WebRequest::Get("https://example.test/slow");
    r->timeout = 1;
    fetcher->Fetch(r);
    // 30 frames are 0.5 s, within the limit of 1 s; the 40 that follow bring the total to about
    // 1.17 s.
    Step(30);
    EXPECT_FALSE(r->isDone());
    Step(40);
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
}

TEST_F(WebTest, EveryRequestHasATimeoutAndABodyLimit) {
    auto r = WebRequest::Get("https://example.test/slow");
    EXPECT_EQ(r->timeoutSeconds(), WebRequest::kDefaultTimeoutSeconds);
    // Zero falls back to the default, so the hanging request below ends after that many simulated
    // seconds, with two frames to spare.
    r->timeout = 0;  // "no limit" is not on offer
    EXPECT_EQ(r->timeoutSeconds(), WebRequest::kDefaultTimeoutSeconds);
    served->Hang("https://example.test/slow");
    fetcher->Fetch(r);
    Step(60 * WebRequest::kDefaultTimeoutSeconds + 2);
    EXPECT_EQ(r->result(), WebResult::ConnectionError);

    served->Serve("https://example.test/big", WriteFile("big.txt", std::string(1000, 'x')));
    served->Serve("https://example.test/fits", WriteFile("fits.txt", std::string(100, 'x')));
    // std::pair deduces const char* for both literals despite their different lengths, giving the
    // braced list the single element type it needs.
    for (const auto& [url, result] : {std::pair{"https://example.test/big", WebResult::DataProcessingError},
                                      std::pair{"https://example.test/fits", WebResult::Success}}) {
        auto limited = WebRequest::Get(url);
        // The limit lies between the two bodies of 100 and 1000 bytes.
        limited->maxBodyBytes = 500;
        fetcher->Fetch(limited);
        Step(2);
        EXPECT_EQ(limited->result(), result) << url;
        EXPECT_LE(limited->text().size(), 500u);
    }
    // This request is never sent; only its default is read.
    EXPECT_EQ(WebRequest::Get("x")->maxBodyBytes, WebRequest::kDefaultMaxBodyBytes);
}

// One-shot HTTP server on loopback: answers the first request and keeps what it read.
class LoopbackServer {
public:
    // Port 0 lets the kernel pick a free one, which getsockname then reads back. The socket
    // listens before the thread starts, so a client can connect as soon as the constructor
    // returns, even if accept has not been reached yet.
    LoopbackServer() {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        listen(_listen, 1);
        _thread = std::thread([this] {
            // A negative result is also how the thread ends when the server is destroyed without
            // having had a client.
            int client = accept(_listen, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            // Read until the body announced by Content-Length has arrived.
            for (;;) {
                ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                received.append(buffer, static_cast<size_t>(n));
                const size_t end = received.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                const size_t cl = received.find("Content-Length: ");
                // 16 is the length of the searched header text. With the blank line found at 100
                // and a 7 byte body, reading stops at 100 + 4 + 7 = 111 bytes. Without the header
                // no body is awaited.
                const size_t want = cl == std::string::npos ? 0 : std::stoul(received.substr(cl + 16));
                if (received.size() >= end + 4 + want) break;
            }
            const std::string reply = "HTTP/1.1 201 Created\r\nContent-Length: 2\r\nX-Seen: yes\r\nConnection: close\r\n\r\nok";
            (void)!write(client, reply.data(), reply.size());
            close(client);
        });
    }
    // On Linux shutdown wakes a thread blocked in accept. The join must come last, as destroying a
    // joinable std::thread terminates the program.
    ~LoopbackServer() {
        shutdown(_listen, SHUT_RDWR);
        close(_listen);
        if (_thread.joinable()) _thread.join();
    }
    int port() const { return _port; }
    // Filled by the server thread, with the last append before the reply goes out. Tests read it
    // once the reply has arrived.
    std::string received;

private:
    int _listen = -1;
    int _port = 0;
    std::thread _thread;
};

TEST_F(WebTest, PostReachesALoopbackServer) {
    Web::SetTransport(std::make_unique<CurlTransport>());
    LoopbackServer server;
    auto r = WebRequest::Post("http://127.0.0.1:" + std::to_string(server.port()) + "/save?dnl=5", "{\"a\":1}",
                              "application/json");
    r->SetRequestHeader("X-Key", "k1");
    fetcher->Fetch(r);
    StepUntilDone(*r);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::Success) << r->error();
    EXPECT_EQ(r->responseCode(), 201);
    EXPECT_EQ(r->text(), "ok");
    // The server sends X-Seen, so the lookup has to ignore case.
    EXPECT_EQ(r->GetResponseHeader("x-seen"), "yes");
    EXPECT_NE(server.received.find("POST /save?dnl=5 HTTP/1.1"), std::string::npos);
    EXPECT_NE(server.received.find("X-Key: k1"), std::string::npos);
    EXPECT_NE(server.received.find("{\"a\":1}"), std::string::npos);
}

TEST_F(WebTest, CurlStopsReadingABodyPastItsLimit) {
    Web::SetTransport(std::make_unique<CurlTransport>());
    LoopbackServer server;  // answers "ok" with a Content-Length of 2
    auto r = WebRequest::Post("http://127.0.0.1:" + std::to_string(server.port()) + "/big", "x");
    // One byte less than the reply's body, the closest case to the limit.
    r->maxBodyBytes = 1;
    fetcher->Fetch(r);
    StepUntilDone(*r);
    EXPECT_EQ(r->result(), WebResult::DataProcessingError) << r->error();
    // No partial body is handed over: the one byte that fits is dropped too.
    EXPECT_TRUE(r->text().empty());
}

TEST_F(WebTest, CurlRefusesNonHttpSchemes) {
    Web::SetTransport(std::make_unique<CurlTransport>());
    // The file normally exists on Linux, so a transport that followed the scheme would succeed and
    // return text.
    auto r = WebRequest::Get("file:///etc/passwd");
    fetcher->Fetch(r);
    for (int i = 0; i < 100 && !r->isDone(); ++i) Step();
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_TRUE(r->text().empty());
}

}  // namespace
