// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of kavrim-sim --report opened in a real browser, as a reader opens it: Chromium
// without a screen, started and stopped by the test. The page must load offline with no
// error and show every figure, drawn. With KAVRIM_PAGE_SCREENSHOTS set to a folder, a
// picture of each page is left there to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/HeadlessChromium.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Json = CHeadlessChromium::Json;

// What the page shows, as the browser has it: each figure's picture loaded, shown, drawn
// (the colours in it, and the pixels of the first player's colour) and told.
const char* const figuresSeen = R"((() => {
  const figures = [...document.querySelectorAll('figure')].map(f => {
    const img = f.querySelector('img');
    const loaded = !!img && img.complete && img.naturalWidth > 0;
    let colours = 0, firstPlayer = 0;
    if (loaded) {
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4) {
        seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
        if (d[i] === 31 && d[i + 1] === 119 && d[i + 2] === 180) ++firstPlayer;
      }
      colours = seen.size;
    }
    const caption = f.querySelector('figcaption');
    return {id: f.id, loaded, shown: img ? img.getBoundingClientRect().width : 0, colours, firstPlayer,
            told: caption ? caption.textContent.length : 0};
  });
  return {title: document.title, figures};
})())";

// The figures are the JSON objects that figuresSeen builds, one per figure element, and are read
// later by key with a default. An empty problems list counts as a clean load, so a failed step in
// Open has to add a line here.
struct Page {
    std::string title;
    std::vector<Json> figures;
    std::vector<std::string> problems;  // console errors, exceptions, failed or outside requests
    std::string screenshot;             // PNG, base64
};

// Each test runs Sim to write a page folder, starts a Browser, reads the page with Open into a
// Page, and hands that to KeepScreenshot and ExpectEveryFigure. The files a run leaves behind,
// such as the error output, browser profile and browser log, go below the test's temporary folder.
class PageTest : public TemporaryFolderTest {
protected:
    // kavrim-sim with these arguments, its output thrown away; its status.
    int Sim(const std::string& arguments)
    {
        // The arguments reach the shell as they are, so a caller quotes any path or value with
        // spaces itself. Standard error goes to a file that the tests print when the run fails.
        const std::string command =
            std::string("'") + KAVRIM_SIM_PATH + "' " + arguments + " >/dev/null 2>'" + Path("sim.err") + "'";
        // This is the wait status of the shell, not the plain exit code: on Linux an exit code of
        // 1 comes back as 256. Comparing it with 0 is sound; comparing it with another exit code
        // is not.
        return std::system(command.c_str());
    }

    // Opens the page in the browser and reads it once it has loaded.
    static Page Open(CHeadlessChromium& browser, const std::string& page)
    {
        Page seen;
        // The tab starts blank so that a session can be attached and its events switched on before
        // the real page begins to load.
        const std::string target = browser.Call("Target.createTarget", {{"url", "about:blank"}}).value("targetId", "");
        const std::string session =
            browser.Call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}}).value("sessionId", "");
        // These come before the navigation: a domain reports its events once enabled, and requests
        // or errors from early in the load could otherwise be missed.
        for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable", "Network.enable"})
            browser.Call(domain, Json::object(), session);
        browser.Call("Emulation.setDeviceMetricsOverride",
                     {{"width", 1000}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", false}}, session);
        browser.Call("Page.navigate", {{"url", "file://" + page}}, session);
        // On this early return the title, figures and screenshot stay empty. KeepScreenshot then
        // writes nothing, and ExpectEveryFigure fails on the recorded problem.
        if (!browser.WaitFor("Page.loadEventFired", session)) {
            seen.problems.push_back("the page did not load: " + browser.Failure());
            return seen;
        }
        // With returnByValue the answer holds the object itself as JSON; without it the browser
        // would hand back a reference to an object inside the page.
        const Json result =
            browser.Call("Runtime.evaluate", {{"expression", figuresSeen}, {"returnByValue", true}}, session);
        if (result.contains("exceptionDetails"))
            seen.problems.push_back("reading the page failed: " + result["exceptionDetails"].dump());
        // The protocol wraps the script's value in an inner "result". If the script threw, the
        // defaults lead to an empty title and no figures instead of an exception here.
        const Json value = result.value("result", Json::object()).value("value", Json::object());
        seen.title = value.value("title", "");
        for (const Json& figure : value.value("figures", Json::array())) seen.figures.push_back(figure);

        const int height =
            browser
                .Call("Runtime.evaluate",
                      {{"expression", "document.documentElement.scrollHeight"}, {"returnByValue", true}}, session)
                .value("result", Json::object())
                .value("value", 900);
        // A screenshot covers the visible area, so the window is first made as tall as the
        // document; a page 3000 pixels high is then pictured whole.
        browser.Call("Emulation.setDeviceMetricsOverride",
                     {{"width", 1000}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}}, session);
        seen.screenshot = browser.Call("Page.captureScreenshot", {{"format", "png"}}, session).value("data", "");

        // The events are read last, so those that arrived while the page was measured and pictured
        // count too.
        for (const Json& event : browser.Events()) {
            // Events of another session, and browser-wide ones that carry no session, are left
            // out.
            if (event.value("sessionId", "") != session) continue;
            const std::string method = event.value("method", "");
            const Json& p = event.value("params", Json::object());
            // Console calls of type "log" and "info" are let through, while others, such as
            // "warning", count as problems. Log entries are held to a stricter line: even level
            // "info" counts.
            if (method == "Runtime.exceptionThrown" ||
                (method == "Runtime.consoleAPICalled" && p.value("type", "") != "log" &&
                 p.value("type", "") != "info") ||
                (method == "Log.entryAdded" && p["entry"].value("level", "") != "verbose") ||
                method == "Network.loadingFailed")
                seen.problems.push_back(method + ": " + p.dump());
            if (method == "Network.requestWillBeSent") {
                const std::string url = p["request"].value("url", "");
                // A result of 0 from rfind with position 0 means the address starts with that
                // prefix. Pictures embedded as data: addresses therefore pass, and an http address
                // is reported even if its request succeeds.
                if (url.rfind("file://", 0) != 0 && url.rfind("data:", 0) != 0)
                    seen.problems.push_back("the page asks for " + url + ": it must open offline");
            }
        }
        return seen;
    }

    static void KeepScreenshot(const Page& page, const std::string& name)
    {
        const char* folder = std::getenv("KAVRIM_PAGE_SCREENSHOTS");
        if (!folder || page.screenshot.empty()) return;
        // The shell's base64 tool decodes the picture. The folder must already exist, as nothing
        // here creates it, and a failed write does not fail the test.
        const std::string command = "base64 -d > '" + std::string(folder) + "/" + name + ".png'";
        if (FILE* decode = ::popen(command.c_str(), "w")) {
            std::fputs(page.screenshot.c_str(), decode);
            ::pclose(decode);
        }
    }

    // The browser, or the reason it did not start: the test fails on it, never passes empty.
    std::unique_ptr<CHeadlessChromium> Browser()
    {
        auto browser = std::make_unique<CHeadlessChromium>(CHROMIUM_PATH, Path("profile"), Path("chromium.log"));
        // ADD_FAILURE records the failure but does not leave the function, and the browser is
        // returned all the same. The caller must check Started() again before using it.
        if (!browser->Started())
            ADD_FAILURE() << "Chromium did not start (scripts/setup.sh installs Debian's chromium): "
                          << browser->Failure() << "\n"
                          << Text(Path("chromium.log"));
        return browser;
    }
};

void ExpectEveryFigure(const Page& page, const std::string& title, const std::set<std::string>& wanted)
{
    EXPECT_TRUE(page.problems.empty()) << ::testing::PrintToString(page.problems);
    EXPECT_EQ(page.title, title);
    std::set<std::string> shown;
    // With no figures this loop checks nothing; the comparison of the sets at the end is what
    // fails then.
    for (const Json& figure : page.figures) {
        const std::string id = figure.value("id", "");
        SCOPED_TRACE(id);
        shown.insert(id);
        EXPECT_TRUE(figure.value("loaded", false));
        // The window is 1000 pixels wide, so a figure must fill more than half of it. A figure
        // without an img reports 0 and fails.
        EXPECT_GT(figure.value("shown", 0.0), 500.0) << "as wide as the page's text";
        EXPECT_GT(figure.value("colours", 0), 100) << "a chart, not a blank picture";
        // The count takes in pixels of exactly RGB 31, 119, 180, so blended edge pixels do not add
        // to it. The figure-players picture is exempt from this check.
        if (id != "figure-players") {
            EXPECT_GT(figure.value("firstPlayer", 0), 30) << "the first player drawn";
        }
        EXPECT_GT(figure.value("told", 0), 100) << "what it shows is told beside it";
    }
    // Comparing whole sets catches an unexpected figure as well as a missing one, though two
    // figures with the same id count as one.
    EXPECT_EQ(shown, wanted);
}

}  // namespace

TEST_F(PageTest, AHallsPageLoadsOfflineWithEveryFigureDrawn)
{
    const std::string pageFolder = Path("hall");
    // An assertion, since without a finished run there is no page to open.
    ASSERT_EQ(Sim("--plays 300000 --machines 3 --seed 5 --budget 5 --session-plays 1500 --report '" + pageFolder + "'"),
              0)
        << Text(Path("sim.err"));
    EXPECT_TRUE(std::filesystem::is_regular_file(pageFolder + "/report.json"));
    auto browser = Browser();
    // Browser() has already recorded the failure, so returning here still fails the test.
    if (!browser->Started()) return;
    const Page page = Open(*browser, pageFolder + "/index.html");
    KeepScreenshot(page, "hall");
    ExpectEveryFigure(
        page, "kavrim-sim: the study",
        {"figure-running-return", "figure-cycle-returns", "figure-series-returns", "figure-wins", "figure-budget"});
}

TEST_F(PageTest, AComparisonsPageSetsThePlayersSideBySide)
{
    const std::string pageFolder = Path("comparison");
    // The inner quotes keep "--gamble-to 4" together as one argument, so the shell passes two
    // players: default and that one.
    ASSERT_EQ(Sim("compare --plays 200000 --budget 5 --report '" + pageFolder + "' default '--gamble-to 4'"), 0)
        << Text(Path("sim.err"));
    auto browser = Browser();
    if (!browser->Started()) return;
    const Page page = Open(*browser, pageFolder + "/index.html");
    KeepScreenshot(page, "comparison");
    ExpectEveryFigure(page, "kavrim-sim: players side by side",
                      {"figure-players", "figure-running-return", "figure-cycle-returns", "figure-series-returns",
                       "figure-wins", "figure-budget"});
}
