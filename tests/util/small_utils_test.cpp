/*
 * Covers the small helpers for splitting, logging, time and random numbers, mostly at the edges of
 * their input.
 */
#include <gmock/gmock.h>

#include <climits>
#include <ctime>
#include <set>

#include "support/files.h"
#include "util/logger.h"
#include "util/ms_utils.h"
#include "util/random_utils.h"
#include "util/strings.h"

namespace {

TEST(StrSplit, AppendsOnlyPiecesThatHoldSomething) {
    std::vector<std::string> pieces;
    strSplit(";a,,bc;d,", ",;", pieces);
    // Results are added to the vector, not put in place of it, so the final check sees the pieces
    // of four calls. Without separators a text stays whole.
    strSplit(",,", ",", pieces);
    strSplit("", "", pieces);
    strSplit("e,f", "", pieces);
    EXPECT_THAT(pieces, testing::ElementsAre("a", "bc", "d", "e,f"));
}

TEST(FileLogger, StartsItsFileAnewAndWritesFromItsLevelUp) {
    const std::string path = support::writeScratchFile("test.log", "an earlier run");
    QXFileLogger logger;
    logger.error("dropped, with no file");
    logger.setFileName(path);
    // The file is read while the logger is still open, so its lines must not wait in a buffer.
    logger.setFastFlush(true);
    logger.debug("one");
    logger.info("two");
    logger.setLevel(QX_LOG_WARNING);
    logger.info("dropped");
    logger.warning("100%s");
    // A level beyond the named ones passes the filter and is labelled ERROR.
    logger.emit(7, "seven");

    const std::string time = R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\])";
    EXPECT_THAT(support::readFile(path),
                testing::MatchesRegex(time + "\\[DEBUG\\]one\n" + time + "\\[INFO\\]two\n" + time +
                                      "\\[WARNING\\]100%s\n" + time + "\\[ERROR\\]seven\n"));
}

TEST(Clock, CountsMillisecondsSince1970) {
    EXPECT_NEAR(QXMSUtils::getMillisecond(), std::time(nullptr) * 1000.0, 2000);
}

TEST(Random, CoversItsRangeAndSurvivesTheWidest) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(QXRandomUtils::getRandom(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));

    const auto first = [](int min, int max) {
        // The same seed gives the same raw number, so the results below differ only by the range.
        QXRandomUtils::sedRand(42);
        return QXRandomUtils::getRandom(min, max);
    };
    const int raw = first(0, INT_MAX);
    EXPECT_EQ(first(INT_MIN, INT_MAX), INT_MIN + raw);
    // With the limits reversed the raw number is added to the minimum; from INT_MAX that would
    // overflow, and the result stays there.
    EXPECT_EQ(first(-5, -6), raw - 5);
    EXPECT_EQ(first(INT_MAX, INT_MAX - 1), INT_MAX);
    // Seed 0 stands for the current time, which is returned.
    EXPECT_NEAR(QXRandomUtils::sedRand(0), std::time(nullptr), 2);
}

}  // namespace
