// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CFiber.h"

namespace {

// A body that stops in the middle of its calls and goes on later keeps everything it held,
// and whoever resumes it runs on between the stops.
TEST(Fiber, ABodyStopsInTheMiddleAndGoesOnWhereItStopped)
{
    CFiber fiber;
    std::vector<std::string> said;
    auto deep = [&](int depth, auto& self) -> void {
        const std::string mine = "level " + std::to_string(depth);  // on the fiber's stack
        if (depth < 3) {
            self(depth + 1, self);
        } else {
            said.push_back("suspends");
            fiber.Suspend();
        }
        said.push_back(mine);
    };
    fiber.Start([&]() {
        EXPECT_TRUE(fiber.Inside());
        auto held = std::make_unique<int>(7);
        deep(0, deep);
        said.push_back("suspends again");
        fiber.Suspend();
        said.push_back("ends with " + std::to_string(*held));
    });
    EXPECT_TRUE(fiber.Busy());
    EXPECT_FALSE(fiber.Inside());
    said.push_back("caller");
    fiber.Resume();
    said.push_back("caller again");
    fiber.Resume();
    EXPECT_FALSE(fiber.Busy());
    const std::vector<std::string> expected = {"suspends", "caller",         "level 3",      "level 2",    "level 1",
                                               "level 0",  "suspends again", "caller again", "ends with 7"};
    EXPECT_EQ(said, expected);
}

// The fiber serves one body after another, and asks of its callers nothing they could get
// wrong: a resume with nothing suspended, or a suspend outside it, does nothing.
TEST(Fiber, ServesOneBodyAfterAnotherAndIgnoresStrayCalls)
{
    CFiber fiber;
    fiber.Suspend();  // outside: nothing happens
    fiber.Resume();   // nothing started: nothing happens
    int total = 0;
    for (int body = 1; body <= 100; ++body) {
        fiber.Start([&, body]() {
            for (int stop = 0; stop < body % 4; ++stop) fiber.Suspend();
            total += body;
        });
        while (fiber.Busy()) fiber.Resume();
    }
    EXPECT_EQ(total, 5050);
    EXPECT_FALSE(fiber.Busy());
}

}  // namespace
