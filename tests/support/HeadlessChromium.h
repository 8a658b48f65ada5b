// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real Chromium without a screen, driven as its own tools drive it: the DevTools protocol
// over two pipes (--remote-debugging-pipe), one JSON message each way, each ended by a NUL.
// The browser is this object's own: started in a profile folder of the test's, closed at
// the end, and killed by its process id if it does not leave.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class CHeadlessChromium {
public:
    using Json = nlohmann::json;

    // Starts the browser, its profile in `profile`, what it says in `log`. Failure() says why
    // when it did not start.
    CHeadlessChromium(const std::string& program, const std::string& profile, const std::string& log)
    {
        int toBrowser[2], fromBrowser[2];
        if (::pipe2(toBrowser, O_CLOEXEC) != 0 || ::pipe2(fromBrowser, O_CLOEXEC) != 0) {
            failure = std::string("no pipe: ") + std::strerror(errno);
            return;
        }
        // The browser reads the protocol from its descriptor 3 and writes on 4.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const int reading = ::fcntl(toBrowser[0], F_DUPFD_CLOEXEC, 10);
        const int writing = ::fcntl(fromBrowser[1], F_DUPFD_CLOEXEC, 10);
        posix_spawn_file_actions_adddup2(&files, reading, 3);
        posix_spawn_file_actions_adddup2(&files, writing, 4);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        std::vector<std::string> words = {program,
                                          "--headless",
                                          "--remote-debugging-pipe",
                                          "--user-data-dir=" + profile,
                                          "--no-first-run",
                                          "--no-default-browser-check",
                                          "--disable-gpu",
                                          "--hide-scrollbars",
                                          "--mute-audio"};
        // Its sandbox refuses to run as root, as CI runs the tests.
        if (::geteuid() == 0) words.push_back("--no-sandbox");
        words.push_back("about:blank");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int spawned = ::posix_spawn(&pid, program.c_str(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        for (int fd : {toBrowser[0], fromBrowser[1], reading, writing}) ::close(fd);
        out = toBrowser[1];
        in = fromBrowser[0];
        if (spawned != 0) {
            failure = program + " could not be started: " + std::strerror(spawned);
            pid = -1;
            return;
        }
        const Json version = Call("Browser.getVersion");
        if (!version.contains("product"))
            failure = program + " did not answer on its pipe (" + failure + "); what it said is in " + log;
    }

    ~CHeadlessChromium()
    {
        if (pid > 0) {
            if (failure.empty()) Send("Browser.close", Json::object(), "");
            // It leaves within a few seconds once asked; else it is killed.
            for (int i = 0; i < 100 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        if (out >= 0) ::close(out);
        if (in >= 0) ::close(in);
    }

    bool Started() const { return pid > 0 && failure.empty(); }
    const std::string& Failure() const { return failure; }

    // A command and its result; an empty object, with Failure() saying why, when there is none.
    Json Call(const std::string& method, const Json& params = Json::object(), const std::string& session = "")
    {
        const long long id = Send(method, params, session);
        while (true) {
            Json message = Receive();
            if (message.is_null()) return Json::object();
            if (message.value("id", -1LL) != id) {
                events.push_back(std::move(message));
                continue;
            }
            if (message.contains("error")) {
                failure = method + ": " + message["error"].dump();
                return Json::object();
            }
            return message["result"];
        }
    }

    // Waits for an event of this method in this session; false after the time given.
    bool WaitFor(const std::string& method, const std::string& session)
    {
        for (std::size_t seen = 0;;) {
            for (; seen < events.size(); ++seen)
                if (events[seen].value("method", "") == method && events[seen].value("sessionId", "") == session)
                    return true;
            Json message = Receive();
            if (message.is_null()) return false;
            events.push_back(std::move(message));
        }
    }

    // Every event received so far.
    const std::vector<Json>& Events() const { return events; }

private:
    static constexpr int answerMs = 30000;

    long long Send(const std::string& method, const Json& params, const std::string& session)
    {
        Json message = {{"id", ++lastId}, {"method", method}, {"params", params}};
        if (!session.empty()) message["sessionId"] = session;
        const std::string text = message.dump() + '\0';
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(out, text.data() + sent, text.size() - sent);
            if (n <= 0) {
                failure = "the pipe to the browser broke: " + std::string(std::strerror(errno));
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        return lastId;
    }

    // The next message; null when none comes in time or the browser has gone.
    Json Receive()
    {
        while (true) {
            const std::size_t end = pending.find('\0');
            if (end != std::string::npos) {
                Json message = Json::parse(pending.substr(0, end), nullptr, false);
                pending.erase(0, end + 1);
                return message;
            }
            pollfd wait{in, POLLIN, 0};
            if (::poll(&wait, 1, answerMs) <= 0) {
                failure = "no answer from the browser within 30 s";
                return nullptr;
            }
            char buffer[65536];
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n <= 0) {
                failure = "the browser closed its pipe";
                return nullptr;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    pid_t pid = -1;
    int out = -1, in = -1;
    long long lastId = 0;
    std::string pending;
    std::string failure;
    std::vector<Json> events;
};
