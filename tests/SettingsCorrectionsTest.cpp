// The corrections of a record as it was stored, without the registry: each value the can cannot
// run by gives way, and every value it can run by stays as the user stored it.
#include "body/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

// A screen of 1024 x 768: sizes up to 1024, label fonts up to 192 pixels.
const MachineFacts kMachine{1024, SIZE{1024, 768}, true};

// The fields the cases change, gathered so that one comparison checks them together: a correction
// of one that disturbs another fails too. A field missing from this list is not compared.
auto Corrected(const CanSettings& s) {
    return std::make_tuple(s.size, s.maxSize, s.interval, s.alpha, s.label.fontSize, s.windowLevel, s.storedLabel);
}

}  // namespace

// Each case changes a default record and says how it must differ after correction. Sizes,
// intervals and opacities out of bounds go to fixed values (48, 2000, 255), while a font too
// large, a stray window level and a template too long go to the nearest bound.
TEST(SettingsCorrections, WhatCannotBeUsedGivesWayAndTheRestStays) {
    using Change = std::function<void(CanSettings&)>;
    // The longest template kept whole: the last case adds two characters, 261 in all, and must get
    // these 259 back.
    const std::wstring longest(259, L'x');
    const struct {
        const char* name;
        Change stored;
        Change expected;  // over the stored record
    } cases[] = {
        {"every value within its bounds",
         [&](CanSettings& s) { s.size = 1024; s.maxSize = 2048; s.interval = 86400000; s.alpha = 1;
                               s.label.fontSize = 192; s.windowLevel = WindowLevel::Bottom; s.storedLabel = longest; },
         [](CanSettings&) {}},
        {"size 0", [](CanSettings& s) { s.size = 0; }, [](CanSettings& s) { s.size = 48; }},
        {"size below 0", [](CanSettings& s) { s.size = -1; }, [](CanSettings& s) { s.size = 48; }},
        {"size beyond the screen", [](CanSettings& s) { s.size = 1025; }, [](CanSettings& s) { s.size = 48; }},
        {"size up to a larger MaxSize", [](CanSettings& s) { s.maxSize = 2000; s.size = 2000; }, [](CanSettings&) {}},
        {"MaxSize beyond the largest picture",
         [](CanSettings& s) { s.maxSize = 5000; s.size = 3000; },
         [](CanSettings& s) { s.maxSize = 1024; s.size = 48; }},
        {"interval 0", [](CanSettings& s) { s.interval = 0; }, [](CanSettings& s) { s.interval = 2000; }},
        {"interval beyond a day", [](CanSettings& s) { s.interval = 86400001; }, [](CanSettings& s) { s.interval = 2000; }},
        {"alpha 0", [](CanSettings& s) { s.alpha = 0; }, [](CanSettings& s) { s.alpha = 255; }},
        {"alpha 256", [](CanSettings& s) { s.alpha = 256; }, [](CanSettings& s) { s.alpha = 255; }},
        {"font size 0", [](CanSettings& s) { s.label.fontSize = 0; }, [](CanSettings& s) { s.label.fontSize = LabelStyle{}.fontSize; }},
        {"font size beyond a quarter of the screen", [](CanSettings& s) { s.label.fontSize = 193; },
         [](CanSettings& s) { s.label.fontSize = 192; }},
        {"window level below the bottom", [](CanSettings& s) { s.windowLevel = WindowLevel(-1); },
         [](CanSettings& s) { s.windowLevel = WindowLevel::Bottom; }},
        {"window level above the top", [](CanSettings& s) { s.windowLevel = WindowLevel(0x7fffffff); },
         [](CanSettings& s) { s.windowLevel = WindowLevel::Top; }},
        {"a template beyond its bound", [&](CanSettings& s) { s.storedLabel = longest + L"yz"; },
         [&](CanSettings& s) { s.storedLabel = longest; }},
    };
    for (const auto& c : cases) {
        CanSettings stored;
        c.stored(stored);
        // Copied before the correction, so whatever a case does not expect to change is compared
        // with what was stored.
        CanSettings expected = stored;
        c.expected(expected);
        // MaxSize has to be settled before the size: with 5000 and 3000 stored, MaxSize falls to
        // 1024, and only against that is 3000 too large and becomes 48. Measured against 5000 it
        // would stay.
        CorrectSettings(stored, kMachine);
        EXPECT_EQ(Corrected(stored), Corrected(expected)) << c.name;
    }
}
