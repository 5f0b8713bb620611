/*
 * Runs a Loader against scripted answers and counts its requests and completions. A failed load
 * also ends in LOAD_COMPLETE, with the default data in place and the reason in LastError, so a
 * listener has to look there to tell the two apart.
 */
#include "lib/server/Loader.h"

#include "support/OffscreenDevice.h"

#include <gmock/gmock.h>

namespace lib {

TEST(Loader, RetriesOnlyIoErrorsAndCompletesOnce)
{
    using enum host::HttpOutcome;
    const struct {
        std::vector<host::HttpOutcome> outcomes;
        const char* data;
        const char* error;
    } cases[] = {
        {{IoError, IoError, Complete}, "text", ""},
        {{IoError, IoError, IoError}, "none", "exceeded number of retries (3) for url: http://pond.test/a?-807049216"},
        {{SecurityError}, "none", "[Loader::SecurityErrorHandler()] Error for url: "},
    };
    for (const auto& expected : cases) {
        support::OffscreenDevice host;
        std::size_t requests = 0;
        host.device.http().setInterceptor([&](const host::HttpRequest&) {
            // One outcome is used up per request, and at() throws on a request beyond the script.
            return host::HttpResponse{.outcome = expected.outcomes.at(requests++), .body = "text"};
        });
        Loader loader("http://pond.test/a", true, "none");
        int completions = 0;
        loader.listen(Loader::LOAD_COMPLETE, loader, [&] { ++completions; });

        loader.Load();
        host.step(10);
        // The limit of 3 counts the first attempt too, and a security error is not tried again.
        EXPECT_EQ(requests, expected.outcomes.size());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(loader.GetData(), expected.data);
        EXPECT_THAT(loader.LastError(), testing::HasSubstr(expected.error));
    }
}

} // namespace lib
