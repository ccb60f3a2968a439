// The statistics screen's dates in each language's order and its time played.
#include "Script/Model/StatsFormat.h"

#include "Script/Model/Localization.h"
#include "scene/content/Languages.h"

#include <gtest/gtest.h>

using Stackfall::Model::StatsFormat;

// An eight-digit date is split as year, month and day, so 20261203 is day 3 of month 12 in 2026. A
// number that names no such day comes out as a dash instead of a wrong date.
TEST(StatsFormat, DatesFollowThePatternAndANonDateReadsAsADash) {
    const std::string english = Stackfall::Model::Localization().dateFormat;
    const std::string spanish =
        Stackfall::Content::Languages::Texts(Stackfall::Content::Languages::Find("es")).dateFormat;
    const std::string german =
        Stackfall::Content::Languages::Texts(Stackfall::Content::Languages::Find("de")).dateFormat;
    struct Case {
        std::int32_t date;
        // Held by reference, so the pattern strings above must outlive the table.
        const std::string& pattern;
        const char* shown;
    };
    // English leaves the day and month unpadded, while Spanish and German pad to two digits. The
    // dash rows are zero, month 13, day 32 and a negative number.
    const Case cases[] = {
        {20261203, english, "12/3/2026"},  {20261203, spanish, "03/12/2026"},
        {20270105, english, "1/5/2027"},   {20270105, spanish, "05/01/2027"},
        {20261231, english, "12/31/2026"}, {0, english, "-"},
        {20261300, english, "-"},          {20260132, spanish, "-"},
        {-20260101, spanish, "-"},         {20270105, german, "05.01.2027"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatsFormat::ShortDate(c.date, c.pattern), c.shown) << c.date << " " << c.pattern;
    // A pattern belonging to no language shows that order and separators come from the pattern
    // alone.
    EXPECT_EQ(StatsFormat::ShortDate(20261203, "YYYY-MM-DD"), "2026-12-03");
}

TEST(StatsFormat, TimePlayedInTheLargestUnitsThatMatter) {
    // 725 is 12 * 60 + 5. From 3600 on the seconds are dropped: 11220 is 3 * 3600 + 420, so 3 h 07
    // min. A negative time counts as zero.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {60, "1 min 00 s"},
        {725, "12 min 05 s"},
        {3599, "59 min 59 s"},
        {3600, "1 h 00 min"},
        {11220, "3 h 07 min"},
        {-5, "0 s"},
        {2147483647, "596523 h 14 min"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(StatsFormat::PlayTime(seconds), shown) << seconds;
}
