// Which picture the can shows: the empty or the full one as the bin is, and whether it is another
// than the one shown before.
#include "body/ShownPicture.h"
#include "framework/Text.h"

#include <gtest/gtest.h>

TEST(ShownPictureChoice, ByTheBinAndTellsWhenAnotherShows) {
    DialogSettings settings;
    settings.emptyPicture = L"empty.png";
    settings.fullPicture = L"full.png";
    CShownPicture picture;
    const struct { bool binEmpty; const wchar_t* path; bool changed; } steps[] = {
        {true, L"empty.png", true},
        {true, L"empty.png", false},
        {false, L"full.png", true},
        {false, L"full.png", false},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(picture.Choose(settings, s.binEmpty), s.changed) << Narrow(s.path);
        EXPECT_EQ(picture.Path(), s.path);
    }
    settings.fullPicture = L"other.png";
    EXPECT_TRUE(picture.Choose(settings, false)) << "a new picture chosen in the settings";
    EXPECT_EQ(picture.Path(), L"other.png");
}
